#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ashfall {

/// The local configuration: a JSON document, read at start-up, that moves the interstitial ads, chooses
/// the content bundles and can switch the costly effects off. A failure is logged and start-up goes on.
struct ServerData {
    struct filedata {
        double versionfichero = 0;
        int mission_show_adv = 0;
        int frecuencia_show_adv = 0;
    };

    static void checkLocalPath();
    /// Applies the data folder's document or, when that is missing or empty, the built-in one.
    static void getLocalData();
    static void ParseValores(std::string_view jsonstring);

    static inline std::optional<filedata> mylocaldata;
    static inline std::string filepath;
    static inline std::string localfilename = "ServerDataSave";
    static inline std::string localfilename_fromserver = "ServerDataSaveServer";
};

}  // namespace ashfall
