#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace ashfall {

/// Asks the player, once for each installation, for consent to personalised ads. An attempt that
/// fails stores nothing, so the next launch asks again.
class UMPManager : public Component {
public:
    /// Made on first use.
    static Ref<UMPManager> Instance();
    static bool HasInstance();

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

    /// The manager of the running engine, which goes with it.
    static Ref<UMPManager>& instance();
};

}  // namespace ashfall
