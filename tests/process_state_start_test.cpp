// What a static initialiser of this file writes to process-wide values that other files keep, before
// anything else has asked for them, is still there when the tests begin: no order of the files'
// initialisers matters.
#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "platform/base/process_state.h"
#include "platform/math/random.h"
#include "platform/render/render_system.h"

namespace ashfall {
namespace {

constexpr std::uint64_t early_seed = 99;

const bool written = [] {
    set_bones_per_point(1);
    game_random() = Random(early_seed);
    cinderwake().partidasjugadas = 5;
    return true;
}();

/// What the values hold once the program has started, before any test resets them.
struct SeenAtTheStart : testing::Environment {
    void SetUp() override {
        bones = bones_per_point();
        number = game_random().next();
        played = cinderwake().partidasjugadas;
    }
    static inline int bones = 0;
    static inline int played = 0;
    static inline std::uint64_t number = 0;
};

testing::Environment* const looking = testing::AddGlobalTestEnvironment(new SeenAtTheStart);

TEST(ProcessState, WhatAStaticInitialiserWritesIsKept) {
    EXPECT_TRUE(written);
    EXPECT_EQ(SeenAtTheStart::bones, 1);
    EXPECT_EQ(SeenAtTheStart::number, Random(early_seed).next());
    EXPECT_EQ(SeenAtTheStart::played, 5);

    reset_process_state();
    EXPECT_EQ(bones_per_point(), 2) << "the reset still covers it";
    EXPECT_EQ(cinderwake().partidasjugadas, 0);
}

}  // namespace
}  // namespace ashfall
