#pragma once

#include <filesystem>
#include <string>

#include "platform/host/host.h"

namespace CLI {
class App;
}

namespace ashfall {

/// The flags that stand in for a device. What is left empty, the host finds out for itself.
struct HostOptions {
    std::filesystem::path data_folder;
    ScreenSize size;
    std::string language;
    bool developer = false;

    void add_flags_to(CLI::App& command_line);
};

/// "1280x720"; throws a command-line error for anything else.
ScreenSize parse_screen_size(const std::string& text);

}  // namespace ashfall
