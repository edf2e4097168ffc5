/*
 * Finds who handles a message, checks in advance that somebody does, and announces a control's
 * changes by the same search.
 */
#include "platform/ui/control.h"

#include <stdexcept>

#include "platform/base/text.h"

namespace ashfall {

Ref<Object> nearest_receiver(Object& from, std::string_view message) {
    Ref<Object> candidate = from;
    while (candidate && !candidate->answers_to(message)) candidate = candidate->parent();
    // Null when neither the object nor an ancestor answers.
    return candidate;
}

void verify_handler(const Ref<Object>& target, Object& from, std::string_view message) {
    if (message.empty()) return;
    // A target that is given must answer by itself; its ancestors are not asked.
    const Ref<Object> receiver = target ? target : nearest_receiver(from, message);
    if (!receiver || !receiver->answers_to(message)) {
        throw std::runtime_error(format("nothing answers to \"{}\"", message));
    }
}

void Control::describe(Schema& schema) {
    schema.field("target", &Control::target_);
    schema.field("change", &Control::message_);
}

void Control::verify() const {
    verify_handler(target_, object(), message_);
}

void Control::announce_change() {
    changed.emit();
    // Searched for anew at each change and not stored, so a control that has moved to another
    // parent reaches the handler above it now.
    if (const Ref<Object> receiver = target_ ? target_ : nearest_receiver(object(), message_)) {
        receiver->send(message_, Ref<Component>(this));
    }
}

}  // namespace ashfall
