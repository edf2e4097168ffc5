// The news carousel's JSON text.
#include "economy/news/news.h"

#include "harness.h"
#include "platform/storage/json.h"

using namespace ashfall;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld::get();
    try {
        NewsLoader::parseBuiltinNews(as_text(data, size));
    } catch (const JsonError&) {
        // The carousel goes on without news.
    }
    return 0;
}
