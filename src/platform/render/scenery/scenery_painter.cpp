#include "platform/render/scenery/scenery_painter.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/render/stamps.h"

namespace ashfall {
namespace {

using Light = BakedFaces::Light;

constexpr float chunk_size = 10;
constexpr float far_chunk_size = 40;

struct Vertex {
    Vec3 position;
    ColorBytes color;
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

/// The programs and patterns that every scenery shares.
class SceneryGraphics {
public:
    Program& program(bool light_map, bool pattern) {
        std::optional<Program>& made = programs_[2 * light_map + pattern];
        if (!made) {
            made.emplace(vertex_shader, fragment_shader,
                         format("#define LIGHT_MAP {:d}\n#define PATTERN {:d}\n#define BRIGHTEST {:f}\n{}",
                                light_map, pattern, brightest_light, haze_shader));
        }
        return *made;
    }

    const Texture& texture(Pattern pattern) {
        std::optional<Texture>& made = patterns_.at(static_cast<std::size_t>(pattern));
        if (!made) made.emplace(paint_pattern(pattern), Filter::mipmap, Wrap::repeat);
        return *made;
    }

private:
    std::array<std::optional<Program>, 4> programs_;
    std::array<std::optional<Texture>, pattern_names.size()> patterns_;
};

Vec3 normal_of(std::span<const Vec3> corners) {
    Vec3 sum;
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return normalized(sum);
}

/// Patterns lie level on walls and square to the world on the ground, so they run on from face to face.
Vec2 pattern_place(Vec3 position, Vec3 normal) {
    if (std::abs(normal.y) > 0.85f) return {position.x, position.z};
    const Vec3 across = normalized(cross(axis::up, normal));
    return {dot(position, across), dot(position, cross(normal, across))};
}

std::size_t weather_index(const BakedFaces& faces, std::string_view weather) {
    const auto found = std::ranges::find(faces.weathers, weather);
    return found == faces.weathers.end() ? 0 : found - faces.weathers.begin();
}

}  // namespace

SceneryPainter::SceneryPainter(std::string_view name, std::string_view weather)
    : SceneryPainter(unpack<BakedFaces>(format("{}.faces", name)), name, weather) {}

SceneryPainter::SceneryPainter(const BakedFaces& faces, std::string_view name, std::string_view weather)
    : weather_(weather_index(faces, weather)),
      light_(unpack<BakedLight>(format("{}.{}.light", name, faces.weathers.at(weather_)))),
      ground_(Image::decode(std::exchange(light_.ground_jpeg, {}), 3)),
      atlas_(std::exchange(light_.atlas, {})) {
    if (light_.colors.size() != faces.positions.size())
        throw std::runtime_error(format("the light of {} was baked for other faces", name));
    upload_vertices(faces);
    sort_into_chunks(faces);
}

void SceneryPainter::upload_vertices(const BakedFaces& faces) {
    const std::vector<ColorBytes> colors = std::exchange(light_.colors, {});
    std::vector<Vertex> vertices;
    vertices.reserve(colors.size());
    auto atlas_place = faces.atlas_places.begin();
    for (const BakedFaces::Face& face : faces.faces) {
        const auto corners = std::span(faces.positions).subspan(vertices.size(), face.corner_count);
        const Vec3 normal = normal_of(corners);
        for (const Vec3& position : corners) {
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
    struct Gathered {
        Bounds box;
        std::vector<std::uint32_t> indices;
    };
    std::map<Style, std::map<std::array<int, 6>, Gathered>> styles;
    std::uint32_t next = 0;
    for (const BakedFaces::Face& face : faces.faces) {
        const std::uint32_t first = std::exchange(next, next + face.corner_count);
        if ((face.weathers >> weather_ & 1u) == 0) continue;
        const auto corners = std::span(faces.positions).subspan(first, face.corner_count);
        const Vec3 middle = (corners[0] + corners[2]) / 2.0f;
        const glm::ivec3 cell(floor(middle / (faces.field.contains(middle) ? chunk_size : far_chunk_size)));
        const glm::ivec3 facing(normal_of(corners) * 1.0001f);
        // Translucent faces stay in one chunk, in the order written, for that is how they overlap.
        const auto key = face.translucent ? std::array<int, 6>{}
                                          : std::array{facing.x, facing.y, facing.z, cell.z, cell.x, cell.y};
        Gathered& gathered = styles[{face.translucent, face.light, face.pattern}][key];
        for (const Vec3& corner : corners) gathered.box.include(corner);
        for (std::uint32_t i = 2; i < face.corner_count; ++i)
            gathered.indices.insert(gathered.indices.end(), {first, first + i - 1, first + i});
    }

    std::vector<std::uint32_t> indices;
    for (const auto& [style, chunks] : styles) {
        Batch& batch = batches_.emplace_back(Batch{style});
        for (const auto& [key, gathered] : chunks) {
            batch.chunks.push_back(
                {gathered.box, Vec3(key[0], key[1], key[2]), indices.size(), gathered.indices.size()});
            indices.insert(indices.end(), gathered.indices.begin(), gathered.indices.end());
        }
    }
    indices_.fill(std::as_bytes(std::span(indices)));
    array_.attach(indices_);
}

void SceneryPainter::paint(DrawContext& context) const {
    const bool blended = context.queue == Queue::blended;
    for (const Batch& batch : batches_) {
        if (batch.style.translucent == blended) paint_batch(context, batch);
    }
    if (blended) paint_halos(context);
}

void SceneryPainter::paint_batch(DrawContext& context, const Batch& batch) const {
    const View& view = context.view;
    std::vector<std::pair<float, const Chunk*>> visible;
    for (const Chunk& chunk : batch.chunks) {
        const Vec3 rear = chunk.box.center() - chunk.facing * chunk.box.size() / 2.0f;
        const bool turned_away =
            dot(chunk.facing, view.orthographic ? -view.forward : view.position - rear) < 0;
        if (!turned_away && view.sees(chunk.box))
            visible.emplace_back(view.depth_of(chunk.box.center()), &chunk);
    }
    if (visible.empty()) return;
    std::ranges::sort(visible);

    const Style& style = batch.style;
    SceneryGraphics& graphics = context.shared.get<SceneryGraphics>();
    Program& program = graphics.program(style.light != Light::corners, style.pattern != Pattern::none);
    context.use(program, {.blend = style.translucent ? Blend::alpha : Blend::opaque});
    program.set("pattern", 1);
    if (style.pattern != Pattern::none) graphics.texture(style.pattern).bind(1);
    (style.light == Light::atlas ? atlas_ : ground_).bind();
    for (const auto& entry : visible) array_.draw_triangles(entry.second->first, entry.second->count);
}

void SceneryPainter::paint_halos(DrawContext& context) const {
    const View& view = context.view;
    for (const BakedLight::Halo& halo : light_.halos) {
        // Nearer than its lamp, or the housing would cut it in half.
        const Vec3 centre = move_towards(halo.position, view.position, halo.size / 3);
        const Color color = halo.color.with_alpha(0.55f * (1 - context.haze_at(centre)));
        draw_stamp(context, Stamp::soft, centre, view.right * (halo.size / 2), view.up * (halo.size / 2),
                   color, Blend::additive);
    }
}

}  // namespace ashfall
