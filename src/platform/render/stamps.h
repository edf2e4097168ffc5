#pragma once

#include <span>

#include "platform/data/value.h"
#include "platform/render/draw_context.h"
#include "platform/render/material.h"
#include "platform/render/patterns.h"

namespace ashfall {

void read_value(const Value& value, Stamp& stamp);

/// Draws a stamp that reaches `across` and `up` to either side of its centre.
void draw_stamp(DrawContext& context, Stamp stamp, Vec3 centre, Vec3 across, Vec3 up, Color color,
                Blend blend);

struct RibbonPoint {
    Vec3 position;
    float width;
    Color color;
};

/// Draws a band through the points that always faces the camera, with the stamp's profile across it.
/// With no material it is simply blended.
void draw_ribbon(DrawContext& context, std::span<const RibbonPoint> points, Stamp stamp,
                 const Material* material);

}  // namespace ashfall
