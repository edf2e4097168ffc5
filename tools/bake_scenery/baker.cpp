/*
 * Turns a scenery source into named files of solids, faces and light. Each face is first dropped
 * or assigned to the ground picture, the atlas or its own corners; then the pictures are baked and
 * the corner colors filled in for every weather. Three pairs run in step by index: weather names
 * with lights_, kept_ with faces_.faces, and faces_.positions with each weather's colors.
 */
#include "baker.h"

#include "atlas.h"
#include "ground.h"
#include "parallel.h"

namespace ashfall {
namespace {

using Light = BakedFaces::Light;

/// Decides how each face is lit, and then lights it in every weather.
class Baker {
public:
    explicit Baker(const ScenerySource& source)
        : source_(source), model_(source.model), ground_(source), atlas_(source.field), lighting_(source) {
        faces_.field = source.field;
        for (const ScenerySource::Weather& weather : source.weathers) {
            faces_.weathers.push_back(weather.name);
            lights_.push_back({.climate = weather.climate, .halos = halos(weather.look)});
        }
    }

    // All faces must be added before the atlas is laid out, and it must be laid out before it is
    // baked. The colors get their full length before the parallel pass, where each face writes
    // only its own range and nothing may be reallocated.
    std::map<std::string, std::string> bake() {
        for (const ModelData::Face& face : model_.faces) add(face);
        faces_.atlas_places = atlas_.lay_out();
        ground_.bake(lighting_, lights_);
        atlas_.bake(lighting_, lights_);
        for (BakedLight& light : lights_) light.colors.resize(faces_.positions.size());
        in_parallel(kept_.size(), [&](std::size_t index) { color_corners(index); });

        BakedSolids solids{model_.solids};
        std::map<std::string, std::string> files{{"solids", pack(solids)}, {"faces", pack(faces_)}};
        for (std::size_t i = 0; i < lights_.size(); ++i)
            files[faces_.weathers[i] + ".light"] = pack(lights_[i]);
        return files;
    }

private:
    // Leads from a baked face back to its model face, and to where its corners begin in the
    // positions and colors.
    struct Kept {
        const ModelData::Face* face;
        std::size_t first_corner;
    };

    std::vector<BakedLight::Halo> halos(int look) const {
        std::vector<BakedLight::Halo> shining;
        for (const ModelData::Lamp& lamp : model_.lamps) {
            // looks is a set of bits, one per look: a lamp with binary 101 shines in looks 0 and
            // 2.
            if (lamp.halo > 0 && (lamp.looks >> look & 1u) != 0)
                shining.push_back({lamp.position, lamp.halo, lamp.color, ground_.height_at(lamp.position)});
        }
        return shining;
    }

    // Finds faces that point down and lie less than 0.5 above the ground, too low for an eye to
    // get beneath them.
    bool is_underside(std::span<const ModelData::Corner> corners) const {
        constexpr float lowest_eye = 0.5f;
        const Vec3 centre = centre_of(corners);
        return flat_normal(corners).y < -0.7f && centre.y < ground_.height_at(centre) + lowest_eye;
    }

    void add(const ModelData::Face& face) {
        const auto corners = model_.corners_of(face);
        BakedFaces::Face baked{.corner_count =
                                   static_cast<std::uint8_t>(std::min<std::size_t>(corners.size(), 255))};
        bool glows = false;
        for (std::size_t weather = 0; weather < lights_.size(); ++weather) {
            const int look = source_.weathers[weather].look;
            if (!model_.shows(face, look)) continue;
            // One bit per weather, so a face seen in weathers 0 and 2 holds 5. A face that ends
            // with 0 is never seen and is dropped below.
            baked.weathers |= 1u << weather;
            for (const ModelData::Corner& corner : corners) {
                const Paint paint = model_.paint_at(face, corner, look);
                baked.pattern = paint.pattern;
                baked.translucent |= paint.color.a < 1;
                glows |= paint.glow > 0;
            }
        }
        // Stains are left out because the ground has already multiplied them into its tints.
        if (baked.weathers == 0 || is_underside(corners) || ground_.is_stain(face)) return;

        const bool is_rounded =
            corners[0].normal != corners[1].normal || corners[0].normal != corners[2].normal;
        // The order counts: atlas_.add() stores a patch as it answers, so it must be asked last,
        // when all other conditions hold. Glowing faces skip both pictures, since glow is mixed in
        // only where light is worked out by corner.
        if (!glows && ground_.covers(face)) {
            baked.light = Light::ground;
        } else if (!glows && !is_rounded && !baked.translucent &&
                   atlas_.add(corners.first(baked.corner_count))) {
            baked.light = Light::atlas;
        }
        // Has to come before the positions are appended, while their count is still the index of
        // this face's first corner.
        kept_.push_back({&face, faces_.positions.size()});
        faces_.faces.push_back(baked);
        for (const ModelData::Corner& corner : corners.first(baked.corner_count))
            faces_.positions.push_back(corner.position);
    }

    std::vector<Lights> light_corners(std::span<const ModelData::Corner> corners) const {
        constexpr float lift = 0.02f;
        constexpr float tiny = 0.2f;
        const Vec3 centre = centre_of(corners);
        const Vec3 normal = flat_normal(corners);
        const Spot middle{centre + normal * lift, normal};
        const bool is_tiny = std::ranges::all_of(
            corners, [&](const auto& corner) { return distance(corner.position, centre) < tiny; });
        // When every corner lies within 0.2 of the centre, one ambient sample from the middle
        // serves them all and saves the repeated work.
        const Lights shared = is_tiny ? lighting_.ambient(middle, 0) : Lights();

        std::vector<Lights> lights;
        for (const ModelData::Corner& corner : corners) {
            // Moved slightly inwards and off the surface, so that the sample doesn't start on an
            // edge shared with a neighbour or inside the face itself.
            const Spot spot{move_towards(corner.position, centre, 0.05f) + normal * lift, corner.normal};
            lights.push_back(lighting_.direct(spot) + (is_tiny ? shared : lighting_.ambient(spot, 0)));
        }
        return lights;
    }

    void color_corners(std::size_t index) {
        const ModelData::Face& face = *kept_[index].face;
        const auto corners = model_.corners_of(face).first(faces_.faces[index].corner_count);
        const std::vector<Lights> lights =
            faces_.faces[index].light == Light::corners ? light_corners(corners) : std::vector<Lights>();
        for (std::size_t weather = 0; weather < lights_.size(); ++weather) {
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const Paint paint = model_.paint_at(face, corners[i], source_.weathers[weather].look);
                // Faces lit by a picture keep their bare paint, with a light of 1. For the others
                // the square root matches the way the pictures are stored: light of 0.25 gives
                // 0.5, and a full glow gives 1 whatever the light.
                const Vec3 light =
                    lights.empty() ? Vec3(1) : blend(sqrt(lights[i].in[weather]), Vec3(1), paint.glow);
                lights_[weather].colors[kept_[index].first_corner + i] =
                    to_bytes(to_rgba(paint.color) * Vec4(light, 1));
            }
        }
    }

    // Source and model are held by reference, and kept_ points into the model, so the source must
    // outlive the baker.
    const ScenerySource& source_;
    const ModelData& model_;
    Ground ground_;
    Atlas atlas_;
    Lighting lighting_;
    std::vector<Kept> kept_;
    BakedFaces faces_;
    std::vector<BakedLight> lights_;
};

}  // namespace

std::map<std::string, std::string> bake_scenery(const ScenerySource& source) {
    return Baker(source).bake();
}

}  // namespace ashfall
