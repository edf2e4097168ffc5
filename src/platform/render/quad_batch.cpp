/*
 * Collects quads and draws them in as few calls as it can without changing what covers what. Quads
 * that share a program, a texture and a state gather in a run; `add` may put a quad into an
 * earlier run when it overlaps nothing in the runs after it. `flush` uploads all runs in order and
 * draws each with one call. Quads wait until the batch fills up, `begin` sets a new matrix or the
 * caller flushes, so the textures they point to must live until then.
 */
#include "platform/render/quad_batch.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace ashfall {
namespace {

// The index buffer is built once for this many quads, so `add` has to flush before going past it.
constexpr std::uint32_t most_quads = 4096;

// `edge` is flat and comes from a single corner of each triangle, so all four corners of a quad
// should carry the same value.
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
        // Both triangles share the diagonal from corner 0 to corner 2, so corners must go round
        // the quad in order.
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
    // The numbers and sizes here must match the `layout` lines of the vertex shader.
    array_.attach(vertices_, sizeof(Vertex),
                  {{0, 3, real, offsetof(Vertex, position)},
                   {1, 2, real, offsetof(Vertex, uv)},
                   {2, 4, unit_byte, offsetof(Vertex, color)},
                   {3, 2, real, offsetof(Vertex, edge)}});
    array_.attach(indices_);
}

void QuadBatch::begin(const Mat4& world_to_clip) {
    // Waiting quads were placed and measured with the old matrix, so they must be drawn before it
    // changes.
    flush();
    world_to_clip_ = world_to_clip;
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
    if (waiting_ == most_quads) flush();
    const DrawState state{.blend = blend, .depth = depth, .two_sided = true};
    const auto is_like = [&](const Run& run) {
        return run.program == &program && run.texture == texture && run.state == state;
    };
    // Looking further back than this costs more than the draws it could save.
    constexpr std::size_t runs_searched = 16;
    std::optional<ScreenBox> box;
    // Walks back from the newest run. Joining an older run draws the quad before all runs after
    // it, which is right only if it overlaps none of them. So for text, picture, text, the last
    // quad joins the first run when it misses the picture, and otherwise opens a third.
    for (std::size_t i = open_runs_; i-- > 0 && open_runs_ - i <= runs_searched;) {
        Run& run = runs_[i];
        if (is_like(run)) {
            run.quads.push_back(quad);
            ++waiting_;
            return;
        }
        // Boxes are worked out only once the newest run fails to match, which spares a plain
        // sequence of like quads the projection.
        if (!box) box = box_of(quad);
        measure(run);
        if (run.overlaps(*box)) break;
    }
    // Runs past `open_runs_` are left from earlier flushes and reused with the memory of their
    // vectors, so every member has to be reset below.
    if (open_runs_ == runs_.size()) runs_.emplace_back();
    Run& run = runs_[open_runs_++];
    run.program = &program;
    run.texture = texture;
    run.state = state;
    run.quads.assign(1, quad);
    run.boxes.clear();
    run.covered = {};
    ++waiting_;
}

QuadBatch::ScreenBox QuadBatch::box_of(const Quad& quad) const {
    ScreenBox box;
    for (const Vertex& corner : quad) {
        const Vec4 clip = world_to_clip_ * Vec4(corner.position, 1);
        // A corner behind the eye projects nowhere useful: the quad might cover anything.
        constexpr float least_w = 1e-6f;
        // This box overlaps every other, which makes `add` keep the drawing order.
        if (clip.w < least_w)
            return {Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};
        const Vec2 point = Vec2(clip) / clip.w;
        box.include({point, point});
    }
    return box;
}

void QuadBatch::measure(Run& run) const {
    // Picks up where the last call stopped, since quads may have joined the run unmeasured.
    // `boxes` stays in step with `quads`.
    for (std::size_t i = run.boxes.size(); i < run.quads.size(); ++i) {
        run.boxes.push_back(box_of(run.quads[i]));
        run.covered.include(run.boxes.back());
    }
}

bool QuadBatch::Run::overlaps(const ScreenBox& box) const {
    // Past so many quads, the whole run's box is answer enough.
    constexpr std::size_t quads_tested = 64;
    if (!covered.overlaps(box)) return false;
    // A wrong yes costs at most one more draw call; a wrong no would change which quad lies on
    // top.
    return boxes.size() > quads_tested ||
           std::ranges::any_of(boxes, [&](const ScreenBox& mine) { return mine.overlaps(box); });
}

void QuadBatch::flush() {
    if (waiting_ == 0) return;
    staged_.clear();
    for (std::size_t i = 0; i < open_runs_; ++i)
        staged_.insert(staged_.end(), runs_[i].quads.begin(), runs_[i].quads.end());
    vertices_.fill(std::as_bytes(std::span(staged_)));
    std::size_t first = 0;
    const Program* in_use = nullptr;
    for (std::size_t i = 0; i < open_runs_; ++i) {
        const Run& run = runs_[i];
        run.state.apply();
        // `in_use` starts empty at each flush, so the first run always sets the current matrix.
        // Later runs set it only when the program changes.
        if (run.program != std::exchange(in_use, run.program)) {
            run.program->use();
            run.program->set("world_to_clip", world_to_clip_);
        }
        if (run.texture) run.texture->bind();
        // Six indices to a quad: runs of 3 and 2 quads draw indices 0 to 17 and 18 to 29.
        array_.draw_triangles(6 * first, 6 * run.quads.size());
        first += run.quads.size();
        ++draws_;
    }
    open_runs_ = 0;
    waiting_ = 0;
}

}  // namespace ashfall
