/*
 * Runs repeating pulses of scale and colour, and a stepwise fade, with timers and tweens.
 * schedule_pulses arms the first timers, and each pulse then arms the next one itself, so the
 * cycle goes on until on_disable cancels it. The derived classes differ in when they call
 * schedule_pulses and in how they choose the interval and the resting colour.
 */
#include "frontend/widgets/pulse_effects.h"

#include "platform/animation/tween.h"
#include "platform/math/random.h"

namespace ashfall {
namespace {

constexpr float swollen_scale = 1.05f;
constexpr float return_delay = 0.5f;
constexpr float random_pulse_seconds = 0.5f;
constexpr float fade_step = 0.05f;
constexpr float fade_tick = 0.02f;

}  // namespace

void PulseEffect::describe(Schema& schema) {
    schema.field("effect_glow", &PulseEffect::effect_glow);
    schema.field("effect_scale", &PulseEffect::effect_scale);
    schema.field("ScaleEase", &PulseEffect::ScaleEase);
    schema.field("initialColor", &PulseEffect::initialColor);
    schema.field("GlowColor", &PulseEffect::GlowColor);
    schema.field("timeloop", &PulseEffect::timeloop);
    schema.field("animationtime", &PulseEffect::animationtime);
}

void PulseEffect::schedule_pulses() {
    if (effect_scale) after(timeloop, "scaleON", &PulseEffect::scaleON);
    if (!effect_glow) return;
    // The first glow starts from the colour the widget has now, so a caller that changes that
    // colour must do so before this.
    fromColor = widget().color;
    after(timeloop, "glowON", &PulseEffect::glowON);
}

void PulseEffect::on_disable() {
    // Both are needed: the tweens would go on changing the object, and a timer left over would
    // start the next pulse.
    stop_tweens(object());
    cancel_all_timers();
}

void PulseEffect::scaleON() {
    const float depth = object().local_scale().z;
    tween_scale_to(object(), {swollen_scale, swollen_scale, depth},
                   {.time = animationtime, .ease = ScaleEase});
    // Queued together with the swelling and held back by its delay. The depth is passed through so
    // that only x and y change.
    tween_scale_to(object(), {1, 1, depth},
                   {.time = animationtime, .delay = return_delay, .ease = ScaleEase});
    after(timeloop, "scaleON", &PulseEffect::scaleON);
}

void PulseEffect::glowON() {
    const auto update = [this](Color color) { updateGlow(color); };
    tween_value(object(), fromColor, GlowColor, {.time = animationtime, .ease = Ease::linear}, update);
    tween_value(object(), GlowColor, initialColor,
                {.time = animationtime, .delay = return_delay, .ease = Ease::linear}, update);
    after(timeloop, "glowON", &PulseEffect::glowON);
}

void PulseEffect::updateGlow(Color color) {
    // Remembers the colour last shown, so that the next glow starts from it without a jump.
    fromColor = color;
    widget().color = color;
}

void PulseEffect::HideON() {
    // From an alpha of 1 this takes about 20 steps of 0.02 seconds, some 0.4 seconds in all. The
    // first step happens at once.
    alphacolor -= fade_step;
    widget().set_alpha(alphacolor);
    if (alphacolor > 0) after(fade_tick, "HideON", &PulseEffect::HideON);
}

void RandomPulseEffect::describe(Schema& schema) {
    PulseEffect::describe(schema);
    schema.field("effect_hide", &RandomPulseEffect::effect_hide);
    schema.field("defaulttime", &RandomPulseEffect::defaulttime);
}

void RandomPulseEffect::on_enable() {
    // Equal to return_delay, so the return begins just as the swelling ends.
    animationtime = random_pulse_seconds;
    // With the default values a text draws from 5 to 10 seconds and a button from 5 to 9. The draw
    // holds until the object is enabled again.
    timeloop = random_float(defaulttime, defaulttime + longest_extra_time());
    schedule_pulses();
    if (!effect_hide) return;
    alphacolor = widget().color.a;
    HideON();
}

void tk2dTextEffects::describe(Schema& schema) {
    RandomPulseEffect::describe(schema);
    schema.field("offsetTime", &tk2dTextEffects::offsetTime);
}

void tk2dButtonParpadeo::on_start() {
    initialColor = widget().color;
    schedule_pulses();
}

void tk2dRadar::describe(Schema& schema) {
    PulseEffect::describe(schema);
    schema.message("startParpadeo", &tk2dRadar::startParpadeo);
}

void tk2dRadar::startParpadeo() {
    // Only the first call resets the colour, and it does so before schedule_pulses reads it as the
    // start of the glow.
    if (!started) Starting();
    schedule_pulses();
}

void tk2dRadar::Starting() {
    started = true;
    widget().color = initialColor;
}

}  // namespace ashfall
