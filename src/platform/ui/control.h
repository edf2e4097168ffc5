#pragma once

#include <string>

#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace ashfall {

/// The object itself or its nearest ancestor that answers to the message.
Ref<Object> nearest_receiver(Object& from, std::string_view message);
/// Throws unless the message is empty or reaches a handler, on `target` or failing that from `from` upwards.
void verify_handler(const Ref<Object>& target, Object& from, std::string_view message);

/// Something whose value the player can change. Only the player's changes are announced.
class Control : public Component {
public:
    static void describe(Schema& schema);
    void verify() const override;

    Signal<> changed;

protected:
    /// Subscribers hear first, then the message of the `change` field is sent.
    void announce_change();

private:
    Ref<Object> target_;  ///< By default the nearest object that answers.
    std::string message_;
};

}  // namespace ashfall
