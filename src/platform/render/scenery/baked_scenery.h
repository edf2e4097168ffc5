#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/render/climate.h"
#include "platform/render/image.h"
#include "platform/render/model/model_data.h"

// What the build bakes from "scenery/NAME.scenery", in three kinds of file so that a game which
// never draws reads only the solids.

namespace ashfall {

/// Stored light is the square root of the linear value over this, which leaves room for glare.
inline constexpr float brightest_light = 2;

/// "NAME.solids": what there is to collide with.
struct BakedSolids {
    template <class Archive>
    void fields(Archive& archive) {
        archive.count(layers);
        for (ModelData::Solid& solid : layers) archive(solid.layer, solid.positions, solid.indices);
    }

    std::vector<ModelData::Solid> layers;
};

/// "NAME.faces": the polygons, which all weathers share.
struct BakedFaces {
    /// Where a face's light is kept.
    enum class Light : std::uint8_t { corners, atlas, ground };

    struct Face {
        std::uint8_t corner_count;
        Light light;
        Pattern pattern;
        bool translucent;
        std::uint8_t weathers;  ///< A bit for each weather that shows it.
    };

    template <class Archive>
    void fields(Archive& archive) {
        archive.count(weathers);
        for (std::string& name : weathers) archive(name);
        archive(field, faces, positions, atlas_places);
    }

    std::vector<std::string> weathers;
    Bounds field;  ///< The part of the map that the ground light and the probes cover.
    std::vector<Face> faces;
    std::vector<Vec3> positions;             ///< Of every face's corners in turn.
    std::vector<glm::u16vec2> atlas_places;  ///< Likewise, but only of the faces lit by the atlas.
};

/// The light at a lattice of points over the field, for whatever moves through it.
struct ProbeGrid {
    using Stored = std::array<std::uint8_t, 7>;

    static Stored store(const Probe& probe);
    /// Between the nearest points; outside the box, as at its edge.
    Probe at(Vec3 place) const;

    Bounds box;
    glm::ivec3 counts{};
    std::vector<Stored> probes;  ///< Along x, then z, then y.
};

/// "NAME.WEATHER.light": the colours of one weather.
struct BakedLight {
    struct Halo {
        Vec3 position;
        float size;
        Color color;
        float ground;  ///< The height of the ground below it.
    };

    template <class Archive>
    void fields(Archive& archive) {
        archive(climate, colors, ground_jpeg, atlas, grid.box, grid.counts, grid.probes, halos);
    }

    Climate climate;
    std::vector<ColorBytes> colors;  ///< Of every corner; already lit where the light is kept there.
    std::string ground_jpeg;         ///< The field from above, x to the right and z downwards.
    Image atlas;
    ProbeGrid grid;
    std::vector<Halo> halos;
};

/// The bytes of the file for one of the three records.
template <class Record>
std::string pack(Record& record);

/// Reads the asset "scenery/FILE". Throws when it is missing or damaged.
template <class Record>
Record unpack(std::string_view file);

}  // namespace ashfall
