/*
 * Draws one baked scenery from a single vertex buffer that is filled once, listing the faces to
 * draw afresh in each paint. Construction unpacks the faces and the light of one weather, uploads
 * every corner in file order, and then files that weather's faces into chunks, grouped by style
 * into batches. Painting walks the batches of one part, drops what is out of view, turned away or
 * tiny, and sends the rest as triangle indices with one range per batch. Both set-up passes must
 * walk the faces in the same order, because a face finds its corners only by counting those before
 * it.
 */
#include "platform/render/scenery/scenery_painter.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/render/stamps.h"

namespace ashfall {
namespace {

using Light = BakedFaces::Light;

constexpr float chunk_size = 8;
constexpr float far_chunk_size = 40;
/// In pixels, from its middle to its furthest corner.
constexpr float smallest_face = 0.6f;

// The attribute list in upload_vertices repeats these types and takes its offsets from here, so
// the two must change together.
struct Vertex {
    Vec3 position;
    ColorBytes color;
    // Steps of 1/65535 across the light texture: the atlas for faces lit from it, the ground
    // texture otherwise.
    glm::u16vec2 light_place;
    Vec2 pattern_place;
};

constexpr std::string_view vertex_shader = R"(
uniform mat4 world_to_clip;
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 corner_color;
layout(location = 2) in vec2 light_place;
layout(location = 3) in vec2 pattern_place;
out vec4 color;
out vec4 places;
void main() {
    gl_Position = world_to_clip * position;
    color = corner_color;
    places = vec4(light_place, pattern_place);
})";

// LIGHT_MAP, PATTERN and BRIGHTEST are defined by the text that SceneryGraphics::program passes
// along. A pattern alpha of 0.5 leaves the colour as it is, since it is doubled. In perspective, 1
// / gl_FragCoord.w is the depth in front of the eye.
constexpr std::string_view fragment_shader = R"(
uniform sampler2D light, pattern;
in vec4 color;
in vec4 places;
out vec4 result;
void main() {
    vec3 shown = color.rgb;
#if LIGHT_MAP
    shown *= texture(light, places.xy).rgb * BRIGHTEST;
#endif
#if PATTERN
    shown *= texture(pattern, places.zw).a * 2.0;
#endif
    result = vec4(mix(shown, haze_color, haze(1.0 / gl_FragCoord.w)), color.a);
})";

/// Wet ground smears a lamp's mirror image into a streak that points at the viewer.
void paint_reflection(DrawContext& context, const BakedLight::Halo& halo, Color color) {
    constexpr float above_kerbs = 0.16f;
    const Vec3 level(1, 0, 1);
    const Vec3 eye = context.view.position;
    const float height = halo.position.y - halo.ground;
    const Vec3 to_eye = (eye - halo.position) * level;
    // The mirror point divides the way from lamp to eye by their heights. A lamp 3 up and an eye 2
    // up, 10 apart, give 3 / 5 of 10, so 6 from the lamp's foot; the streak is then centred at 4.8
    // and reaches 4.2 either way. The max keeps the fraction from passing 1 when the eye is below
    // the ground.
    const Vec3 offset = to_eye * (height / std::max(height + eye.y - halo.ground, height));
    const Vec3 centre = halo.position * level + offset * 0.8f + axis::up * (halo.ground + above_kerbs);
    draw_stamp(context, Stamp::soft, centre, cross(axis::up, normalized(to_eye)) * (halo.size * 0.4f),
               offset * 0.7f, color.with_alpha(color.a * 0.55f), Blend::additive);
}

/// The programs and patterns that every scenery shares.
class SceneryGraphics {
public:
    SceneryGraphics() {
        for (const Image& pattern : take_painted_patterns())
            patterns_.emplace_back(pattern, Filter::mipmap, Wrap::repeat);
    }

    // Builds each variant when it is first asked for and keeps it. The two flags form the index: a
    // light map without a pattern is 2, both together are 3.
    Program& program(bool light_map, bool pattern) {
        std::optional<Program>& made = programs_[2 * light_map + pattern];
        if (!made) {
            made.emplace(vertex_shader, fragment_shader,
                         format("#define LIGHT_MAP {:d}\n#define PATTERN {:d}\n#define BRIGHTEST {:f}\n{}",
                                light_map, pattern, brightest_light, haze_shader));
        }
        return *made;
    }

    // No texture is kept for the value 0, so pattern 1 sits at index 0. A value of 0 would wrap to
    // the largest index and make `at` throw.
    const Texture& texture(Pattern pattern) const {
        return patterns_.at(static_cast<std::size_t>(pattern) - 1);
    }

private:
    std::array<std::optional<Program>, 4> programs_;
    std::vector<Texture> patterns_;
};

// Adds up the fan of triangles around the first corner, so larger triangles weigh more when a face
// is not quite flat. Reversing the corners flips the result, and list_visible relies on that
// direction to tell front from back.
Vec3 normal_of(std::span<const Vec3> corners) {
    Vec3 sum;
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return normalized(sum);
}

/// Patterns lie level on walls and square to the world on the ground, so they run on from face to face.
Vec2 pattern_place(Vec3 position, Vec3 normal) {
    // Up to about 32 degrees from level counts as ground. On a level face the cross product below
    // would be zero and have no direction.
    if (std::abs(normal.y) > 0.85f) return {position.x, position.z};
    const Vec3 across = normalized(cross(axis::up, normal));
    // The second axis climbs the face: for a wall facing +z the place is simply {x, y}.
    return {dot(position, across), dot(position, cross(normal, across))};
}

// An unknown weather falls back to the first one instead of failing.
std::size_t weather_index(const BakedFaces& faces, std::string_view weather) {
    const auto found = std::ranges::find(faces.weathers, weather);
    return found == faces.weathers.end() ? 0 : found - faces.weathers.begin();
}

}  // namespace

// The unpacked faces last only until the other constructor returns, so nothing may keep a
// reference into them.
SceneryPainter::SceneryPainter(std::string_view name, std::string_view weather)
    : SceneryPainter(unpack<BakedFaces>(format("{}.faces", name)), name, weather) {}

// Members are initialised in the order the class declares them, and each needs the one before:
// weather_ picks the light's name, and the textures take their data out of light_, which frees it
// after the upload.
SceneryPainter::SceneryPainter(const BakedFaces& faces, std::string_view name, std::string_view weather)
    : weather_(weather_index(faces, weather)),
      light_(unpack<BakedLight>(format("{}.{}.light", name, faces.weathers.at(weather_)))),
      ground_texture_(Image::decode(std::exchange(light_.ground_jpeg, {}), 3)),
      atlas_(std::exchange(light_.atlas, {})) {
    // Colours are matched to corners by index alone.
    if (light_.colors.size() != faces.positions.size())
        throw std::runtime_error(format("the light of {} was baked for other faces", name));
    upload_vertices(faces);
    sort_into_chunks(faces);
}

void SceneryPainter::upload_vertices(const BakedFaces& faces) {
    // Taken out of light_, so the colours are freed on return and this can run only once.
    const std::vector<ColorBytes> colors = std::exchange(light_.colors, {});
    std::vector<Vertex> vertices;
    vertices.reserve(colors.size());
    // Moves on only at corners of atlas-lit faces, since the others have no entry in the list.
    auto atlas_place = faces.atlas_places.begin();
    for (const BakedFaces::Face& face : faces.faces) {
        // Until the first push below, the number of vertices is also the index of this face's
        // first corner.
        const auto corners = std::span(faces.positions).subspan(vertices.size(), face.corner_count);
        const Vec3 normal = normal_of(corners);
        for (const Vec3& position : corners) {
            // Where the corner lies in the field, from 0 to 1 and held at the border outside it.
            // In a field from x = -20 to 20, x = 10 gives 30 / 40 = 0.75, stored as 49151.
            const Vec3 in_field =
                clamp((position - faces.field.min) / faces.field.size(), 0.0f, 1.0f) * 65535.0f;
            const glm::u16vec2 light_place =
                face.light == Light::atlas ? *atlas_place++ : glm::u16vec2(in_field.x, in_field.z);
            const Vec2 pattern = face.pattern == Pattern::none
                                     ? Vec2()
                                     : pattern_place(position, normal) / pattern_size(face.pattern);
            vertices.push_back({position, colors[vertices.size()], light_place, pattern});
        }
    }
    vertices_.fill(std::as_bytes(std::span(vertices)));
    using enum VertexInput::Type;
    array_.attach(vertices_, sizeof(Vertex),
                  {{0, 3, real, offsetof(Vertex, position)},
                   {1, 4, unit_byte, offsetof(Vertex, color)},
                   {2, 2, unit_short, offsetof(Vertex, light_place)},
                   {3, 2, real, offsetof(Vertex, pattern_place)}});
}

void SceneryPainter::sort_into_chunks(const BakedFaces& faces) {
    std::map<Style, std::map<std::array<int, 3>, Chunk>> styles;
    std::uint32_t next = 0;
    for (const BakedFaces::Face& face : faces.faces) {
        // Counted before the weather test, because faces that are left out still own corners in
        // the vertex buffer.
        const std::uint32_t first = std::exchange(next, next + face.corner_count);
        // Bit n stands for weather n: for weather 2, a mask of binary 101 shifts down to 1 and the
        // face stays.
        if ((face.weathers >> weather_ & 1u) == 0) continue;
        const auto corners = std::span(faces.positions).subspan(first, face.corner_count);
        Bounds box;
        for (const Vec3& corner : corners) box.include(corner);
        const Vec3 centre = (corners[0] + corners[corners.size() / 2] + corners.back()) / 3.0f;
        // Takes the longer reach from the centre on each axis, so the sphere holds the whole box
        // even though the centre is only a rough middle.
        const float radius = length(max(box.max - centre, centre - box.min));

        // Translucent faces stay in one chunk, in the order written, for that is how they overlap.
        const float size = faces.field.contains(centre) ? chunk_size : far_chunk_size;
        // Rounding down keeps cells even across zero: with a size of 8, x = -3 goes to cell -1 and
        // x = 3 to cell 0.
        const glm::ivec3 cell(face.translucent ? Vec3() : floor(centre / size));
        Chunk& chunk = styles[{face.translucent, face.light, face.pattern}][{cell.x, cell.y, cell.z}];
        chunk.box.include(box);
        // Face packs these into 24 and 8 bits, so a first corner must stay below 16,777,216 and a
        // count below 256.
        chunk.faces.push_back({centre, radius, normal_of(corners), first, face.corner_count});
    }
    for (auto& [style, chunks] : styles) {
        Batch& batch = batches_.emplace_back(Batch{style});
        for (auto& entry : chunks) batch.chunks.push_back(std::move(entry.second));
    }
}

// A translucent style belongs to the translucent part alone, whatever its light, so no opaque pass
// draws it.
bool SceneryPainter::belongs(const Style& style, Part part) {
    if (style.translucent) return part == Part::translucent;
    switch (part) {
        case Part::ground: return style.light == Light::ground;
        case Part::atlas_lit: return style.light == Light::atlas;
        case Part::corner_lit: return style.light == Light::corners;
        case Part::translucent: return false;
    }
    return false;
}

void SceneryPainter::paint(DrawContext& context) {
    if (context.queue == Queue::blended) {
        paint_part(context, Part::translucent);
        return paint_halos(context);
    }
    // Each part is shaded while the next is listed and sent. The ground and the flat faces have the most
    // pixels and the fewest vertices, so they go first, and the many small faces lit at their corners are
    // set up while they are shaded. Listing on a thread of its own was slower: the shading keeps every
    // core busy.
    for (const Part part : {Part::ground, Part::atlas_lit, Part::corner_lit}) {
        paint_part(context, part);
        start_shading();
    }
}

void SceneryPainter::list_visible(const View& view, Part part, Listed& listed) const {
    // Clearing keeps the memory, so later frames seldom need to allocate.
    listed.indices.clear();
    listed.ranges.clear();
    std::vector<std::pair<float, const Chunk*>> chunks;
    for (const Batch& batch : batches_) {
        if (!belongs(batch.style, part)) continue;
        chunks.clear();
        for (const Chunk& chunk : batch.chunks) {
            if (view.sees(chunk.box)) chunks.emplace_back(view.depth_of(chunk.box.center()), &chunk);
        }
        // Nearest first, so that near opaque faces can hide the pixels of those behind. A
        // translucent batch has a single chunk, which leaves its order alone.
        std::ranges::sort(chunks);

        const std::size_t first_index = listed.indices.size();
        for (const auto& entry : chunks) {
            for (const Face& face : entry.second->faces) {
                // Orthographic lines of sight are parallel, so one direction serves every face.
                const Vec3 to_eye = view.orthographic ? -view.forward : view.position - face.centre;
                if (dot(face.normal, to_eye) <= 0 || !view.sees(face.centre, face.radius)) continue;
                // A centre behind the eye has a negative pixel size, so a large face that reaches
                // past the viewer is not dropped here.
                if (face.radius < smallest_face * view.pixel_size_at(face.centre)) continue;
                const std::uint32_t first = face.first;
                // A fan around the first corner: five corners from 10 give 10 11 12, 10 12 13 and
                // 10 13 14.
                for (std::uint32_t corner = first + 2; corner < first + face.count; ++corner) {
                    for (const std::uint32_t index : {first, corner - 1, corner})
                        listed.indices.push_back(index);
                }
            }
        }
        if (listed.indices.size() > first_index)
            listed.ranges.push_back({&batch, first_index, listed.indices.size() - first_index});
    }
}

void SceneryPainter::paint_part(DrawContext& context, Part part) {
    Listed& listed = parts_.at(static_cast<std::size_t>(part));
    list_visible(context.view, part, listed);
    if (listed.indices.empty()) return;
    listed.buffer.fill(std::as_bytes(std::span(listed.indices)));
    array_.attach(listed.buffer);
    SceneryGraphics& graphics = context.shared.get<SceneryGraphics>();
    for (const Listed::Range& range : listed.ranges) {
        const Style& style = range.batch->style;
        Program& program = graphics.program(style.light != Light::corners, style.pattern != Pattern::none);
        context.use(program, {.blend = style.translucent ? Blend::alpha : Blend::opaque});
        // The light sampler is not set here; GL starts a sampler at unit 0.
        program.set("pattern", 1);
        if (style.pattern != Pattern::none) graphics.texture(style.pattern).bind(1);
        (style.light == Light::atlas ? atlas_ : ground_texture_).bind();
        array_.draw_triangles(range.first, range.count);
    }
}

void SceneryPainter::paint_halos(DrawContext& context) const {
    const View& view = context.view;
    for (const BakedLight::Halo& halo : light_.halos) {
        // Nearer than its lamp, or the housing would cut it in half.
        const Vec3 centre = move_towards(halo.position, view.position, halo.size / 3);
        // Haze fades a halo instead of tinting it, since added haze colour would brighten the
        // picture. A haze of 0.2 leaves 0.55 * 0.8 = 0.44.
        const Color color = halo.color.with_alpha(0.55f * (1 - context.haze_at(centre)));
        draw_stamp(context, Stamp::soft, centre, view.right * (halo.size / 2), view.up * (halo.size / 2),
                   color, Blend::additive);
        // The streak is aimed at the eye's position, where the sight lines of an orthographic view
        // do not meet.
        if (climate().wetness > 0 && !view.orthographic)
            paint_reflection(context, halo, color.with_alpha(color.a * climate().wetness));
    }
}

}  // namespace ashfall
