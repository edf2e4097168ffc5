/*
 * Runs a chain of callbacks that ends in one stored integer: the first manager starts, asks the
 * consent service for an update, shows the form if one is required and stores the outcome. An
 * error, a missing network or an answer already stored ends the chain early.
 */
#include "services/consent_manager.h"

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/sdk/consent_service.h"
#include "platform/storage/preferences.h"

namespace ashfall {
namespace {

constexpr std::string_view consent_key = "UMPConsent";

}  // namespace

Ref<UMPManager>& UMPManager::instance() {
    struct Kept {
        Ref<UMPManager> manager;
    };
    return engine_wide<Kept>().manager;
}

Ref<UMPManager> UMPManager::Instance() {
    // The new component's on_create fills instance(), which is why the return below finds it.
    if (!instance()) create_object("UMPManager")->add<UMPManager>();
    return instance();
}

bool UMPManager::HasInstance() {
    // The engine is tested first because instance() reads storage that belongs to it.
    return has_engine() && instance();
}

void UMPManager::on_create() {
    if (instance()) return remove();
    instance() = this;
    object().root().keep_across_scenes();
}

// A second manager still starts before it is removed, and must not ask again.
void UMPManager::on_start() {
    if (instance().get() == this) CheckconsentimientoEuropeo();
}

bool UMPManager::HasConsent() const {
    return preferences().has(consent_key);
}

bool UMPManager::GetConsent() const {
    // A refusal is stored as 0, so HasConsent is true for it while this is false.
    return preferences().get_int(consent_key) > 0;
}

void UMPManager::SetConsent(bool given) {
    log_debug("consent to ads: {}", given);
    preferences().set_int(consent_key, given ? 1 : 0);
}

void UMPManager::CheckconsentimientoEuropeo() {
    if (!instance() || HasConsent() || !host().device().network_reachable) return;
    log_debug("asking for consent to ads");
    consent_service().update_information(false, &OnConsentInfoUpdated);
}

void UMPManager::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (error) return log_error("the consent information was not updated: {}", *error);
    consent_service().show_form_if_required(&on_form_dismissed);
}

void UMPManager::on_form_dismissed(const std::optional<std::string>& error) {
    if (error) return log_error("the consent form failed: {}", *error);
    Instance()->SetConsent(consent_service().can_request_ads());
}

}  // namespace ashfall
