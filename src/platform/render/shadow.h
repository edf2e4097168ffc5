#pragma once

#include "platform/render/model.h"

namespace ashfall {

/// A soft shadow on the level ground at its object's height: a dark patch underfoot and, where
/// the sun shines, the outline of a model's limbs stretching away from it.
class Shadow : public Renderer {
public:
    static void describe(Schema& schema);

    Bounds bounds() const override;
    /// Under everything else that is blended.
    float depth_in(const View& view) const override;
    void draw(DrawContext& context) override;

    Ref<Model> model;  ///< When none is named, the nearest at or above its object.
    Vec2 size{1.2f};   ///< Of the patch, along its object's x and z.
    float strength = 0.72f;

private:
    void on_start() override;
    void draw_limbs(DrawContext& context, float height, float darkness) const;
};

}  // namespace ashfall
