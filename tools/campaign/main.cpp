// Lays the campaign's missions out from the recipes in tools/campaign/recipes, on the maps themselves,
// and writes them among the assets. The same recipes always give the same missions.

#include <filesystem>
#include <fstream>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "campaign/layout.h"
#include "campaign/mission_text.h"
#include "core/weapons/weapon_table.h"
#include "platform/base/text.h"
#include "platform/data/assets.h"
#include "platform/host/scratch_folder.h"
#include "platform/host/scripted_host.h"
#include "platform/scene/engine.h"

namespace ashfall {
namespace {

namespace fs = std::filesystem;

/// A recipe that cannot be laid out is tried again with other dice this many times.
constexpr int rerolls = 40;

/// Region 1's first days and dailies are written by hand for the lessons, and stay as they are.
bool is_written_by_hand(int region, const Recipe& recipe) {
    return region == 1 &&
           ((recipe.type == 1 && recipe.number <= 9) || (recipe.type == 4 && recipe.number <= 2));
}

void lay_region(const fs::path& source, int region_number) {
    const RegionRecipe region =
        RegionRecipe::read(source / format("tools/campaign/recipes/region_{}.recipe", region_number));
    const MapSurvey map(region.region);
    for (const Recipe& written : region.missions) {
        if (is_written_by_hand(region.region, written)) continue;
        Recipe recipe = written;
        std::string problem;
        for (int roll = 0; roll <= rerolls; ++roll, ++recipe.seed) {
            try {
                const Layout layout(map, region, recipe);
                const fs::path file = source / format("assets/text/scenes/{0}/{1}/mission_{0}_{1}_{2}.txt",
                                                      region.region, recipe.type, recipe.number);
                fs::create_directories(file.parent_path());
                std::ofstream(file) << mission_text(region, recipe, layout, map);
                problem.clear();
                break;
            } catch (const LayoutError& error) {
                problem = error.what();
            }
        }
        if (!problem.empty()) throw std::runtime_error(format("{}: {}", written.line, problem));
        fmt::print("{}\n", written.line);
    }
}

}  // namespace
}  // namespace ashfall

int main(int argc, char** argv) try {
    using namespace ashfall;
    CLI::App app("Lays out the campaign's missions from their recipes, and writes them among the assets.");
    std::vector<int> regions{1, 2, 3, 4, 5};
    app.add_option("regions", regions, "The regions to lay out; all of them if none is named");
    CLI11_PARSE(app, argc, argv);

    ScriptedHost host;
    const ScratchFolder saves;
    host.folder = saves.path();
    register_all_components();
    Engine running(host);
    weapons_manager().Load_armas();
    const fs::path source = fs::canonical(share_folder() / "source");
    for (const int region : regions) lay_region(source, region);
    return 0;
} catch (const std::exception& problem) {
    fmt::print(stderr, "campaign: {}\n", problem.what());
    return 1;
}
