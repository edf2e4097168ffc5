#include "platform/base/process_state.h"

#include <array>
#include <cstdio>

#include "core/save/save_errors.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/utility/singleton.h"
#include "core/weapons/weapon_table.h"
#include "frontend/gallery/zombie_names.h"
#include "platform/base/text.h"
#include "platform/render/render_system.h"
#include "platform/ui/modal_box.h"
#include "services/consent_manager.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

namespace fs = std::filesystem;

/// The fixture of a test that runs inside this one, as tests follow one another in a single process.
struct OneTest : EngineTest {
    void TestBody() override {}
    using EngineTest::write_asset;
};

TEST(ProcessState, ATestFindsNothingOfWhatTheOneBeforeItLeft) {
    int heard_after_leaving = 0;
    struct Leftover {
        std::string_view what;
        std::function<void(OneTest&)> leave;
        std::function<bool()> is_as_new;
    };
    const std::vector<Leftover> leftovers{
        {"a mode", [](OneTest&) { cinderwake().MODE_MULTIPLAYER = true; },
         [] { return !cinderwake().MODE_MULTIPLAYER && !cinderwake().playing_as_zombie(); }},
        {"a setting", [](OneTest&) { cinderwake().mission_map_to_show_admob = 9; },
         [] { return cinderwake().mission_map_to_show_admob == 5; }},
        {"the weapon table", [](OneTest&) { weapons_manager().load_if_needed(); },
         [] { return !weapons_manager().weapons_loaded && weapons_manager().id_arma.empty(); }},
        {"the language table", [](OneTest&) { load_language().change_language_to("es"); },
         [] { return load_language().language == "en" && load_language().languageText.empty(); }},
        {"a listener of the language",
         [&](OneTest&) { load_language().OnLanguageChange.connect([&] { ++heard_after_leaving; }); },
         [&] {
             load_language().change_language_to("fr");
             return heard_after_leaving == 0;
         }},
        {"a listener of the saves",
         [&](OneTest&) { save_error_reported().connect([&](const SaveError&) { ++heard_after_leaving; }); },
         [&] {
             SaveLoadData::saveString("bad", "12x");
             SaveLoadData::loadInt("bad");
             return heard_after_leaving == 0;
         }},
        {"a text read from a test's own asset",
         [](OneTest& test) {
             test.write_asset("text/zombiesroom.txt", "21;First;a\n");
             ZombiesNames::all();
         },
         [] { return ZombiesNames::all().size() > 1; }},
        {"a choice of the start-up", [](OneTest&) { set_bones_per_point(1); },
         [] { return bones_per_point() == 2; }},
    };

    {
        OneTest before;
        for (const Leftover& row : leftovers) row.leave(before);
    }
    heard_after_leaving = 0;
    OneTest after;
    for (const Leftover& row : leftovers) EXPECT_TRUE(row.is_as_new()) << row.what;
}

TEST(ProcessState, TheResetIsRefusedWhileAnEngineRuns) {
    {
        const OneTest running;
        cinderwake().MODE_MULTIPLAYER = true;
        EXPECT_THAT([] { reset_process_state(); },
                    testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("while an engine runs")));
        EXPECT_TRUE(cinderwake().MODE_MULTIPLAYER) << "nothing was put back";
    }
    reset_process_state();
    EXPECT_FALSE(cinderwake().MODE_MULTIPLAYER);
}

class Service : public Component {};

/// Each row leaves something in one engine and looks for it in the next, with no reset between.
struct EngineState : EngineTest {
    using EngineTest::restart;
};

TEST_F(EngineState, WhatAnEngineKeptGoesWithIt) {
    struct Row {
        std::string_view what;
        std::function<void()> leave;
        std::function<bool()> is_as_new;
    };
    const std::vector<Row> rows{
        {"a singleton that its engine closed as it quit",
         [] {
             Singleton<Service>::Instance();
             create_object("closer")->add<Singleton<Service>>();
         },
         [] { return !Singleton<Service>::HasInstance() && Singleton<Service>::Instance(); }},
        {"the consent manager", [] { UMPManager::Instance(); }, [] { return !UMPManager::HasInstance(); }},
        {"a box that was open",
         [] {
             const Ref<Object> box = create_object("box");
             box->add<ModalBox>();
         },
         [] { return !ModalBox::front(); }},
        {"a value of the engine's own", [] { engine_wide<int>() = 3; },
         [] { return engine_wide<int>() == 0; }},
    };
    for (const Row& row : rows) row.leave();
    ASSERT_TRUE(ModalBox::front());
    restart();
    for (const Row& row : rows) EXPECT_TRUE(row.is_as_new()) << row.what;
}

/// What `scripts/state-guard` reports of one file, compiled on its own: a line for each variable.
std::vector<std::string> unreset_variables(const fs::path& file) {
    const std::string command = format("'{}' '{}' -- -std=c++20 2>&1",
                                       (source_folder() / "scripts/state-guard").string(), file.string());
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (std::array<char, 256> line{}; std::fgets(line.data(), line.size(), pipe);) output += line.data();
    pclose(pipe);
    return split_lines(output);
}

// The guard reads the code as the compiler does, so it sees a declaration however it is written. The
// real tree passes it in scripts/lint, which CI runs.
TEST(ProcessState, TheGuardFindsEveryVariableThatTheResetDoesNotPutBack) {
    const std::vector<std::string> found =
        unreset_variables(source_folder() / "tests/fixtures/code/static_state.cc");
    for (const std::string_view variable :
         {"found_class_static", "found_defined_apart", "found_built_with_arguments", "found_cache",
          "found_local", "found_without_a_reason"}) {
        EXPECT_THAT(found, testing::Contains(testing::HasSubstr(variable)));
    }
    EXPECT_EQ(found.size(), 6U) << "constants, references and the excused pass: " << join(found, "\n");
}

}  // namespace
}  // namespace ashfall
