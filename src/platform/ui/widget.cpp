#include "platform/ui/widget.h"

#include <cmath>

#include "platform/ui/painter.h"

namespace ashfall {

void Widget::describe(Schema& schema) {
    Renderer::describe(schema);
    schema.field("color", &Widget::color);
    schema.field("pivot", &Widget::pivot);
    schema.field("additive", &Widget::additive);
    schema.field("on_top", &Widget::on_top);
}

Bounds Widget::bounds() const {
    const Rect local = rect();
    return Bounds{Vec3(local.min, 0), Vec3(local.max, 0)}.transformed(object().matrix());
}

float Widget::depth_in(const View& view) const {
    return flat_depth(object(), view);
}

void Widget::draw(DrawContext& context) {
    const Appearance appearance = Appearance::of(object());
    if (appearance.tint.a <= 0) return;
    Painter painter(context, appearance, additive ? Blend::additive : Blend::premultiplied,
                    on_top ? DepthTest::always : DepthTest::in_front);
    paint(painter);
}

float flat_depth(const Object& object, const View& view) {
    constexpr float steps_per_unit = 64;
    return std::round(view.depth_of(object.position()) * steps_per_unit) / steps_per_unit;
}

}  // namespace ashfall
