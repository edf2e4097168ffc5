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
    static const std::string& BUNDLE_NAME() { return shared().bundle_name; }

    /// What every loader shares.
    struct Shared {
        std::string bundle_name;
        bool sync = false;
    };
    static Shared& shared() { return process_wide<Shared>(); }

    bool useLocalServer = true;
    bool checkForUpdatesAutomatically = true;

private:
    void on_create() override;
};

}  // namespace ashfall
