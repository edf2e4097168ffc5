/*
 * Starts the desktop game: options, process, host, engine, launch, then the host's loop.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "platform/base/text.h"
#include "platform/host/desktop_host.h"
#include "platform/host/process.h"
#include "platform/scene/engine.h"

int main(int argc, char** argv) try {
    ashfall::HostOptions options;
    CLI::App command_line("Ashfall: stop the zombies before they reach the survivors.", "ashfall");
    options.add_flags_to(command_line);
    CLI11_PARSE(command_line, argc, argv);

    ashfall::prepare_process(options.developer);
    ashfall::DesktopHost host(options);
    // Declared after the host, so it is destroyed before the host it was built on.
    ashfall::Engine engine(host);
    ashfall::launch_game();
    host.run(engine);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // The handler covers the whole function, so engine and host are already gone here.
    fmt::print(stderr, "ashfall: {}\n", error.what());
    ashfall::show_error_box(error.what());
    return EXIT_FAILURE;
}
