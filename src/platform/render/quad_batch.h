#pragma once

#include <array>

#include "platform/render/climate.h"
#include "platform/render/gl.h"

namespace ashfall {

/// Gathers textured quads (sprites, letters, particles) and draws each run of like ones at once.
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

    void begin(const Mat4& world_to_clip) { world_to_clip_ = world_to_clip; }
    /// The texture must last until the camera has finished, and is read only then.
    void add(const Texture& texture, const Quad& quad, Blend blend = Blend::alpha,
             DepthTest depth = DepthTest::in_front);
    /// The colours of these two are premultiplied.
    void add_plain(const Quad& quad, DepthTest depth);
    void add_distance_field(const Texture& field, const Quad& quad, DepthTest depth);
    void flush();

private:
    void add(Program& program, const Texture* texture, const Quad& quad, Blend blend, DepthTest depth);

    Program picture_program_;
    Program plain_program_;
    Program field_program_;
    Buffer vertices_{Buffer::Kind::streamed_vertices};
    Buffer indices_;
    VertexArray array_;
    Mat4 world_to_clip_;
    std::vector<Quad> waiting_;
    Program* program_ = nullptr;
    const Texture* texture_ = nullptr;
    DrawState state_;
};

}  // namespace ashfall
