// A player's level file, which may come from anyone.
#include "core/missions/mission_record.h"
#include "editor/level_store.h"
#include "harness.h"

using namespace ashfall;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld::get().write("myLocalScenes/fuzzed.txt", as_text(data, size));
    ServerMaps::get_local_mission_info("fuzzed");
    if (ServerMaps::carga_local_mision_inLoadMission("fuzzed")) {
        for (int i = 0; i < load_mission().person_count(); ++i) load_mission().person(i);
    }
    return 0;
}
