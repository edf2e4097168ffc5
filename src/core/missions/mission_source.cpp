/*
 * Turns region, type and number into one name and looks it up among the built-in texts or in the
 * mission folder. Both lookups build the same name and read the flag on every call, so a changed
 * flag counts from the next call on, for existence and reading alike.
 */
#include "core/missions/mission_source.h"

#include "core/config/content_bundles.h"
#include "core/missions/mission_files.h"
#include "core/state/game_state.h"
#include "core/text/text_asset.h"
#include "platform/base/text.h"
#include "platform/storage/files.h"

namespace ashfall {
namespace {

std::string file_of(const std::string& name) {
    return save_missions().full_path(name + ".txt");
}

}  // namespace

// Region and type stand twice, as folders and again in the last part of the name.
std::string mission_name(int region, int type, int number) {
    return format("scenes/{0}/{1}/mission_{0}_{1}_{2}", region, type, number);
}

bool mission_exists(int region, int type, int number) {
    const std::string name = mission_name(region, type, number);
    return cinderwake().MODE_LEVEL_LOADFROMRESOURCES ? find_content_text(name).has_value()
                                                     : file_exists(file_of(name));
}

std::optional<std::string> find_mission_text(int region, int type, int number) {
    const std::string name = mission_name(region, type, number);
    return cinderwake().MODE_LEVEL_LOADFROMRESOURCES ? find_content_text(name)
                                                     : read_text_file(file_of(name));
}

}  // namespace ashfall
