/*
 * Keeps one decision, empty until the player answers the form or is reported under age. Two
 * callbacks wait on it: the next poll releases one, and decide(), which the form's buttons reach,
 * releases the other.
 */
#include "platform/sdk/consent_service.h"

#include <utility>

#include "platform/scene/scene.h"

namespace ashfall {

void ConsentService::update_information(bool is_under_age, Answer answer) {
    // Being under age counts as a refusal, so no form follows and can_request_ads() is false.
    if (is_under_age) decision_ = false;
    on_updated_ = std::move(answer);
}

void ConsentService::poll_input() {
    if (const Answer answer = std::exchange(on_updated_, {})) answer(update_error);
}

void ConsentService::show_form_if_required(Answer answer) {
    if (decision_) return answer(std::nullopt);
    if (!instantiate("Sdk/consent_form")) return answer("the form cannot be loaded");
    on_dismissed_ = std::move(answer);
}

void ConsentService::decide(bool accepted) {
    decision_ = accepted;
    if (const Answer answer = std::exchange(on_dismissed_, {})) answer(std::nullopt);
}

void ConsentForm::describe(Schema& schema) {
    schema.message("accept", &ConsentForm::accept);
    schema.message("decline", &ConsentForm::decline);
}

void ConsentForm::answer(bool accepted) {
    object().destroy();
    consent_service().decide(accepted);
}

}  // namespace ashfall
