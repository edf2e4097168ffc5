// The local configuration, which the data folder may hold in place of the built-in one.
#include "core/config/local_config.h"
#include "harness.h"

using namespace ashfall;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld::get().write("ServerDataSaveServer.txt", as_text(data, size));
    server_data().getLocalData();
    return 0;
}
