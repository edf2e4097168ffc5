// The local configuration, which the data folder may hold in place of the built-in one.
#include "harness.h"
#include "readers.h"

using namespace ashfall;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld::get();
    fuzzed_reader("configuration").read(as_text(data, size));
    return 0;
}
