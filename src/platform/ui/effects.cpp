/*
 * Computes the pop-in and porthole effects afresh each time an appearance is asked for.
 */
#include "platform/ui/effects.h"

namespace ashfall {

void PopIn::describe(Schema& schema) {
    schema.field("from", &PopIn::from_scale_);
    schema.field("seconds", &PopIn::seconds_);
}

void PopIn::decorate(Appearance& appearance) const {
    const float elapsed = real_time() - shown_at_;
    // Also keeps a duration of zero away from the division below.
    if (elapsed >= seconds_) return;
    const float remaining = 1 - elapsed / seconds_;
    // Fast at first, then slowing: halfway through, eased is 0.75, and a start at 0.88 has grown
    // to 0.97.
    const float eased = 1 - remaining * remaining;
    appearance.scale_about(object(), blend(from_scale_, 1.0f, eased));
    appearance.tint.a *= eased;
}

void Porthole::decorate(Appearance& appearance) const {
    const Object& widget = *appearance.object;
    const Vec2 center(widget.to_local(object().position()));
    // Restates the radius in the widget's units: 10 at a world scale of 2 is 5 for a widget at 4.
    const float reach = radius * object().world_scale().y / widget.world_scale().y;
    appearance.clip = Rect{center - reach, center + reach};
}

}  // namespace ashfall
