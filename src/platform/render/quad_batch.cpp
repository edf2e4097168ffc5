#include "platform/render/quad_batch.h"

namespace ashfall {
namespace {

constexpr std::uint32_t most_quads = 4096;

constexpr std::string_view vertex_shader = R"(
uniform mat4 world_to_clip;
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 corner_uv;
layout(location = 2) in vec4 corner_color;
layout(location = 3) in vec2 corner_edge;
flat out vec2 edge;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = world_to_clip * position;
    edge = corner_edge;
    uv = corner_uv;
    color = corner_color;
})";

constexpr std::string_view fragment_shader = R"(
uniform sampler2D picture;
flat in vec2 edge;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
#if defined(PLAIN)
    result = color;
#elif defined(FIELD)
    result = clamp((texture(picture, uv).a - edge.x) * edge.y, 0.0, 1.0) * color;
#else
    result = texture(picture, uv) * color;
#endif
})";

std::vector<std::uint32_t> quad_indices() {
    std::vector<std::uint32_t> indices;
    for (std::uint32_t first = 0; first < 4 * most_quads; first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return indices;
}

}  // namespace

QuadBatch::QuadBatch()
    : picture_program_(vertex_shader, fragment_shader),
      plain_program_(vertex_shader, fragment_shader, "#define PLAIN"),
      field_program_(vertex_shader, fragment_shader, "#define FIELD"),
      indices_(Buffer::Kind::indices, quad_indices()) {
    using enum VertexInput::Type;
    array_.attach(vertices_, sizeof(Vertex),
                  {{0, 3, real, offsetof(Vertex, position)},
                   {1, 2, real, offsetof(Vertex, uv)},
                   {2, 4, unit_byte, offsetof(Vertex, color)},
                   {3, 2, real, offsetof(Vertex, edge)}});
    array_.attach(indices_);
}

void QuadBatch::add(const Texture& texture, const Quad& quad, Blend blend, DepthTest depth) {
    add(picture_program_, &texture, quad, blend, depth);
}

void QuadBatch::add_plain(const Quad& quad, DepthTest depth) {
    add(plain_program_, nullptr, quad, Blend::premultiplied, depth);
}

void QuadBatch::add_distance_field(const Texture& field, const Quad& quad, DepthTest depth) {
    add(field_program_, &field, quad, Blend::premultiplied, depth);
}

void QuadBatch::add(Program& program, const Texture* texture, const Quad& quad, Blend blend,
                    DepthTest depth) {
    const DrawState state{.blend = blend, .depth = depth, .two_sided = true};
    if (&program != program_ || texture != texture_ || state != state_ || waiting_.size() == most_quads)
        flush();
    program_ = &program;
    texture_ = texture;
    state_ = state;
    waiting_.push_back(quad);
}

void QuadBatch::flush() {
    if (waiting_.empty()) return;
    state_.apply();
    program_->use();
    program_->set("world_to_clip", world_to_clip_);
    if (texture_) texture_->bind();
    vertices_.fill(std::as_bytes(std::span(waiting_)));
    array_.draw_triangles(0, 6 * waiting_.size());
    waiting_.clear();
}

}  // namespace ashfall
