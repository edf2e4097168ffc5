#pragma once

#include <compare>

#include "platform/render/draw_context.h"
#include "platform/render/scenery/baked_scenery.h"

namespace ashfall {

/// One scenery in one weather, ready to draw. Its faces are sorted into chunks by place and by the
/// way they face, so that a narrow view touches only the few that it can see.
class SceneryPainter {
public:
    SceneryPainter(std::string_view name, std::string_view weather);

    const Climate& climate() const { return light_.climate; }
    const ProbeGrid& probes() const { return light_.grid; }
    void paint(DrawContext& context) const;

private:
    /// What faces must share to be drawn together. They are drawn in this order, the ground last,
    /// as it is what the others most often hide.
    struct Style {
        bool translucent;
        BakedFaces::Light light;
        Pattern pattern;

        auto operator<=>(const Style&) const = default;
    };
    struct Chunk {
        Bounds box;
        Vec3 facing;  ///< An axis that all its faces look along, or zero.
        std::size_t first;
        std::size_t count;
    };
    struct Batch {
        Style style;
        std::vector<Chunk> chunks;
    };

    SceneryPainter(const BakedFaces& faces, std::string_view name, std::string_view weather);
    void upload_vertices(const BakedFaces& faces);
    void sort_into_chunks(const BakedFaces& faces);
    void paint_batch(DrawContext& context, const Batch& batch) const;
    void paint_halos(DrawContext& context) const;

    std::size_t weather_;
    BakedLight light_;
    Texture ground_;
    Texture atlas_;
    Buffer vertices_{Buffer::Kind::vertices};
    Buffer indices_{Buffer::Kind::indices};
    VertexArray array_;
    std::vector<Batch> batches_;
};

}  // namespace ashfall
