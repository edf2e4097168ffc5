/*
 * Places, turns and scales one sign for each call, reveals it with a short jump and hides it again
 * two seconds later. Hiding disables the title, value and icon, while the object itself stays
 * active.
 */
#include "mission/effects/reward_popup.h"

#include "core/state/game_state.h"
#include "platform/animation/tween.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace ashfall {

void fxAnimation::describe(Schema& schema) {
    schema.field("title", &fxAnimation::title);
    schema.field("value", &fxAnimation::value);
    schema.field("icon", &fxAnimation::icon);
    schema.field("easetypo", &fxAnimation::easetypo);
}

void fxAnimation::on_start() {
    // The amount is worked out once, so a multiplier that changes later does not show on the sign.
    // value is optional, here and in show.
    if (value) value->set_number(cinderwake().multiplier_coins * cinderwake().money_for_headshot);
    show(false, false);
}

void fxAnimation::animar(Vec3 pos, Vec3 posorientation, float newscale) {
    object().set_local_scale(Vec3(newscale));
    object().set_position(pos);
    object().look_at(posorientation);
    // A player's own level pays nothing for it.
    show(true, !cinderwake().MODE_TEST_LOCALMISSION);
    // The sign already stands at pos, so the tween starts it half a unit lower and brings it up to
    // there.
    tween_move_from(object(), pos - axis::up * 0.5f, {.time = 0.25f, .ease = easetypo});
    after(2, "destroy", [this] { show(false, false); });
}

void fxAnimation::show(bool heading, bool reward) {
    title->set_enabled(heading);
    icon->set_enabled(reward);
    if (value) value->set_enabled(reward);
}

}  // namespace ashfall
