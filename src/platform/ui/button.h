#pragma once

#include <string>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/ui/appearance.h"
#include "platform/ui/touch_area.h"

namespace ashfall {

/// A touch area that sinks while it is held. A press has four steps: down, up, click (only if the
/// finger lifts over it) and release. In each, subscribers hear first and the step's message follows.
class Button : public TouchArea, public Decorator {
public:
    static void describe(Schema& schema);
    void verify() const override;

    Signal<> pressed;
    Signal<> lifted;
    Signal<> clicked;
    Signal<> released;

    /// Receives the messages, with the button as their argument. If data names none, it is the nearest
    /// object from the button upwards that answers to them.
    Ref<Object> target;
    std::string down_message;
    std::string up_message;
    std::string click_message;
    std::string release_message;
    /// Each presses it, whenever a finger could.
    std::vector<Key> keys;

    bool is_held() const { return held_; }

    /// A button that is switched off lets fingers through, and all of it fades to this alpha.
    void switch_off(float alpha);
    void switch_on();

    void touch(const Touch& touch) override;
    void decorate(Appearance& appearance) const override;

protected:
    /// Runs in every step, also in one that has no message.
    virtual void send_step(const std::string& message);

    void on_start() override;

private:
    void take_step(Signal<>& subscribers, const std::string& message);

    bool held_ = false;
    bool under_finger_ = false;
    bool sinks_ = true;
    float alpha_ = 1;
};

}  // namespace ashfall
