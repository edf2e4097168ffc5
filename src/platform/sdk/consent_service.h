#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace ashfall {

/// Stands in for a consent service. It reaches no network, and asks every player with a form of its own.
class ConsentService : public System {
public:
    /// Is given what went wrong, if anything did.
    using Answer = std::function<void(const std::optional<std::string>& error)>;

    /// Answers in the next frame.
    void update_information(bool is_under_age, Answer answer);
    /// Answers when the form is dismissed, or at once when none is needed.
    void show_form_if_required(Answer answer);
    bool can_request_ads() const { return decision_.value_or(false); }

    /// For the form.
    void decide(bool accepted);

    /// What an update will fail with; tests set it.
    std::optional<std::string> update_error;

    void poll_input() override;

private:
    Answer on_updated_;
    Answer on_dismissed_;
    std::optional<bool> decision_;
};

inline ConsentService& consent_service() {
    return engine().system<ConsentService>();
}

/// The stand-in's form. It stays up across scenes until it is answered.
class ConsentForm : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_create() override { object().keep_across_scenes(); }
    void accept() { answer(true); }
    void decline() { answer(false); }
    void answer(bool accepted);
};

}  // namespace ashfall
