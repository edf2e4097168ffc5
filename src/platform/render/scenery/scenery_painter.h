#pragma once

#include <array>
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

    /// The faces of some of the batches that are in view, and where each batch's lie among them.
    struct Listed {
        struct Range {
            const Batch* batch;
            std::size_t first;
            std::size_t count;
        };
        std::vector<std::uint32_t> indices;
        std::vector<Range> ranges;
        Buffer buffer{Buffer::Kind::streamed_indices};
    };

    SceneryPainter(const BakedFaces& faces, std::string_view name, std::string_view weather);
    void upload_vertices(const BakedFaces& faces);
    void sort_into_chunks(const BakedFaces& faces);
    /// The faces that are drawn together, in this order: the ground, the flat faces lit from the atlas,
    /// the rounded and glowing ones lit at their corners, and the translucent ones.
    enum class Part { ground, atlas_lit, corner_lit, translucent };

    static bool belongs(const Style& style, Part part);
    void list_visible(const View& view, Part part, Listed& listed) const;
    void paint_part(DrawContext& context, Part part);
    void paint_halos(DrawContext& context) const;

    std::size_t weather_;
    BakedLight light_;
    Texture ground_texture_;
    Texture atlas_;
    Buffer vertices_{Buffer::Kind::vertices};
    VertexArray array_;
    std::vector<Batch> batches_;
    /// Each part has an index buffer of its own, so that filling one never waits for the drawing of another.
    std::array<Listed, 4> parts_;
};

}  // namespace ashfall
