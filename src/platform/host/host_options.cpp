/*
 * Binds command-line flags to the fields of a HostOptions, so that parsing fills the struct
 * directly. The --size flag goes through parse_screen_size, which turns a bad value into a CLI11
 * validation error.
 */
#include "platform/host/host_options.h"

#include <CLI/CLI.hpp>

#include "platform/base/text.h"

namespace ashfall {
namespace {

constexpr int smallest_side = 120;
constexpr int largest_side = 8192;

}  // namespace

ScreenSize parse_screen_size(const std::string& text) {
    const std::vector<std::string> sides = split(text, 'x');
    const auto side = [&](std::size_t index) {
        // Without exactly two parts, or where parse_int gives no value, the side becomes 0, which
        // is below smallest_side and so ends in the same error: "1280" fails this way.
        const int pixels = sides.size() == 2 ? parse_int(sides[index]).value_or(0) : 0;
        if (pixels < smallest_side || pixels > largest_side) {
            throw CLI::ValidationError(
                "--size", format("expected WIDTHxHEIGHT, each from {} to {}", smallest_side, largest_side));
        }
        return pixels;
    };
    return {side(0), side(1)};
}

// The options refer to this object's fields and the --size callback holds `this`, so the object
// must stay in place until parsing is done.
void HostOptions::add_flags_to(CLI::App& command_line) {
    command_line.set_version_flag("--version", format("Ashfall {}", application_version()));
    command_line.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return format("{}: {}\n", app->get_name(), error.what());
    });
    command_line.add_option("--data-dir", data_folder, "Where saves and your own levels are kept")
        ->type_name("DIR");
    command_line
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = parse_screen_size(text); },
            "The screen's size (1280x720)")
        ->type_name("WxH");
    command_line.add_option("--language", language, "The device's language: en, es, fr, it, de, ru...")
        ->type_name("CODE");
    command_line.add_flag("--developer", developer, "Developer mode, with the debug log");
}

}  // namespace ashfall
