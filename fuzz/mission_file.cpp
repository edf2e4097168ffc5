// A mission file from the data folder, as the developers' editor and players' downloads leave them.
#include "core/missions/mission_record.h"
#include "harness.h"

using namespace ashfall;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld::get().write("scenes/1/1/fuzzed.txt", as_text(data, size));
    if (load_mission().carga_mision("fuzzed.txt", 1, 1, 1)) {
        // Whatever was read, the person lists must still line up: set-up walks them together.
        for (int i = 0; i < load_mission().person_count(); ++i) load_mission().person(i);
    }
    return 0;
}
