/*
 * Gives flat things a common way to be drawn and prepared. For drawing, it sets up a painter with
 * the object's appearance and leaves the content to the subclass's paint. For preparing, assemble
 * queues the widget while its scene is being built, and WidgetPreparation works through the queue
 * once the scene has loaded, calling the subclass's prepare.
 */
#include "platform/ui/widget.h"

#include <cmath>
#include <utility>

#include "platform/base/log.h"
#include "platform/render/render_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/painter.h"

namespace ashfall {

/// The widgets of the scenes being built, until they are complete.
class WidgetPreparation : public System {
public:
    std::vector<Ref<Widget>> waiting;

private:
    void on_scene_loaded() override {
        Painter::prepare_glyphs_together(render_system().shared_graphics(), [&] {
            // The list is emptied before the loop, so a widget queued during it waits for the next
            // load and cannot disturb the iteration. References that have become empty are
            // skipped.
            for (const Ref<Widget>& widget : std::exchange(waiting, {})) {
                if (widget) guarded(widget->type().name, [&] { widget->prepare_now(); });
            }
        });
    }
};

void Widget::describe(Schema& schema) {
    Renderer::describe(schema);
    schema.field("color", &Widget::color);
    schema.field("pivot", &Widget::pivot);
    schema.field("additive", &Widget::additive);
    schema.field("on_top", &Widget::on_top);
    schema.field("early", &Widget::early);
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
    // Something fully transparent is dropped before a painter is made.
    if (appearance.tint.a <= 0) return;
    Painter painter(context, appearance, additive ? Blend::additive : Blend::premultiplied,
                    on_top ? DepthTest::always : DepthTest::in_front);
    paint(painter);
}

void Widget::assemble() {
    Renderer::assemble();
    // A game that never draws never needs the pixels.
    if (render_system().has_drawn()) engine().system<WidgetPreparation>().waiting.emplace_back(this);
}

void Widget::prepare_now() const {
    // A widget in the world is seen at too many sizes to guess, and a hidden one may never be shown.
    const Ref<Canvas> canvas = object().component_in_parents<Canvas>();
    if (!canvas || !(object().is_active() || early)) return;
    const View view = canvas->view();
    SharedGraphics& shared = render_system().shared_graphics();
    DrawContext context{view, Queue::blended, shared.get<QuadBatch>(), shared, nullptr, {}};
    Painter painter(context, Appearance::of(object()), Blend::premultiplied, DepthTest::in_front);
    prepare(painter);
}

float flat_depth(const Object& object, const View& view) {
    constexpr float steps_per_unit = 64;
    // Depths are rounded to the nearest 1/64: 10.003 becomes 640/64 = 10, the same as an exact 10,
    // so two widgets on one plane compare as equal.
    return std::round(view.depth_of(object.position()) * steps_per_unit) / steps_per_unit;
}

}  // namespace ashfall
