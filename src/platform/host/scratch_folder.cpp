/*
 * Makes a uniquely named folder on construction and deletes it on destruction.
 */
#include "platform/host/scratch_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace ashfall {

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "ashfall-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace ashfall
