#pragma once

#include <optional>
#include <string>

#include "platform/base/process_state.h"
#include "platform/scene/component.h"

namespace ashfall {

/// Asks the player, once for each installation, for consent to personalised ads. An attempt that
/// fails stores nothing, so the next launch asks again.
class UMPManager : public Component {
public:
    /// Made on first use.
    static Ref<UMPManager> Instance();
    static bool HasInstance() { return static_cast<bool>(shared()._instance); }

    /// Whether an answer is stored, whichever it is.
    bool HasConsent() const;
    bool GetConsent() const;
    void SetConsent(bool given);

    void CheckconsentimientoEuropeo();

private:
    void on_create() override;
    void on_start() override;
    static void OnConsentInfoUpdated(const std::optional<std::string>& error);
    static void on_form_dismissed(const std::optional<std::string>& error);

    /// What every consent manager shares.
    struct Shared {
        Ref<UMPManager> _instance;
    };
    static Shared& shared() { return process_wide<Shared>(); }
};

}  // namespace ashfall
