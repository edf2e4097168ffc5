#pragma once

#include <vector>

#include "platform/render/budget.h"
#include "platform/render/draw_context.h"
#include "platform/render/image.h"
#include "platform/scene/engine.h"

namespace ashfall {

class Camera;

/// Keeps the live cameras and renderers, and draws frames with them. Until the first frame is
/// drawn it needs no graphics context.
class RenderSystem : public System {
public:
    /// Onto the screen of the current context.
    void draw() override;
    /// The same frame as a picture of the host's screen size. Any current context will do.
    Image capture();

    /// Whether a frame has been drawn, and so there is a graphics context to prepare things for.
    bool has_drawn() const { return has_drawn_; }
    /// What renderers share; it asks for a graphics context, so only once a frame has been drawn.
    SharedGraphics& shared_graphics() { return shared_; }

    /// In the order in which they draw.
    std::vector<Camera*> cameras() const;
    /// What a camera draws in one queue, in that order.
    std::vector<Renderer*> visible_to(const Camera& camera, Queue queue) const;

    /// The nearest exclusive camera on or above the object, live or not.
    const Camera* exclusive_camera_of(const Object& object) const;
    void add_exclusive(Camera& camera);

    void add(Camera& camera) { cameras_.push_back(&camera); }
    void remove(Camera& camera) { std::erase(cameras_, &camera); }
    void add(Renderer& renderer);
    void remove(Renderer& renderer);
    void add_environment(const Environment& environment) { environments_.push_back(&environment); }
    void remove_environment(const Environment& environment) { std::erase(environments_, &environment); }

    /// It holds from the next frame drawn, which hands it to each draw in its `DrawContext`.
    RenderBudget budget;

private:
    enum class Subjects { all, flat, solid };

    void draw_frame(unsigned framebuffer);
    void draw_camera(const Camera& camera, Subjects subjects = Subjects::all);
    void draw_smooth_models(const Camera& camera, unsigned framebuffer);
    const Environment* environment_for(const Camera& camera) const;

    std::vector<Camera*> cameras_;
    std::vector<Ref<Camera>> exclusive_cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<const Environment*> environments_;
    std::uint64_t renderers_seen_ = 0;
    bool has_drawn_ = false;
    SharedGraphics shared_;
};

inline RenderSystem& render_system() {
    return engine().system<RenderSystem>();
}

/// How many bones move each point of a skinned model: two blend the joints, one is the cheap
/// quality of small devices. It holds for the models prepared after it is set.
void set_bones_per_point(int bones);
int bones_per_point();

}  // namespace ashfall
