#pragma once

#include "lighting.h"
#include "platform/render/scenery/baked_scenery.h"

namespace ashfall {

/// One picture that holds a patch of light for every face too large to be lit by its corners.
class Atlas {
public:
    explicit Atlas(const Bounds& field) : field_(field) {}

    /// Gives the face a patch, unless it is too small, or too far from the field, to need one.
    bool add(std::span<const ModelData::Corner> corners);

    /// Packs the patches, and gives the place of each corner of the faces added.
    std::vector<glm::u16vec2> lay_out();
    void bake(const Lighting& lighting, std::span<BakedLight> weathers) const;

private:
    struct Patch {
        std::span<const ModelData::Corner> corners;
        Mat3 axes;   ///< Across, up and out of the face.
        Bounds box;  ///< Around the face, in those axes.
        glm::ivec2 size;
        glm::ivec2 place;
    };

    Bounds field_;
    std::vector<Patch> patches_;
    glm::ivec2 size_{1024, 1};
};

}  // namespace ashfall
