/*
 * Tells renderers what light and haze reach a place and prepares their programs, with plain shade
 * and clear air where there is no environment.
 */
#include "platform/render/draw_context.h"

#include "platform/render/environment.h"

namespace ashfall {

const std::string_view haze_shader = R"(
uniform vec3 haze_color;
uniform vec2 haze_range;
float haze(float depth) {
    float thickness = max(depth - haze_range.x, 0.0) * haze_range.y;
    return 1.0 - 1.0 / (1.0 + thickness + thickness * thickness);
}
)";

Probe DrawContext::light_at(Vec3 place) const {
    return environment ? environment->light_at(place) : Probe{to_linear(climate.shade)};
}

float DrawContext::haze_at(Vec3 place) const {
    const float thickness =
        environment ? std::max(view.depth_of(place) - climate.haze_range.x, 0.0f) / climate.haze_range.y : 0;
    // Thickness 1 gives 1 - 1/3, two thirds hidden. The shader above repeats this formula, so
    // change both together.
    return 1 - 1 / (1 + thickness + thickness * thickness);
}

void DrawContext::use(Program& program, const DrawState& state) {
    // Quads already waiting have to be drawn before the state and program change under them.
    quads.flush();
    state.apply();
    program.use();
    program.set("world_to_clip", view.world_to_clip);
    program.set("haze_color", to_rgb(climate.haze));
    program.set("haze_range", Vec2(climate.haze_range.x, environment ? 1 / climate.haze_range.y : 0));
}

}  // namespace ashfall
