#pragma once

#include <cstdint>
#include <string>

#include "core/time/local_time.h"
#include "platform/base/process_state.h"
#include "platform/scene/component.h"

namespace ashfall {

/// Reads the offers again when `sync` asks for it. Nothing does, as long as no server supplies them.
class ServerOffersLoader : public Component {
public:
    static constexpr int BUILT_IN_VERSION = 1;
    static constexpr std::string_view VERSION_LASTCHECK = "offers_last_sync";
    static constexpr bool FIXED_URL = true;
    static constexpr std::int64_t TICKS_PER_CHECK = ticks_in_a_day;

    static void describe(Schema& schema);

    static bool IsTimeToCheck();
    static int GetCurrentLocalVersion(std::string_view key);
    static std::string getCountry();
    static const std::string& BUNDLE_NAME() { return bundle_name; }

    /// The fields as a new process has them, to which `reset_process_state` puts them back. A field is
    /// added here, and below under the record's name.
    struct Values {
        std::string bundle_name;
        bool sync = false;
    };
    static inline Values& values = process_wide<Values>();

    static inline auto& bundle_name = values.bundle_name;
    static inline auto& sync = values.sync;
    bool useLocalServer = true;
    bool checkForUpdatesAutomatically = true;

private:
    void on_create() override;
};

}  // namespace ashfall
