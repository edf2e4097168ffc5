#pragma once

#include <compare>

#include "platform/render/draw_context.h"
#include "platform/render/scenery/baked_scenery.h"

namespace ashfall {

/// One scenery in one weather, ready to draw. In software a triangle costs far more to reject than
/// to test, so each frame lists just the faces in view and turned to the camera, chunk by chunk.
class SceneryPainter {
public:
    SceneryPainter(std::string_view name, std::string_view weather);

    const Climate& climate() const { return light_.climate; }
    const ProbeGrid& probes() const { return light_.grid; }
    void paint(DrawContext& context);

private:
    /// What faces must share to be drawn together.
    struct Style {
        bool translucent;
        BakedFaces::Light light;
        Pattern pattern;

        auto operator<=>(const Style&) const = default;
    };
    struct Face {
        Vec3 centre;
        float radius;
        Vec3 normal;
        std::uint32_t first : 24;
        std::uint32_t count : 8;
    };
    struct Chunk {
        Bounds box;
        std::vector<Face> faces;
    };
    struct Batch {
        Style style;
        std::vector<Chunk> chunks;
    };

    SceneryPainter(const BakedFaces& faces, std::string_view name, std::string_view weather);
    void upload_vertices(const BakedFaces& faces);
    void sort_into_chunks(const BakedFaces& faces);
    void list_visible(const View& view, const Batch& batch);
    void paint_batch(DrawContext& context, const Batch& batch);
    void paint_halos(DrawContext& context) const;

    std::size_t weather_;
    BakedLight light_;
    Texture ground_;
    Texture atlas_;
    Buffer vertices_{Buffer::Kind::vertices};
    Buffer indices_{Buffer::Kind::streamed_indices};
    VertexArray array_;
    std::vector<Batch> batches_;
    std::vector<std::uint32_t> visible_;
};

}  // namespace ashfall
