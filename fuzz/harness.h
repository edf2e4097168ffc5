#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/host/scratch_folder.h"
#include "platform/host/scripted_host.h"
#include "platform/scene/engine.h"

namespace ashfall {

/// The game as a reader of untrusted text sees it: a real engine over an empty data folder, made once
/// for all the inputs of a run. The debug log is silent, but a fault in it stops the run as a finding.
class FuzzWorld {
public:
    static FuzzWorld& get();

private:
    FuzzWorld();

    ScratchFolder scratch_;
    ScriptedHost host_;
    std::unique_ptr<Engine> engine_;
};

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace ashfall
