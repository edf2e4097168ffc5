/*
 * Adds a touch area to an object on first request and works out the rectangle in which it takes
 * fingers.
 */
#include "platform/ui/touch_area.h"

#include "platform/ui/interface.h"
#include "platform/ui/widget.h"

namespace ashfall {

void TouchArea::describe(Schema& schema) {
    schema.field("size", &TouchArea::size_);
    schema.field("offset", &TouchArea::offset_);
}

TouchArea& TouchArea::on(Object& object) {
    const Ref<TouchArea> existing = object.component<TouchArea>();
    return existing ? *existing : object.add<TouchArea>();
}

void TouchArea::on_create() {
    engine().system<Interface>();
}

Rect TouchArea::rect() const {
    // A size with either side set wins over the widget's rectangle. The offset moves whichever was
    // chosen.
    const Ref<Widget> widget = size_ == Vec2() ? object().component<Widget>() : nullptr;
    return (widget ? widget->rect() : Rect::around(size_)).moved(offset_);
}

}  // namespace ashfall
