#pragma once

#include "lighting.h"
#include "platform/render/scenery/baked_scenery.h"

namespace ashfall {

/// The field as seen from straight above. Every face of the ground, down to a road marking or a
/// scrap of paper, takes its light from this one picture, so shadows run across them unbroken.
class Ground {
public:
    explicit Ground(const ScenerySource& source);

    bool covers(const ModelData::Face& face) const;
    /// A translucent face of the ground is not drawn: it tints the picture instead.
    bool is_stain(const ModelData::Face& face) const;
    float height_at(Vec3 place) const;

    /// Fills in each weather's ground picture and probes.
    void bake(const Lighting& lighting, std::span<BakedLight> weathers) const;

private:
    Vec2 texel_at(Vec3 place) const;
    Spot spot_at(Vec2 texel) const;
    std::size_t index_at(Vec2 texel) const;
    /// Calls `visit` for each texel under the face, with the three corners around it and their weights.
    template <class Visit>
    void rasterise(const ModelData::Face& face, const Visit& visit) const;
    void lay(const ModelData::Face& face);
    void stain(const ModelData::Face& face);
    Vec3 soft_tint(Vec2 texel) const;
    void bake_pictures(const Lighting& lighting, std::span<BakedLight> weathers) const;
    void bake_probes(const Lighting& lighting, std::span<BakedLight> weathers) const;

    const ScenerySource& source_;
    glm::ivec2 size_;
    std::vector<float> heights_;
    std::vector<Vec3> normals_;
    std::vector<Vec3> tints_;
    std::vector<Vec3> albedos_;
};

/// Writes linear light as the three bytes of a texel.
void store_light(Vec3 light, std::uint8_t* texel);

}  // namespace ashfall
