#pragma once

#include <optional>
#include <string>

namespace ashfall {

/// The players' own levels.
struct ServerMaps {
    /// What is known of a level without playing it.
    struct mapainfo {
        bool iscreatedbyuser = false;
        std::string description;  ///< Its name.
        int difficult = 0;        ///< 50, 100, 150 or 200: also what completing it pays.
        bool istestedOK = false;  ///< It has been completed on this device.
    };

    static inline std::optional<mapainfo> local_map_selected;
};

}  // namespace ashfall
