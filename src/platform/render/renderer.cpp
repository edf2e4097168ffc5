/*
 * Registers a renderer with the render system while it is enabled, and tests its bounds against
 * the registered cameras to tell whether it is in view.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/render_system.h"

namespace ashfall {

void Renderer::describe(Schema& schema) {
    schema.field("order", &Renderer::order);
}

bool Renderer::is_visible() const {
    if (!is_live()) return false;
    const Bounds box = bounds();
    return std::ranges::any_of(render_system().cameras(), [&](const Camera* camera) {
        return camera->shows(object()) && camera->view().sees(box);
    });
}

// Measured at the object's position, however far its bounds reach from there.
float Renderer::depth_in(const View& view) const {
    return view.depth_of(object().position());
}

void Renderer::on_enable() {
    render_system().add(*this);
}
void Renderer::on_disable() {
    render_system().remove(*this);
}

}  // namespace ashfall
