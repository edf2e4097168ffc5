// The preferences file: whatever it holds, a load gives sound entries, and they save and load back equal.
#include "harness.h"
#include "readers.h"

using namespace ashfall;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld::get();
    fuzzed_reader("preferences_file").read(as_text(data, size));
    return 0;
}
