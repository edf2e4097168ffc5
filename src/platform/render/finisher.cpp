/*
 * Draws a camera's finished picture from an offscreen canvas: smoothing or radial blur, glare,
 * saturation, tint and vignette. Call canvas first, since it makes the framebuffers and notes
 * whether lens effects are allowed. Once the scene is drawn there, prepare gathers the glare into
 * a smaller framebuffer, and finish draws the canvas through the program that defines_for picks.
 * All programs come from one shader source, compiled under different defines and kept by that
 * string.
 */
#include "platform/render/finisher.h"

#include <array>
#include <span>

#include <GLES3/gl3.h>

#include "platform/render/camera.h"
#include "platform/render/climate.h"

namespace ashfall {
namespace {

// The glare has an eighth of the canvas's width and height, and so about a 64th of its pixels to
// shade.
constexpr int glare_shrink = 8;
/// The smoothing reads two pixels either way.
constexpr int smoothing_reach = 2;
/// The glare's furthest tap lies 5 * sqrt(11.5) pixels from its texel, and a pixel blends the glare's
/// texels either side of it.
constexpr int glare_reach = 18 + glare_shrink;
// Each define ends its own line, so that they can be joined into one string.
constexpr std::string_view radial_blur_define = "#define RADIAL_BLUR\n";
constexpr std::string_view bloom_define = "#define BLOOM\n";
constexpr std::string_view gather_define = "#define GATHER_GLARE\n";
constexpr std::string_view plain_define = "#define PLAIN\n";
// These strings are keys into programs_ and have to match what defines_for and prepare ask for,
// letter for letter and with the blur before the bloom. A combination that is not listed still
// works, but is compiled in the middle of a frame.
constexpr std::array<std::string_view, 5> lens_defines = {
    "", "#define RADIAL_BLUR\n", "#define BLOOM\n", "#define RADIAL_BLUR\n#define BLOOM\n", gather_define};
constexpr std::array<std::string_view, 2> lensless_defines = {"", plain_define};

// One triangle covers the view, and place runs from -1 to 1 across it with 0 in the middle. Half
// its squared length, the shader's outwards, is therefore 0 in the middle, 0.5 halfway along an
// edge and 1 in a corner.
constexpr std::string_view vertex_shader = R"(
out vec2 place;
void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(place, 0.0, 1.0);
})";

// An edge is found from the nine pixels around, and blurred along its own direction: far when it is
// nearly level or upright, where its stairs are long. In software, eight whole texels cost no more to
// fetch than one that is filtered.
constexpr std::string_view fragment_shader = R"(
uniform sampler2D canvas;
uniform sampler2D glare;
uniform vec2 texel;
uniform vec4 tint;
uniform float saturation, vignette, radial_blur, bloom, bloom_threshold;
in vec2 place;
out vec4 result;

vec4 at(ivec2 pixel) { return texelFetch(canvas, pixel, 0); }
float brightness(vec4 color) { return color.r * 0.4 + color.g * 0.6 + color.a; }

vec4 smoothed(ivec2 pixel) {
    vec4 here = at(pixel);
    pixel = clamp(pixel, ivec2(2), textureSize(canvas, 0) - 3);
    vec4 left = at(pixel - ivec2(1, 0)), right = at(pixel + ivec2(1, 0));
    vec4 below = at(pixel - ivec2(0, 1)), above = at(pixel + ivec2(0, 1));
    vec3 top = vec3(brightness(at(pixel + ivec2(-1, 1))), brightness(above), brightness(at(pixel + 1)));
    vec3 middle = vec3(brightness(left), brightness(here), brightness(right));
    vec3 bottom = vec3(brightness(at(pixel - 1)), brightness(below), brightness(at(pixel + ivec2(1, -1))));

    float level = dot(abs(top - middle) + abs(middle - bottom), vec3(1.0));
    vec3 centre = vec3(top.y, middle.y, bottom.y);
    float upright = dot(abs(vec3(top.x, middle.x, bottom.x) - centre) + abs(vec3(top.z, middle.z, bottom.z) - centre), vec3(1.0));
    float strength = clamp((level + upright) * 3.5 - 0.5, 0.0, 1.0);
    // Most of a picture is flat, and there the rest would change nothing.
    if (strength == 0.0) return here;
    bool is_level = level > upright;
    float straightness = min(abs(level - upright) / (level + upright + 1e-4) * 2.2, 1.0);

    ivec2 along = is_level ? ivec2(2, 0) : ivec2(0, 2);
    vec2 weights = vec2(0.22 + 0.6 * straightness, 0.22 - 0.14 * straightness);
    weights = is_level ? weights : weights.yx;
    float far_weight = 0.6 * straightness * straightness;
    vec4 sum = here + (left + right) * weights.x + (below + above) * weights.y + (at(pixel + along) + at(pixel - along)) * far_weight;
    return mix(here, sum / (1.0 + 2.0 * (weights.x + weights.y + far_weight)), strength);
}

void main() {
#ifdef GATHER_GLARE
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 12; ++i) {
        vec2 offset = vec2(cos(2.4 * float(i)), sin(2.4 * float(i))) * sqrt(float(i) + 0.5) * 5.0;
        sum += max(texture(canvas, place * 0.5 + 0.5 + offset * texel).rgb - bloom_threshold, 0.0);
    }
    result = vec4(sum / 12.0, 1.0);
#else
    vec2 uv = gl_FragCoord.xy * texel;
    float outwards = dot(place, place) * 0.5;
#ifdef RADIAL_BLUR
    // The blur averages four whole texels on the way to the middle. Where they start is shifted by a
    // share of their spacing that differs from each pixel to its neighbours, so that between them the
    // neighbours read the whole way: a smear, where reads at the same places would leave four copies.
    vec2 step = place * (outwards * radial_blur * 0.015) / texel;
    float shift = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    vec4 color = vec4(0.0);
    for (int i = 0; i < 4; ++i) color += at(ivec2(gl_FragCoord.xy - step * (float(i) + shift)));
    color *= 0.25;
#elif defined(PLAIN)
    vec4 color = at(ivec2(gl_FragCoord.xy));
#else
    vec4 color = smoothed(ivec2(gl_FragCoord.xy));
#endif
#ifdef BLOOM
    color.rgb += texture(glare, uv).rgb * bloom;
#endif
    color.rgb = mix(vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), color.rgb, saturation);
    result = vec4(color.rgb * tint.rgb * (1.0 - vignette * outwards), color.a);
#endif
})";

}  // namespace

// The array holds only indices, as the vertex shader makes its positions from gl_VertexID.
Finisher::Finisher() : indices_(Buffer::Kind::indices, std::vector<std::uint32_t>{0, 1, 2}) {
    array_.attach(indices_);
}

const Framebuffer& Finisher::canvas(ScreenSize screen, const RenderBudget& budget) {
    const bool is_new = !canvas_ || ScreenSize{canvas_->width(), canvas_->height()} != screen;
    if (is_new) {
        canvas_.emplace(screen.width, screen.height, Framebuffer::Depth::with);
        // The extra texel keeps a screen less than eight pixels wide or high from giving a size of
        // 0. A canvas of 1280 by 720 gets a glare of 161 by 91.
        glare_.emplace(screen.width / glare_shrink + 1, screen.height / glare_shrink + 1,
                       Framebuffer::Depth::without);
    }
    // A new size does not compile anything again, because try_emplace passes over the programs
    // already there. Switching lens effects adds the other set and keeps the first.
    if (is_new || budget.lens_effects != lens_effects_) {
        lens_effects_ = budget.lens_effects;
        // Compiling a program costs a frame or more in software, and the first shot's camera blurs:
        // every kind that the budget allows is made now rather than when it is first wanted.
        const std::span<const std::string_view> defines =
            lens_effects_ ? std::span<const std::string_view>(lens_defines) : lensless_defines;
        for (const std::string_view define : defines)
            programs_.try_emplace(std::string(define), vertex_shader, fragment_shader, define);
    }
    return *canvas_;
}

Program& Finisher::program(const std::string& defines) {
    Program& program = programs_.try_emplace(defines, vertex_shader, fragment_shader, defines).first->second;
    program.use();
    // The size of one canvas pixel on a scale of 0 to 1. It stays the canvas's even while the
    // glare is gathered, so the distances of the glare's taps are in canvas pixels.
    program.set("texel", 1.0f / Vec2(canvas_->width(), canvas_->height()));
    canvas_->color().bind();
    return program;
}

float Finisher::bloom(const Camera& camera) const {
    // The other methods ask here for the strength, so that without lens effects no glare is
    // gathered, added or allowed for.
    return lens_effects_ ? camera.bloom : 0;
}

int Finisher::reach(const Camera& camera) const {
    // How many pixels beyond a part of the picture affect the pixels within it: 2 for the
    // smoothing alone, and 2 + 18 + 8 = 28 with glare.
    return smoothing_reach + (bloom(camera) > 0 ? glare_reach : 0);
}

void Finisher::prepare(const Camera& camera) {
    // The glare keeps its old contents here, which does no harm as finish then picks a program
    // without BLOOM.
    if (bloom(camera) <= 0) return;
    // The framebuffer, viewport and scissor stay on the glare afterwards, so the caller has to set
    // its own target again before finish.
    glBindFramebuffer(GL_FRAMEBUFFER, glare_->id());
    glViewport(0, 0, glare_->width(), glare_->height());
    glScissor(0, 0, glare_->width(), glare_->height());
    DrawState{.depth = DepthTest::always, .two_sided = true}.apply();
    // Each texel averages twelve taps on a spiral, counting only what each channel has above the
    // threshold. At 0.7, a channel of 0.9 adds 0.2 and one of 0.6 adds nothing.
    program(std::string(gather_define)).set("bloom_threshold", camera.bloom_threshold);
    array_.draw_triangles(0, 3);
}

std::string Finisher::defines_for(const Camera& camera) const {
    // A camera that blurs its picture moves fast, and the blur takes the smoothing's place: without the
    // blur its picture is only tinted, which is cheaper still and much as its middle looks with it.
    if (!lens_effects_) return std::string(camera.radial_blur > 0 ? plain_define : "");
    // With both effects on, the blur still replaces the smoothing, and the glare is added to the
    // blurred colour.
    return std::string(camera.radial_blur > 0 ? radial_blur_define : "") +
           std::string(camera.bloom > 0 ? bloom_define : "");
}

void Finisher::finish(const Camera& camera) {
    // A canvas cleared to a colour replaces what is on the target. Otherwise its alpha lets the
    // picture below show through, and the colours are blended as already multiplied by it.
    const bool covers_all = camera.clear == Clear::color;
    DrawState{.blend = covers_all ? Blend::opaque : Blend::premultiplied,
              .depth = DepthTest::always,
              .two_sided = true}
        .apply();
    Program& effects = program(defines_for(camera));
    glare_->color().bind(1);
    // Unit 1 leaves unit 0 to the canvas, whose sampler is not set and so keeps GL's default of 0.
    effects.set("glare", 1);
    effects.set("tint", to_rgba(camera.tint));
    effects.set("saturation", camera.saturation);
    // At 0.25 a corner keeps 0.75 of its light and the middle of an edge 0.875. A picture laid
    // over another is not darkened.
    effects.set("vignette", covers_all ? camera.vignette : 0);
    // At strength 1 the taps in a corner lie 0.015 of the picture apart each way, about 19 pixels
    // across on a canvas 1280 wide; the spacing shrinks to nothing in the middle.
    effects.set("radial_blur", camera.radial_blur);
    effects.set("bloom", bloom(camera));
    array_.draw_triangles(0, 3);
}

}  // namespace ashfall
