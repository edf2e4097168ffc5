#pragma once

#include "platform/scene/component.h"
#include "platform/ui/appearance.h"

namespace ashfall {

/// Shows a share of the sprite on its object, from the left or from the bottom.
class FillBar : public Component, public Decorator {
public:
    static void describe(Schema& schema);

    float value() const { return value_; }
    void set_value(float value) { value_ = clamp01(value); }

    void decorate(Appearance& appearance) const override;

private:
    float value_ = 1;
    bool vertical_ = false;
};

}  // namespace ashfall
