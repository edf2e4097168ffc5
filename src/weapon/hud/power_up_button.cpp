/*
 * Draws a power-up button from the stock, running state and seconds its caller passes in, keeping
 * no count or timer of its own. show() refreshes the numbers and colour on each call, but swaps
 * the face and starts or ends the pulse just when the running state changes.
 */
#include "weapon/hud/power_up_button.h"

#include "core/text/language.h"
#include "platform/animation/tween.h"
#include "platform/base/text.h"
#include "platform/ui/effects.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/touch_area.h"

namespace ashfall {
namespace {

constexpr Color resting_icon{0.5f, 0.5f, 0.5f};

}  // namespace

// The button needs both a Tint and a TouchArea, as neither is checked. dimmed_alpha has no effect
// while the button is enabled.
void enable_hud_button(Object& button, bool enabled, float dimmed_alpha) {
    button.component<Tint>()->color = Color().with_alpha(enabled ? 1 : dimmed_alpha);
    button.component<TouchArea>()->set_enabled(enabled);
}

void PowerUpButton::describe(Schema& schema) {
    schema.field("face", &PowerUpButton::face);
    schema.field("icon", &PowerUpButton::icon);
    schema.field("count", &PowerUpButton::count);
    schema.field("countdown", &PowerUpButton::countdown);
    schema.field("color_iluminado", &PowerUpButton::color_iluminado);
    schema.field("running_image", &PowerUpButton::running_image);
}

void PowerUpButton::verify() const {
    face->set_image(running_image);
}

void PowerUpButton::on_create() {
    // Kept before show() can replace the picture, so that it can be put back later.
    idle_image = face->image();
}

void PowerUpButton::show(int stock, bool running) {
    count->set_number(stock);
    countdown->object().set_active(running);
    icon->color = running ? color_iluminado : resting_icon;
    // Without this return a repeated call would start the pulse anew. is_running begins as false,
    // so a first call for an idle power-up also ends here.
    if (std::exchange(is_running, running) == running) return;

    face->set_image(running ? running_image : idle_image);
    if (running) {
        tween_scale_to(icon->object(), {1.1f, 1.1f, 1},
                       {.time = 0.5f, .ease = Ease::linear, .repeat = Repeat::ping_pong});
    } else {
        tween_scale_to(icon->object(), Vec3(1), {.time = 0.1f, .ease = Ease::linear});
    }
}

void PowerUpButton::show_remaining(int seconds) {
    countdown->set_text(format("{}{}", seconds, seconds_unit()));
}

void PowerUpButton::set_usable(bool usable) {
    enable_hud_button(face->object(), usable);
}

}  // namespace ashfall
