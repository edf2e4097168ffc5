#include "platform/render/render_system.h"

#include <algorithm>
#include <span>

#include <GLES3/gl3.h>

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/finisher.h"

namespace ashfall {
namespace {

constexpr int smoothing_reach = 4;  ///< In pixels.

bool wipes_screen(const Camera* camera) {
    return camera->clear == Clear::color && camera->viewport == Vec4(0, 0, 1, 1);
}

/// Rectangles are x, y, width and height, in pixels.
glm::ivec4 overlap(glm::ivec4 a, glm::ivec4 b) {
    const glm::ivec2 low = max(glm::ivec2(a), glm::ivec2(b));
    const glm::ivec2 high = min(glm::ivec2(a) + glm::ivec2(a.z, a.w), glm::ivec2(b) + glm::ivec2(b.z, b.w));
    return {low, max(high - low, 0)};
}

glm::ivec4 grown(glm::ivec4 rect, int margin) {
    return rect + glm::ivec4(-margin, -margin, 2 * margin, 2 * margin);
}

/// The scissor box limits every drawing of a frame, the wipes too.
struct ScissorTest {
    ScissorTest() { glEnable(GL_SCISSOR_TEST); }
    ~ScissorTest() { glDisable(GL_SCISSOR_TEST); }
    ScissorTest(const ScissorTest&) = delete;
    ScissorTest& operator=(const ScissorTest&) = delete;
};

void aim_at(unsigned framebuffer, glm::ivec4 rect, glm::ivec4 drawn) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(rect.x, rect.y, rect.z, rect.w);
    glScissor(drawn.x, drawn.y, drawn.z, drawn.w);
}

void aim_at(unsigned framebuffer, glm::ivec4 rect) {
    aim_at(framebuffer, rect, rect);
}

void clear_buffers(bool color_too, bool depth_too, Color color) {
    write_depth(true);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear((color_too ? GL_COLOR_BUFFER_BIT : 0) | (depth_too ? GL_DEPTH_BUFFER_BIT : 0));
}

void wipe(Clear clear, Color color) {
    if (clear != Clear::nothing) clear_buffers(clear == Clear::color, true, color);
}

/// Wipes the screen for the cameras that draw onto it, but leaves out the clears of its depth that would
/// change nothing: each canvas of the interface clears depth before it draws, and its sprites never write
/// any. A software renderer pays for a clear with a pass over the whole buffer on every core.
class ScreenWipes {
public:
    explicit ScreenWipes(ScreenSize screen) : whole_(0, 0, screen.width, screen.height) {}

    /// Within `drawn`, which the scissor box holds.
    void wipe(Clear clear, Color color, glm::ivec4 drawn) {
        if (clear == Clear::nothing || (clear == Clear::depth && depth_is_clear_)) return;
        clear_buffers(clear == Clear::color, !depth_is_clear_, color);
        if (drawn == whole_) depth_is_clear_ = true;
    }

    /// Draws onto the screen, and notes whether that may have left depth on it.
    template <class Draw>
    void draw(const Draw& draw) {
        take_depth_written();
        draw();
        if (take_depth_written()) depth_is_clear_ = false;
    }

private:
    glm::ivec4 whole_;
    bool depth_is_clear_ = false;  ///< All over the screen.
};

/// The part of a perspective camera's picture that the cameras above it leave uncovered.
glm::ivec4 uncovered_part(const Camera& camera, std::span<Camera* const> above) {
    const glm::ivec4 rect(camera.pixel_rect());
    const Ref<Renderer>& opening = camera.opening;
    if (!opening || !opening->is_live()) return rect;
    for (const Camera* cover : above) {
        if (!cover->orthographic || !cover->shows(opening->object())) continue;
        const Bounds bounds = opening->bounds();
        if (bounds.is_empty()) break;
        Bounds on_screen;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 share(corner & 1, corner >> 1 & 1, corner >> 2);
            on_screen.include(cover->world_to_screen(mix(bounds.min, bounds.max, share)));
        }
        const glm::ivec2 low(floor(Vec2(on_screen.min))), high(ceil(Vec2(on_screen.max)));
        return overlap({low, high - low}, rect);
    }
    return rect;
}

/// A key light from above the camera's left shoulder.
Climate studio_light(const View& view) {
    const Vec3 to_lamp = normalized(0.75f * view.up - 0.5f * view.right - 0.6f * view.forward);
    return {.sun_angles = {degrees(std::asin(to_lamp.y)), degrees(std::atan2(to_lamp.x, to_lamp.z))},
            .sun = {1, 0.95f, 0.87f},
            .sun_strength = 0.95f};
}

}  // namespace

void RenderSystem::add(Renderer& renderer) {
    if (renderer.serial_ == 0) renderer.serial_ = ++renderers_seen_;
    renderer.place_ = renderers_.size();
    renderers_.push_back(&renderer);
}

void RenderSystem::remove(Renderer& renderer) {
    renderers_.back()->place_ = renderer.place_;
    renderers_[renderer.place_] = renderers_.back();
    renderers_.pop_back();
}

std::vector<Camera*> RenderSystem::cameras() const {
    std::vector<Camera*> sorted = cameras_;
    std::ranges::stable_sort(sorted, {}, &Camera::order);
    return sorted;
}

void RenderSystem::add_exclusive(Camera& camera) {
    std::erase_if(exclusive_cameras_, [](const Ref<Camera>& other) { return !other; });
    exclusive_cameras_.emplace_back(camera);
}

const Camera* RenderSystem::exclusive_camera_of(const Object& object) const {
    const Camera* nearest = nullptr;
    for (const Ref<Camera>& camera : exclusive_cameras_) {
        if (!camera || !object.is_within(camera->object())) continue;
        if (!nearest || camera->object().is_within(nearest->object())) nearest = camera.get();
    }
    return nearest;
}

std::vector<Renderer*> RenderSystem::visible_to(const Camera& camera, Queue queue) const {
    const View view = camera.view();
    std::vector<std::tuple<int, float, std::uint64_t, Renderer*>> ranked;
    const auto rank = [&](Renderer* renderer, std::uint64_t turn) {
        guarded(renderer->type().name, [&] {
            if (!renderer->draws_in(queue) || !camera.shows(renderer->object()) ||
                !view.sees(renderer->bounds()))
                return;
            const float depth = renderer->depth_in(view);
            ranked.emplace_back(renderer->order,
                                queue == Queue::opaque && depth != Renderer::backdrop ? depth : -depth, turn,
                                renderer);
        });
    };
    if (camera.exclusive) {
        for (const Ref<Renderer>& renderer : camera.object().components_in_children<Renderer>()) {
            if (renderer->is_live()) rank(renderer.get(), ranked.size());
        }
    } else {
        for (Renderer* renderer : renderers_) rank(renderer, renderer->serial_);
    }
    std::ranges::sort(ranked);
    std::vector<Renderer*> visible;
    for (const auto& entry : ranked) visible.push_back(std::get<Renderer*>(entry));
    return visible;
}

void RenderSystem::draw() {
    draw_frame(0);
}

Image RenderSystem::capture() {
    const ScreenSize screen = host().screen_size();
    const Framebuffer target(screen.width, screen.height, Framebuffer::Depth::with);
    draw_frame(target.id());
    return target.read();
}

void RenderSystem::draw_frame(unsigned framebuffer) {
    has_drawn_ = true;
    const ScissorTest scissor_test;
    const ScreenSize screen = host().screen_size();
    std::vector<Camera*> stack = cameras();
    const auto lowest_seen = std::find_if(stack.rbegin(), stack.rend(), wipes_screen);
    if (lowest_seen != stack.rend()) stack.erase(stack.begin(), lowest_seen.base() - 1);

    const glm::ivec4 whole(0, 0, screen.width, screen.height);
    ScreenWipes screen_wipes(screen);
    aim_at(framebuffer, whole);
    // The depth is cleared first, so that the rasteriser's threads clear it while the scene is still being
    // sent.
    screen_wipes.wipe(stack.empty() || !wipes_screen(stack.front()) ? Clear::color : Clear::depth,
                      {0, 0, 0, 1}, whole);
    for (auto next = stack.begin(); next != stack.end();) {
        const Camera& camera = **next++;
        const glm::ivec4 rect(camera.pixel_rect());
        if (camera.orthographic) {
            aim_at(framebuffer, rect);
            screen_wipes.wipe(camera.clear, camera.background, rect);
            // The smooth models write the depth of the canvas, which counts as the screen's: a clear too
            // many.
            screen_wipes.draw([&] {
                const bool smooths = camera.smooth_models && !visible_to(camera, Queue::opaque).empty();
                draw_camera(camera, smooths ? Subjects::flat : Subjects::all);
                if (smooths) draw_smooth_models(camera, framebuffer);
            });
            continue;
        }
        // Perspective cameras that lie over one another are finished together, with the lowest one's effects.
        // Where the cameras above cover the picture, it is drawn only as far as the finish reads.
        Finisher& finisher = shared_.get<Finisher>();
        const Framebuffer& canvas = finisher.canvas(screen, budget);
        const glm::ivec4 shown = uncovered_part(camera, {next, stack.end()});
        const glm::ivec4 drawn = shown == rect ? rect : overlap(grown(shown, finisher.reach(camera)), rect);
        aim_at(canvas.id(), rect, drawn);
        wipe(Clear::color, camera.clear == Clear::color ? camera.background : Color{0, 0, 0, 0});
        draw_camera(camera);
        for (; next != stack.end() && !(*next)->orthographic && (*next)->clear != Clear::color &&
               (*next)->viewport == camera.viewport;
             ++next) {
            wipe((*next)->clear, {});
            draw_camera(**next);
        }
        finisher.prepare(camera);
        aim_at(framebuffer, rect, shown);
        screen_wipes.wipe(Clear::depth, {}, shown);
        screen_wipes.draw([&] { finisher.finish(camera); });
        start_shading();
    }
}

void RenderSystem::draw_smooth_models(const Camera& camera, unsigned framebuffer) {
    const glm::ivec4 rect(camera.pixel_rect());
    Finisher& finisher = shared_.get<Finisher>();
    aim_at(finisher.canvas(host().screen_size(), budget).id(), rect);
    wipe(Clear::color, {0, 0, 0, 0});
    draw_camera(camera, Subjects::solid);
    aim_at(framebuffer, rect);
    // Smoothing is paid for by the pixel, and the models seldom cover many.
    Bounds covered;
    for (const Renderer* model : visible_to(camera, Queue::opaque)) covered.include(model->bounds());
    const glm::ivec2 low = glm::ivec2(camera.world_to_screen(covered.min)) - smoothing_reach;
    const glm::ivec2 high = glm::ivec2(camera.world_to_screen(covered.max)) + smoothing_reach;
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    finisher.finish(camera);
}

const Environment* RenderSystem::environment_for(const Camera& camera) const {
    if (camera.orthographic || camera.studio || environments_.empty()) return nullptr;
    return environments_.back();
}

void RenderSystem::draw_camera(const Camera& camera, Subjects subjects) {
    const View view = camera.view();
    DrawContext context{view,    Queue::opaque,           shared_.get<QuadBatch>(),
                        shared_, environment_for(camera), studio_light(view),
                        budget};
    if (context.environment)
        guarded("the environment", [&] { context.climate = context.environment->climate(); });
    context.quads.begin(view.world_to_clip);
    for (const Queue queue : {Queue::opaque, Queue::blended}) {
        context.queue = queue;
        for (Renderer* renderer : visible_to(camera, queue)) {
            if (subjects != Subjects::all &&
                renderer->draws_in(Queue::opaque) != (subjects == Subjects::solid))
                continue;
            guarded(renderer->type().name, [&] { renderer->draw(context); });
        }
    }
    context.quads.flush();
}

}  // namespace ashfall
