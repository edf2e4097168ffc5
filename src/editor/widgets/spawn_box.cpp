/*
 * Resizes a spawn box's collider on a repeating timer started in on_start(), so that it follows
 * the zoom of the map.
 */
#include "editor/widgets/spawn_box.h"

#include "editor/widgets/camera_touch_actions.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace ashfall {
namespace {

constexpr float growth = 1.7f;

}  // namespace

void boxeditorcollider::describe(Schema& schema) {
    schema.field("size", &boxeditorcollider::size);
    schema.field("myaction", &boxeditorcollider::myaction);
}

void boxeditorcollider::on_start() {
    mycollider = object().component<BoxCollider>();
    // A camera already set on the field is kept; the search only fills an empty one.
    if (!myaction) myaction = find_component<CameraTouchActions>();
    every(1, 1, "updateCollider", &boxeditorcollider::updateCollider);
}

void boxeditorcollider::updateCollider() {
    if (!mycollider || !myaction || !object().is_active() || !mycollider->is_enabled()) return;
    // Size 2 at scale 1 gives sides of 3.4, and at scale 2 sides of 6.8. The height is left as it
    // is.
    const float side = size * myaction->ScaleAmount() * growth;
    mycollider->set_size({side, mycollider->size().y, side});
}

}  // namespace ashfall
