#pragma once

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace ashfall {

struct DrawContext;
struct View;

/// A camera draws all that is opaque, nearest first, and then all that is blended, furthest first.
enum class Queue { opaque, blended };

/// Anything that cameras draw: a model, a sprite, particles. Disable it to hide it.
class Renderer : public Component {
public:
    static void describe(Schema& schema);

    /// In the world. Like `is_visible`, it needs no graphics context.
    virtual Bounds bounds() const = 0;
    /// Whether a live camera has it in view.
    bool is_visible() const;

    virtual bool draws_in(Queue queue) const { return queue == Queue::blended; }
    /// How far from the camera it counts as being when the queues are sorted.
    virtual float depth_in(const View& view) const;
    /// A depth that puts it at the head of either queue.
    static constexpr float backdrop = std::numeric_limits<float>::infinity();
    /// Graphics objects are made here, the first time they are needed. It must not change the game.
    virtual void draw(DrawContext& context) = 0;

    /// A higher one is blended over a lower one whatever their depths. Equals go by order of creation,
    /// or below an exclusive camera parents before children and earlier siblings before later ones.
    int order = 0;

protected:
    // A class that overrides one of these calls it too.
    void on_enable() override;
    void on_disable() override;

private:
    friend class RenderSystem;

    std::size_t place_ = 0;
    std::uint64_t serial_ = 0;
};

}  // namespace ashfall
