/*
 * Turns the scenery into triangles for ray tracing and answers how much light each weather sends
 * to a spot. The constructor fixes the sun directions, the sky light and a rough glow for each
 * face; later queries only read them. Direct light adds lamps and sun, each tested with a shadow
 * ray, while ambient light averages a fan of rays that end in the sky or on a glowing face.
 * Results come per weather, so a lamp or ambient ray is traced once and serves them all.
 */
#include "lighting.h"

#include <cmath>

namespace ashfall {
namespace {

constexpr int ambient_rays = 32;
/// Things further off are taken for sky, which keeps streets bright and rays short.
constexpr float ambient_reach = 14;
constexpr float sun_reach = 300;
/// A lamp is not shaded by its own housing.
constexpr float lamp_radius = 0.45f;

// One set of casters serves all weathers, picked by the look of the first. The tag is the face's
// index in the model, which ambient() uses to look up face_glows_, so both must keep the order of
// model.faces.
std::vector<RayTracer::Triangle> shadow_casters(const ScenerySource& source) {
    const ModelData& model = source.model;
    const int look = source.weathers.front().look;
    std::vector<RayTracer::Triangle> triangles;
    for (std::size_t index = 0; index < model.faces.size(); ++index) {
        const ModelData::Face& face = model.faces[index];
        const auto corners = model.corners_of(face);
        const ModelData::Surface& surface = model.surfaces[face.surface];
        const bool is_clear =
            surface.paints[look].color.a < 1 || (!surface.fades.empty() && surface.fades[look].color.a < 1);
        if (!model.shows(face, look) || !surface.shadow || is_clear) continue;
        // A face is cut into a fan around its first corner: four corners give 0-1-2 and 0-2-3, and
        // fewer than three give nothing.
        for (std::size_t i = 2; i < corners.size(); ++i) {
            triangles.push_back({{corners[0].position, corners[i - 1].position, corners[i].position},
                                 static_cast<int>(index)});
        }
    }
    return triangles;
}

// The cosine between normal and light, negative when the light comes from behind. A point in the
// air has a zero normal and counts as facing every light squarely.
float incidence(const Spot& spot, Vec3 direction) {
    return spot.normal == Vec3() ? 1 : dot(spot.normal, direction);
}

}  // namespace

Lighting::Lighting(const ScenerySource& source) : source_(source), tracer_(shadow_casters(source)) {
    for (const ScenerySource::Weather& weather : source.weathers) {
        // The size of to_suns_ is the index of the weather being added, so the sky must be stored
        // before the push.
        sky_.in[to_suns_.size()] = to_linear(weather.climate.shade);
        to_suns_.push_back(weather.climate.to_sun());
    }
    // This comes last because glow_of() reads to_suns_ and sky_.
    for (const ModelData::Face& face : source.model.faces) face_glows_.push_back(glow_of(face));
}

/// What a face throws back, guessed without tracing any further: it is half in shade.
Lights Lighting::glow_of(const ModelData::Face& face) const {
    const auto corners = source_.model.corners_of(face);
    Lights glow;
    for (std::size_t i = 0; i < to_suns_.size(); ++i) {
        const ScenerySource::Weather& weather = source_.weathers[i];
        const Paint paint = source_.model.paint_at(face, corners.front(), weather.look);
        const Vec3 sunlight = to_linear(weather.climate.sun) * weather.climate.sun_strength *
                              std::max(dot(corners.front().normal, to_suns_[i]), 0.0f);
        // Added to each channel, so that even a black face throws something back.
        constexpr float least_reflected = 0.12f;
        glow.in[i] = (to_linear(paint.color) + least_reflected) *
                     (0.7f * sky_.in[i] + 0.5f * sunlight + 0.8f * paint.glow);
    }
    return glow;
}

float Lighting::sun(const Spot& spot, std::size_t weather) const {
    const float squarely = incidence(spot, to_suns_[weather]);
    // Without shadows no ray is cast, and light wraps around: 1 facing the sun, 0.5 side-on, 0
    // facing away.
    if (!source_.weathers[weather].climate.casts_shadows()) return 0.5f + 0.5f * squarely;
    if (squarely <= 0 || tracer_.is_blocked({spot.position, to_suns_[weather]}, sun_reach)) return 0;
    // Fuller than the true cosine, so that a low sun still lights the ground.
    return std::sqrt(squarely);
}

Lights Lighting::lamps(const Spot& spot) const {
    Lights sum;
    for (const ModelData::Lamp& lamp : source_.model.lamps) {
        // Falls from 1 at the lamp to 0 at its range. It is squared below, so at half the range
        // 0.75 becomes about 0.56.
        const float nearness = 1 - distance_squared(lamp.position, spot.position) / (lamp.range * lamp.range);
        if (nearness <= 0) continue;
        const float away = std::max(distance(lamp.position, spot.position), 0.01f);
        const Vec3 to_lamp = (lamp.position - spot.position) / away;
        // A cone near -1 shines all round. Otherwise the beam fades in between two cosines: a cone
        // of 0.5 starts at 0.5 and is full at 0.85.
        const float beam = lamp.cone < -0.99f ? 1
                                              : glm::smoothstep(lamp.cone, 0.3f * lamp.cone + 0.7f,
                                                                -dot(to_lamp, lamp.direction));
        const float squarely = incidence(spot, to_lamp);
        // Nearer than lamp_radius the reach is negative, so nothing can block the lamp.
        if (beam <= 0 || squarely <= 0 || tracer_.is_blocked({spot.position, to_lamp}, away - lamp_radius))
            continue;
        const Vec3 light = to_linear(lamp.color) * (lamp.strength * nearness * nearness * beam * squarely);
        for (std::size_t i = 0; i < to_suns_.size(); ++i) {
            // Each bit of looks switches the lamp on for one look.
            if ((lamp.looks >> source_.weathers[i].look & 1u) != 0) sum.in[i] += light;
        }
    }
    return sum;
}

Lights Lighting::direct(const Spot& spot) const {
    Lights sum = lamps(spot);
    for (std::size_t i = 0; i < to_suns_.size(); ++i) {
        const Climate& climate = source_.weathers[i].climate;
        sum.in[i] += to_linear(climate.sun) * (climate.sun_strength * sun(spot, i));
    }
    return sum;
}

Lights Lighting::ambient(const Spot& spot, float twist) const {
    // A sunflower spiral, lifted onto the hemisphere, spreads the rays as their light counts.
    static const std::vector<Vec3> fan = [] {
        constexpr float golden_angle = 2.3999632f;
        std::vector<Vec3> directions;
        for (int ray = 0; ray < ambient_rays; ++ray) {
            const float share = (static_cast<float>(ray) + 0.5f) / ambient_rays;
            const float angle = golden_angle * static_cast<float>(ray);
            directions.emplace_back(std::sqrt(share) * std::cos(angle), std::sqrt(share) * std::sin(angle),
                                    std::sqrt(1 - share));
        }
        return directions;
    }();
    // Points in the air use the fan around the up axis.
    const Mat3 bearing(look_rotation(spot.normal == Vec3() ? axis::up : spot.normal) *
                       turn_about(axis::forward, twist));

    Lights sum;
    for (const Vec3& direction : fan) {
        const auto hit = tracer_.nearest({spot.position, bearing * direction}, ambient_reach);
        if (!hit) {
            sum += sky_;
            continue;
        }
        // Crevices keep their light, which sets things firmly on the ground.
        const float openness = std::min(0.25f + hit->distance / 1.5f, 1.0f);
        // Blends towards the sky with distance, so nothing jumps where the reach ends: a hit at 7
        // counts half glow and half sky.
        const float far = hit->distance / ambient_reach;
        sum += face_glows_[hit->tag] * (openness * (1 - far)) + sky_ * far;
    }
    return sum * (1.0f / ambient_rays);
}

}  // namespace ashfall
