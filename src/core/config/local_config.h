#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/process_state.h"

namespace ashfall {

/// The local configuration: a JSON document, read at start-up, that moves the interstitial ads, chooses
/// the content bundles and can switch the costly effects off. A failure is logged and start-up goes on.
struct ServerData {
    struct filedata {
        double versionfichero = 0;
        int mission_show_adv = 0;
        int frecuencia_show_adv = 0;
    };

    void checkLocalPath();
    /// Applies the data folder's document or, when that is missing or empty, the built-in one.
    void getLocalData();
    void ParseValores(std::string_view jsonstring);

    std::optional<filedata> mylocaldata;
    std::string filepath;
    std::string localfilename = "ServerDataSave";
    std::string localfilename_fromserver = "ServerDataSaveServer";
};

/// The process's one `ServerData`, made when it is first asked for.
inline ServerData& server_data() {
    return process_wide<ServerData>();
}

}  // namespace ashfall
