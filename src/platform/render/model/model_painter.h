#pragma once

#include <map>

#include "platform/render/draw_context.h"
#include "platform/render/material.h"
#include "platform/render/model/model_data.h"

namespace ashfall {

/// Draws models, and keeps their buffers. All lighting is worked out for each vertex, which
/// suits flat facets and leaves next to nothing to do for each pixel.
class ModelPainter {
public:
    struct Subject {
        std::shared_ptr<const ModelData> data;
        std::vector<Mat4> pose;
        Vec3 centre;  ///< Where its light is taken from.
        int look;
        int second_look;
        float fade;
    };
    enum class Faces { solid, glass, all };

    ModelPainter();

    void paint(DrawContext& context, const Subject& subject, const Material& material, Faces faces,
               DepthTest depth = DepthTest::in_front);

private:
    /// The colours of one look, and its triangles: the solid ones, then those of glass.
    struct LookBuffers {
        LookBuffers(const ModelData& data, int look);

        Buffer paints{Buffer::Kind::vertices};
        Buffer indices{Buffer::Kind::indices};
        std::size_t solid_count = 0;
        std::size_t count = 0;
    };
    struct ModelBuffers {
        explicit ModelBuffers(const ModelData& data);

        Buffer vertices{Buffer::Kind::vertices};
        VertexArray array;
        std::map<int, LookBuffers> looks;
    };

    Program rigid_;
    Program skinned_;
    std::map<std::shared_ptr<const ModelData>, ModelBuffers> buffers_;
};

}  // namespace ashfall
