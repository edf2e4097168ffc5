// The preferences file: whatever it holds, a load gives sound entries, and they save and load back equal.
#include <cstdlib>

#include "harness.h"
#include "platform/storage/preference_file.h"

using namespace ashfall;

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path folder = FuzzWorld::get().data_folder() / "saves";
    fs::remove_all(folder);
    FuzzWorld::get().write("saves/preferences.json", as_text(data, size));
    PreferenceFile file(folder.string());
    const Preferences loaded = file.load();
    file.save(loaded.entries());
    if (file.load().entries() != loaded.entries()) std::abort();
    return 0;
}
