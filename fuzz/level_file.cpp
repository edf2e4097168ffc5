// A player's level file, which may come from anyone.
#include "harness.h"
#include "readers.h"

using namespace ashfall;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld::get();
    fuzzed_reader("level_file").read(as_text(data, size));
    return 0;
}
