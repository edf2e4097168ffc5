#pragma once

#include <string>
#include <vector>

namespace ashfall {

/// The superzombies' names and descriptions, from the text "zombiesroom".
struct ZombiesNames {
    struct Entry {
        int id = 0;        ///< Its body number.
        std::string name;  ///< A key of the language tables.
        std::string description;
    };

    /// In the text's order. A line that cannot be read is logged and left out.
    static const std::vector<Entry>& all();
    /// Translated; for an id that is not listed, the name of the mission type.
    static std::string NombreDelZombie(int id);
};

}  // namespace ashfall
