// A weapon table, which a content bundle can replace.
#include "harness.h"
#include "readers.h"

using namespace ashfall;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld::get();
    fuzzed_reader("weapon_table").read(as_text(data, size));
    return 0;
}
