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

    static void checkLocalPath();
    /// Applies the data folder's document or, when that is missing or empty, the built-in one.
    static void getLocalData();
    static void ParseValores(std::string_view jsonstring);

    /// The fields as a new process has them, to which `reset_process_state` puts them back. A field is
    /// added here, and below under the record's name.
    struct Values {
        std::optional<filedata> mylocaldata;
        std::string filepath;
        std::string localfilename = "ServerDataSave";
        std::string localfilename_fromserver = "ServerDataSaveServer";
    };
    static inline Values& values = process_wide<Values>();

    static inline auto& mylocaldata = values.mylocaldata;
    static inline auto& filepath = values.filepath;
    static inline auto& localfilename = values.localfilename;
    static inline auto& localfilename_fromserver = values.localfilename_fromserver;
};

}  // namespace ashfall
