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
    static bool HasInstance() { return static_cast<bool>(_instance); }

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

    /// The fields as a new process has them, to which `reset_process_state` puts them back. A field is
    /// added here, and below under the record's name.
    struct Values {
        Ref<UMPManager> _instance;
    };
    static inline Values& values = process_wide<Values>();

    static inline auto& _instance = values._instance;
};

}  // namespace ashfall
