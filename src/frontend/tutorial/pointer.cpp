#include "frontend/tutorial/pointer.h"

#include <cmath>

#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace ashfall {
namespace {

constexpr float throb_rate = 6;
constexpr float throb_depth = 0.07f;

}  // namespace

void TutorialPointer::describe(Schema& schema) {
    schema.field("target", &TutorialPointer::target);
    schema.field("mark", &TutorialPointer::mark);
}

Ref<Object> TutorialPointer::shown_target() const {
    const Ref<Object> found = find_object(target);
    if (!found || !found->is_active()) return nullptr;
    // A box that waits behind another is not drawn, and its controls cannot be pressed.
    const Ref<Canvas> canvas = found->component_in_parents<Canvas>();
    return canvas && canvas->is_live() ? found : nullptr;
}

void TutorialPointer::on_late_update() {
    const Ref<Object> control = shown_target();
    mark->set_active(static_cast<bool>(control));
    if (!control) return;

    const Canvas& theirs = *control->component_in_parents<Canvas>();
    const Canvas& ours = *object().component_in_parents<Canvas>();
    const Vec2 place = Vec2(theirs.object().to_local(control->position())) / theirs.size() * ours.size();
    object().set_position(ours.object().to_world(Vec3(place, 0)));
    // In real time: some lessons stop the clock.
    mark->set_local_scale(Vec3(1 + throb_depth * std::sin(real_time() * throb_rate)));
}

}  // namespace ashfall
