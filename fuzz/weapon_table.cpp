// A weapon table, which a content bundle can replace.
#include "core/weapons/weapon_table.h"

#include "harness.h"

using namespace ashfall;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld::get();
    try {
        weapons_manager().parseWeapons(as_text(data, size));
    } catch (const ParsingWeaponException&) {
        // The loader rolls back to the built-in table.
    }
    return 0;
}
