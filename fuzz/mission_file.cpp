// A mission file from the data folder, as the developers' editor and players' downloads leave them.
#include "harness.h"
#include "readers.h"

using namespace ashfall;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld::get();
    fuzzed_reader("mission_file").read(as_text(data, size));
    return 0;
}
