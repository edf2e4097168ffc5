/*
 * Holds the climate of a scene and paints its sky. The climate lines are read in order into one
 * climate, which subclasses can replace through own_climate. The sky is one triangle over the
 * whole view, and its fragment shader mixes gradient, sun, clouds and haze from the direction of
 * each pixel's ray. The program and cloud map come from the shared graphics, so several
 * environments use the same ones.
 */
#include "platform/render/environment.h"

#include "platform/data/document.h"
#include "platform/render/patterns.h"
#include "platform/render/render_system.h"

namespace ashfall {
namespace {

constexpr float endless = 1e6f;

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), a triangle that covers the whole clip
// square without a vertex buffer. Its depth of 1 is the far plane.
constexpr std::string_view vertex_shader = R"(
uniform vec3 right, up, forward;
out vec3 ray;
void main() {
    vec2 place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    ray = forward + right * place.x + up * place.y;
    gl_Position = vec4(place, 1.0, 1.0);
})";

// The gradient runs from 0 at the horizon to exactly 1 overhead, where 1 / 1.18 * 1.18 is left.
// Cloud starts where the map's alpha exceeds 0.8 - 0.6 * cloud_cover, which is 0.56 for a cover of
// 0.4. Haze hides the sky at the horizon and is gone at a height of 1/14.
constexpr std::string_view fragment_shader = R"(
uniform sampler2D cloud_map;
uniform vec3 haze_color, horizon, zenith, cloud_color, sun, to_sun;
uniform float cloud_cover;
in vec3 ray;
out vec4 result;
void main() {
    vec3 way = normalize(ray);
    float height = max(way.y, 0.0);
    vec3 color = mix(horizon, zenith, height / (height + 0.18) * 1.18);
    float nearness = 1.0 - dot(way, to_sun);
    color += sun * (0.02 / (0.06 + nearness) + clamp((0.0004 - nearness) * 2e4, 0.0, 1.0));

    float thickness = texture(cloud_map, way.xz * (0.16 / (height + 0.1))).a + cloud_cover * 0.6 - 0.8;
    color = mix(color, cloud_color * (1.0 - 0.55 * max(thickness - 0.1, 0.0)), 0.9 * smoothstep(0.0, 0.2, thickness));
    result = vec4(mix(haze_color, color, min(height * 14.0, 1.0)), 1.0);
})";

struct SkyGraphics {
    SkyGraphics() { array.attach(indices); }

    Program program{vertex_shader, fragment_shader};
    Texture clouds{paint_clouds(), Filter::linear, Wrap::repeat};
    Buffer indices{Buffer::Kind::indices, std::vector<std::uint32_t>{0, 1, 2}};
    VertexArray array;
};

}  // namespace

void Environment::describe(Schema& schema) {
    Renderer::describe(schema);
    schema.field("sky", &Environment::sky);
}

void Environment::read_lines(const Node& line) {
    for (const Node& setting : line.children) {
        if (setting.keyword != "climate") setting.fail("only climate lines may stand here");
        climate_.read(setting);
    }
}

void Environment::on_enable() {
    Renderer::on_enable();
    render_system().add_environment(*this);
}

void Environment::on_disable() {
    render_system().remove_environment(*this);
    Renderer::on_disable();
}

Climate Environment::climate() const {
    Climate climate = own_climate();
    // Applied after own_climate, so it also wins over a subclass's haze.
    climate.haze = haze_color.value_or(climate.haze);
    return climate;
}

Probe Environment::light_at(Vec3 /*place*/) const {
    // The same everywhere, with the sun's share left at its default of 1, unshaded.
    return {to_linear(own_climate().shade)};
}

Bounds Environment::bounds() const {
    return {Vec3(-endless), Vec3(endless)};
}

float Environment::depth_in(const View& /*view*/) const {
    return backdrop;
}

void Environment::draw(DrawContext& context) {
    const View& view = context.view;
    if (!sky || view.orthographic) return;
    SkyGraphics& graphics = context.shared.get<SkyGraphics>();
    const Climate now = climate();
    Program& program = graphics.program;
    context.use(program, {.two_sided = true});
    // Half the width and height of the view at depth 1, which makes forward plus these the rays to
    // its edges.
    const Vec2 reach = view.pixels * (view.pixel_size / 2);
    program.set("right", view.right * reach.x);
    program.set("up", view.up * reach.y);
    program.set("forward", view.forward);
    // Replaces the haze that context.use has just set with this environment's own.
    program.set("haze_color", to_rgb(now.haze));
    program.set("horizon", to_rgb(now.horizon));
    program.set("zenith", to_rgb(now.zenith));
    program.set("cloud_color", to_rgb(now.clouds));
    program.set("cloud_cover", now.cloud_cover);
    // Strength above 1 brightens what the sun lights, but not the sun in the sky.
    program.set("sun", to_rgb(now.sun) * std::min(now.sun_strength, 1.0f));
    program.set("to_sun", now.to_sun());
    graphics.clouds.bind();
    graphics.array.draw_triangles(0, 3);
}

}  // namespace ashfall
