#pragma once

#include "platform/scene/component.h"
#include "platform/ui/appearance.h"

namespace ashfall {

/// Multiplies the colour of every widget on and below its object, to fade or dim them as one.
class Tint : public Component, public Decorator {
public:
    static void describe(Schema& schema) { schema.field("color", &Tint::color); }
    void decorate(Appearance& appearance) const override { appearance.tint = appearance.tint * color; }

    Color color;
};

/// Fades its widgets in each time the object is shown, while they grow or shrink to their size. It
/// counts real time, so it also plays in a pause.
class PopIn : public Component, public Decorator {
public:
    static void describe(Schema& schema);
    void decorate(Appearance& appearance) const override;
    bool is_playing() const { return is_live() && real_time() - shown_at_ < seconds_; }

private:
    void on_enable() override { shown_at_ = real_time(); }

    float from_scale_ = 0.88f;
    float seconds_ = 0.16f;
    float shown_at_ = 0;
};

/// Cuts the widgets below it down to a square around its circle, however they are turned in its plane.
/// Whatever frames the circle has to hide that square's corners.
class Porthole : public Component, public Decorator {
public:
    static void describe(Schema& schema) { schema.field("radius", &Porthole::radius); }
    void decorate(Appearance& appearance) const override;

    float radius = 1;
};

}  // namespace ashfall
