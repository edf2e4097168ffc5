/*
 * Works out how an object is shown by passing one Appearance through each decorator on the object
 * and then on its ancestors, from the inside out. Each decorator changes what the earlier ones
 * left.
 */
#include "platform/ui/appearance.h"

#include "platform/scene/component.h"

namespace ashfall {

Appearance Appearance::of(const Object& object) {
    Appearance appearance{&object, object.matrix()};
    for (const Object* above = &object; above; above = above->parent().get()) {
        for (const auto& component : above->components()) {
            if (const auto* decorator = dynamic_cast<const Decorator*>(component.get())) {
                decorator->decorate(appearance);
            }
        }
    }
    return appearance;
}

void Appearance::clip_to(const Object& frame, const Rect& rect) {
    const auto in_own_space = [&](Vec2 corner) {
        return Vec2(object->to_local(frame.to_world(Vec3(corner, 0))));
    };
    // The two spaces may mirror each other, so the corners are sorted again after the conversion.
    const Vec2 a = in_own_space(rect.min);
    const Vec2 b = in_own_space(rect.max);
    const Rect window{glm::min(a, b), glm::max(a, b)};
    clip = clip ? clip->overlap(window) : window;
}

void Appearance::scale_about(const Object& center, float factor) {
    // Keeps the centre where it is: with a centre at x = 10 and a factor of 0.94, a point at 20
    // goes to 0.6 + 18.8 = 19.4.
    matrix = compose(center.position() * (1 - factor), Quat(), Vec3(factor)) * matrix;
}

}  // namespace ashfall
