#pragma once

#include "platform/base/signal.h"
#include "platform/input/finger.h"
#include "platform/scene/component.h"
#include "platform/ui/rect.h"

namespace ashfall {

/// One moment of a finger that landed on a touch area.
struct Touch {
    Phase phase = Phase::started;
    Vec3 point;           ///< In the world, on the plane of the area.
    bool is_over = true;  ///< Whether the area is still what lies under the finger.
};

/// A rectangle that takes the fingers that land on it, and so covers whatever lies behind it. While
/// it is disabled, fingers pass through.
class TouchArea : public Component {
public:
    static void describe(Schema& schema);

    /// The object's area; one is added if it has none.
    static TouchArea& on(Object& object);

    /// Of its `size`, or failing that of the sprite or text on its object.
    Rect rect() const;
    void set_size(Vec2 size) { size_ = size; }
    /// Whether a point of the world lies within it, depth aside.
    bool contains(Vec3 point) const { return rect().contains(Vec2(object().to_local(point))); }

    /// An area follows one finger at a time. The end reaches it even if it has been hidden or disabled.
    virtual void touch(const Touch& touch) { touched.emit(touch); }
    Signal<const Touch&> touched;

    /// Takes a finger over from the areas below its object once the finger starts to drag.
    bool takes_drags = false;

protected:
    void on_create() override;

private:
    Vec2 size_;
    Vec2 offset_;
};

}  // namespace ashfall
