/*
 * While active, a timer drives counter from 0 towards 1, and each tick turns it into the sprite's
 * alpha and scale. distance and isvisible are read afresh on each tick, so outside code can change
 * them at any time.
 */
#include "mission/markers/danger_marker.h"

#include "core/state/game_state.h"
#include "platform/ui/sprite.h"

namespace ashfall {
namespace {

constexpr float blink_tick = 0.05f;

}  // namespace

void warning::describe(Schema& schema) {
    schema.field("alert", &warning::alert);
    schema.field("isscale", &warning::isscale);
}

void warning::on_start() {
    objects = object().components_in_children<Renderer>();
    deactivate();
}

void warning::activate() {
    isactive = true;
    show(isvisible);
    every(blink_tick, blink_tick, "updating", &warning::updating);
}

void warning::deactivate() {
    isactive = false;
    show(false);
    cancel("updating");
}

void warning::updating() {
    // Nothing in this class sets isvisible back, so after a suspension the marker stays hidden
    // until outside code does.
    if (cinderwake().status_game == GameStatus::suspended) isvisible = false;
    // At a distance of 20 a blink takes about 20 ticks, or 1 s; at 4 it takes 4 ticks, or 0.2 s.
    // Zero or less counts as a full step, which avoids the division and holds counter at 0.
    const float next = distance > 0 ? counter + 1 / distance : 1;
    counter = next < 1 ? next : 0;

    show(isvisible);
    if (!isvisible) return;
    alert->color = Color().with_alpha(1 - counter);
    if (isscale) alert->object().set_local_scale(Vec3(1.5f + counter * 0.5f));
}

void warning::show(bool shown) {
    for (const Ref<Renderer>& renderer : objects) renderer->set_enabled(shown);
}

}  // namespace ashfall
