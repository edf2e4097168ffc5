#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/render/patterns.h"

namespace ashfall {

/// A colour and its finish. An alpha below 1 makes glass.
struct Paint {
    Color color{0.7f, 0.7f, 0.7f, 1};
    float glow = 0;   ///< 1 shines by itself, whatever the light.
    float sheen = 0;  ///< 1 glints like polished metal.
    float vary = 0;   ///< How much the brightness differs from face to face.
    Pattern pattern = Pattern::none;
};

/// The bones that carry a point.
struct Skin {
    std::uint8_t bone = 0;
    std::uint8_t other = 0;
    float share = 0;  ///< How far the point follows the other bone.
};

/// A model as built from its file: painted faces, bones and lamps, all in the model's own space.
/// It needs no graphics context; drawing, colliding and light baking all start from it.
struct ModelData {
    /// Three rows a bone must fit the 256 uniform vectors of the weakest devices.
    static constexpr std::size_t most_bones = 64;
    /// One bit for each entry of `looks`.
    using LookSet = std::uint32_t;
    static constexpr std::size_t most_looks = 32;

    struct Bone {
        std::string name;
        int parent = 0;
        Mat4 rest;
        Mat4 inverse_rest;
        Bounds bounds;  ///< Around all that it moves.
    };
    struct Corner {
        Vec3 position;
        Vec3 normal;
        Skin skin;
        float fade = 0;  ///< How far along its surface's gradient it lies.
    };
    /// What a run of faces has in common.
    struct Surface {
        std::vector<Paint> paints;  ///< One for each look.
        std::vector<Paint> fades;   ///< The far end of the gradient, for each look; empty without one.
        LookSet looks = 0;
        bool ground = false;  ///< Lit by the scenery's ground map.
        bool shadow = true;   ///< Stands in the way of baked light.
    };
    /// A convex polygon.
    struct Face {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        std::uint32_t surface = 0;
        float chance = 0;  ///< From -1 to 1: where it lies within its paint's variation.
    };
    struct Lamp {
        Vec3 position;
        Vec3 direction;
        Color color;
        float range = 0;
        float strength = 0;
        float cone = 0;  ///< Cosine of the widest angle that it lights.
        float halo = 0;  ///< Width of the glare around it.
        LookSet looks = 0;
    };
    /// Triangles to collide with, three indices each. Bevels and small details are left out.
    struct Solid {
        int layer = 0;
        std::vector<Vec3> positions;
        std::vector<int> indices;
    };

    std::optional<int> find_look(std::string_view name) const;
    std::span<const Corner> corners_of(const Face& face) const {
        return std::span(corners).subspan(face.first, face.count);
    }
    bool shows(const Face& face, int look) const { return (surfaces[face.surface].looks >> look & 1U) != 0; }
    /// The paint at one corner, with its gradient and variation applied.
    Paint paint_at(const Face& face, const Corner& corner, int look) const;
    std::size_t triangle_count(int look) const;

    std::vector<std::string> looks;  ///< The first is the unnamed, plain one.
    std::vector<Bone> bones;  ///< The first stands for the model's own object; parents come before children.
    std::vector<Corner> corners;
    std::vector<Face> faces;
    std::vector<Surface> surfaces;
    std::vector<Lamp> lamps;
    std::vector<Solid> solids;  ///< One for each layer in use.
    Bounds bounds;
    bool has_glass = false;
};

}  // namespace ashfall
