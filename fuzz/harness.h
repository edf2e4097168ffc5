#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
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

    /// Writes an input where the game will look for it, and returns its path.
    std::filesystem::path write(const std::string& relative_path, std::string_view content) const;
    const std::filesystem::path& data_folder() const { return host_.folder; }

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
