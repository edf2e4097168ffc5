/*
 * Turns the phases of a touch into the steps of a press and passes each one to subscribers and
 * then to the target object as a message. The same touch state decides in decorate whether the
 * button looks sunk. The target is settled in on_start unless data has named it.
 */
#include "platform/ui/button.h"

#include "platform/ui/control.h"

namespace ashfall {
namespace {

constexpr float sunk_scale = 0.94f;
constexpr Color sunk_tint{0.8f, 0.8f, 0.8f, 1};

}  // namespace

void Button::describe(Schema& schema) {
    TouchArea::describe(schema);
    schema.field("target", &Button::target);
    schema.field("down", &Button::down_message);
    schema.field("up", &Button::up_message);
    schema.field("click", &Button::click_message);
    schema.field("release", &Button::release_message);
    schema.field("keys", &Button::keys);
    schema.field("sinks", &Button::sinks_);
}

void Button::verify() const {
    for (const std::string* message : {&down_message, &up_message, &click_message, &release_message}) {
        verify_handler(target, object(), *message);
    }
}

void Button::on_start() {
    for (const std::string* message : {&down_message, &up_message, &click_message, &release_message}) {
        // The first message to find a receiver settles the target for all four, as later rounds
        // see it set.
        if (!target) target = nearest_receiver(object(), *message);
    }
}

void Button::switch_off(float alpha) {
    alpha_ = alpha;
    set_enabled(false);
}

void Button::switch_on() {
    alpha_ = 1;
    set_enabled(true);
}

void Button::touch(const Touch& touch) {
    TouchArea::touch(touch);
    // Updated before any step is taken, so whoever hears of a step already finds is_held right for
    // it: true on down, false on up, click and release.
    held_ = touch.phase != Phase::ended;
    under_finger_ = touch.is_over;
    if (touch.phase == Phase::started) take_step(pressed, down_message);
    // A finger that only moves changes the look of the button but takes no step.
    if (touch.phase != Phase::ended) return;
    take_step(lifted, up_message);
    if (touch.is_over) {
        log_debug("clicked {}", object().path());
        take_step(clicked, click_message);
    }
    take_step(released, release_message);
}

void Button::take_step(Signal<>& subscribers, const std::string& message) {
    subscribers.emit();
    send_step(message);
}

void Button::send_step(const std::string& message) {
    if (!target || message.empty()) return;
    // Passes the button itself along, so one handler can serve several buttons and tell them
    // apart.
    if (!target->send(message, Ref<Component>(this))) {
        log_fault("{} does not answer to \"{}\" from {}", target->path(), message, object().path());
    }
}

void Button::decorate(Appearance& appearance) const {
    // Comes before the early return, so the fade holds whether or not the button is pressed.
    appearance.tint.a *= alpha_;
    if (!held_ || !under_finger_ || !sinks_) return;
    appearance.scale_about(object(), sunk_scale);
    appearance.tint = appearance.tint * sunk_tint;
}

}  // namespace ashfall
