#pragma once

#include <array>
#include <limits>
#include <utility>
#include <vector>

#include "platform/render/climate.h"
#include "platform/render/gl.h"

namespace ashfall {

/// Gathers textured quads (sprites, letters, particles) and draws all the like ones that it can at once.
/// A quad may join an earlier run of like ones when it covers none of the pixels of the quads added
/// since, so that it is still drawn after everything beneath it: the icons and the labels of a row of
/// buttons each take one draw rather than one a button.
class QuadBatch {
public:
    struct Vertex {
        Vec3 position;  ///< In the world.
        Vec2 uv;
        ColorBytes color;  ///< Multiplies the texture.
        Vec2 edge;         ///< For a distance field: the value where ink begins, and how steeply.
    };
    /// The corners in turn around the quad, in either direction.
    using Quad = std::array<Vertex, 4>;

    QuadBatch();

    void begin(const Mat4& world_to_clip);
    /// The texture must last until the camera has finished, and is read only then.
    void add(const Texture& texture, const Quad& quad, Blend blend = Blend::alpha,
             DepthTest depth = DepthTest::in_front);
    /// The colours of these two are premultiplied.
    void add_plain(const Quad& quad, DepthTest depth);
    void add_distance_field(const Texture& field, const Quad& quad, DepthTest depth);
    void flush();

    /// How many draws the quads have taken since the last call.
    int take_draw_count() { return std::exchange(draws_, 0); }

private:
    /// What it covers of the screen, from -1 to 1 on each axis.
    struct ScreenBox {
        Vec2 min{std::numeric_limits<float>::max()};
        Vec2 max{std::numeric_limits<float>::lowest()};

        bool overlaps(const ScreenBox& other) const {
            return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
        }
        void include(const ScreenBox& other) {
            min = glm::min(min, other.min);
            max = glm::max(max, other.max);
        }
    };

    /// Quads that one draw can show, in the order in which they came.
    struct Run {
        Program* program = nullptr;
        const Texture* texture = nullptr;
        DrawState state;
        std::vector<Quad> quads;
        std::vector<ScreenBox> boxes;  ///< Of the first quads, worked out when a later quad asks.
        ScreenBox covered;             ///< By those.

        bool overlaps(const ScreenBox& box) const;
    };

    void add(Program& program, const Texture* texture, const Quad& quad, Blend blend, DepthTest depth);
    ScreenBox box_of(const Quad& quad) const;
    void measure(Run& run) const;

    Program picture_program_;
    Program plain_program_;
    Program field_program_;
    Buffer vertices_{Buffer::Kind::streamed_vertices};
    Buffer indices_;
    VertexArray array_;
    Mat4 world_to_clip_;
    std::vector<Run> runs_;  ///< Only the first `open_runs_` are in use; the rest keep their memory.
    std::size_t open_runs_ = 0;
    std::size_t waiting_ = 0;  ///< Quads in all the open runs.
    std::vector<Quad> staged_;
    int draws_ = 0;
};

}  // namespace ashfall
