#pragma once

#include "platform/animation/easing.h"
#include "platform/scene/component.h"
#include "platform/ui/widget.h"

namespace ashfall {

/// What the effects below share: a swelling and a glow that repeat, and a fade, on the sprite or text
/// of their object. Hiding the object stops them.
class PulseEffect : public Component {
public:
    static void describe(Schema& schema);

    bool effect_glow = false;
    bool effect_scale = false;
    bool effect_hide = false;
    Ease ScaleEase = Ease::in_out_sine;
    Color initialColor;
    Color fromColor;
    Color GlowColor;
    float timeloop = 3;       ///< Until the first pulse, and from each to the next.
    float animationtime = 1;  ///< Of each half of a pulse.
    float alphacolor = 1;

protected:
    void on_disable() override;
    Widget& widget() const { return *object().component<Widget>(); }
    void schedule_pulses();
    void HideON();

private:
    void scaleON();
    void glowON();
    void updateGlow(Color color);
};

/// Pulses at an interval that is drawn anew each time the object is shown, or fades out at once.
class RandomPulseEffect : public PulseEffect {
public:
    static void describe(Schema& schema);

    float defaulttime = 5;  ///< The shortest interval.

protected:
    virtual float longest_extra_time() const = 0;

private:
    void on_enable() override;
    void on_start() override { initialColor = widget().color; }
};

/// The random pulse of a text.
class tk2dTextEffects : public RandomPulseEffect {
public:
    static void describe(Schema& schema);

    float offsetTime = 5;

private:
    float longest_extra_time() const override { return offsetTime; }
};

/// The random pulse of a sprite.
class tk2dButtonEffects : public RandomPulseEffect {
    float longest_extra_time() const override { return 4; }
};

/// A sprite's steady pulse. Once the object has been hidden it does not start again.
class tk2dButtonParpadeo : public PulseEffect {
    void on_start() override;
};

/// The blink of a mark on the radar.
class tk2dRadar : public PulseEffect {
public:
    static void describe(Schema& schema);

    void startParpadeo();

private:
    void Starting();

    bool started = false;
};

}  // namespace ashfall
