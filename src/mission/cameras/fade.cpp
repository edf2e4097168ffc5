/*
 * Fades the picture to and from black by changing the opacity of a black sprite. Callers go
 * through `play`, which sends a message to the fade object. The handler for it calls `begin` to
 * set the starting opacity, then starts a timer through `ramp` or `clear` that moves `coloralpha`
 * step by step.
 */
#include "mission/cameras/fade.h"

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/sprite.h"

namespace ashfall {
namespace {

constexpr float tick = 0.01f;
constexpr float quick_step = 0.025f;
constexpr float slow_step = 0.005f;

}  // namespace

bool fade::play(std::string_view message) {
    const Ref<Object> curtain = find_object(object_name);
    return curtain && curtain->send(message);
}

void CameraBlack::describe(Schema& schema) {
    schema.field("blacksprite", &CameraBlack::blacksprite);
    schema.message(fade::dip, &CameraBlack::activar);
    schema.message(fade::to_black_slowly, &CameraBlack::activar_SLOW);
    schema.message(fade::from_black, &CameraBlack::activarfromblack);
    schema.message(fade::from_black_slowly, &CameraBlack::activarfromblackSLOW);
}

void CameraBlack::activar() {
    begin(0);
    // Steps of 0.025 reach black after about 40 ticks. The way back starts in the callback, so it
    // can't overlap the way to black.
    ramp("fadetoBlack", tick, quick_step, [this] { clear("fadetoAlpha", 0.2f, quick_step); });
}

void CameraBlack::activar_SLOW() {
    log_debug("cameraBLACK SLOW!");
    begin(0);
    // The empty callback leaves the camera on, so the screen stays black until another fade
    // begins.
    ramp("fadetoBlackSLOW", tick, slow_step, [] {});
}

void CameraBlack::activarfromblack() {
    begin(1);
    clear("fadetoAlpha", tick, quick_step);
}

void CameraBlack::activarfromblackSLOW() {
    begin(1);
    clear("fadetoAlphaSLOW", tick, slow_step);
}

void CameraBlack::begin(float opacity) {
    // Two fades in opposite directions would hold the screen half dark for good.
    cancel_all_timers();
    object().set_active(true);
    object().component<Camera>()->set_enabled(true);
    coloralpha = opacity;
    blacksprite->color = {0, 0, 0, coloralpha};
}

void CameraBlack::ramp(std::string_view timer, float delay, float step, std::function<void()> then) {
    every(delay, tick, timer, [this, step, then = std::move(then)] {
        // The sign of `step` picks the end to stop at. `coloralpha` may land slightly past it, so
        // the sprite gets a clamped value.
        if (step > 0 ? coloralpha < 1 : coloralpha > 0) {
            blacksprite->color.a = clamp01(coloralpha += step);
        } else {
            // Cancelling comes before `then`, which may start the next ramp. The other way round,
            // that new timer would be cancelled too.
            cancel_all_timers();
            then();
        }
    });
}

void CameraBlack::clear(std::string_view timer, float delay, float step) {
    ramp(timer, delay, -step, [this] { object().component<Camera>()->set_enabled(false); });
}

}  // namespace ashfall
