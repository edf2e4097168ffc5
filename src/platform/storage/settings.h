#pragma once

#include <string>
#include <string_view>

namespace ashfall {

/// A key, pass phrase or address of this build: its line in assets/settings, unless the file "settings"
/// of the data folder has one too. Throws a DataError for a name that neither knows.
std::string setting(std::string_view name);

}  // namespace ashfall
