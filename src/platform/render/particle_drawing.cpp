/*
 * Works out and draws each particle afresh every frame from its puff, its number and its age.
 * `draw` seeds a generator with the number and takes the lifetime from it, `fly` then draws the
 * path, size and angle, and `wrap_into_view` draws a depth and an offset for weather. Since
 * nothing is stored per particle, these draws must come in the same order every frame, or
 * particles would jump. Colour and haze follow, and `draw_particle` turns the result into one
 * stamp.
 */
#include <cmath>

#include "platform/math/random.h"
#include "platform/render/particles.h"
#include "platform/render/stamps.h"

namespace ashfall {
namespace {

Vec3 in_cube(Random& random) {
    // The braces fix the order of the three draws from left to right; as arguments in parentheses
    // they could come in any order.
    return Vec3{random.real(-1, 1), random.real(-1, 1), random.real(-1, 1)};
}

// Drawing the cosine evenly, not the angle, spreads directions evenly over the cap instead of
// crowding them round z. Zero degrees gives z itself, 180 the whole sphere.
Vec3 in_cone(float degrees, Random& random) {
    const float along = random.real(std::cos(radians(degrees)), 1);
    const float around = radians(random.real(0, 360));
    const float out = std::sqrt(std::max(1 - along * along, 0.0f));
    return {out * std::cos(around), out * std::sin(around), along};
}

}  // namespace

struct Particles::Particle {
    Vec3 position;
    Vec3 velocity;
    float size;
    float angle;
    Color color;
};

Bounds Particles::bounds() const {
    if (puffs_.empty()) return {};
    if (fill_view) return {Vec3(-1e6f), Vec3(1e6f)};
    // Puffs keep the lifetime they were born with, so the oldest one's counts beside the present
    // setting.
    const float life = std::max(lifetime.y, puffs_.front().lifetime.y);
    // Drag caps the way a particle can drift at speed / drag: with a drag of 2 and a life of 3, it
    // gets no further than half a second of free flight.
    const float flight = speed.y * (stretch + (drag > 0 ? std::min(life, 1 / drag) : life));
    const Vec3 scale = abs(object().world_scale());
    const Vec3 reach =
        (length(box) / 2 + flight + sway + size.y * std::max(grow, 1.0f) + abs(gravity) * (life * life / 2)) *
        std::max({scale.x, scale.y, scale.z});
    Bounds sources{object().position(), object().position()};
    for (const Puff& puff : puffs_) sources.include(puff.position);
    return {sources.min - reach, sources.max + reach};
}

/// The particle's place is relative to where it was born.
Particles::Particle Particles::fly(const Puff& puff, float age, Random& random) const {
    const Quat bearing = local ? object().rotation() : puff.rotation;
    const Vec3 start = bearing * (in_cube(random) * box / 2.0f);
    const Vec3 launch = bearing * in_cone(cone, random);
    const Vec3 velocity = launch * random.real(puff.speed.x, puff.speed.y);
    // The exact solution for a steady pull and a drag in proportion to speed, so the frame rate
    // has no effect. `carried` is the integral of `slowed`, and `pulled` that of `carried`. With
    // drag 1 at age 1 they are about 0.37, 0.63 and 0.37. Without drag the formulas would divide
    // by zero, hence their plain limits.
    const float slowed = std::exp(-drag * age);
    const float carried = drag > 0 ? (1 - slowed) / drag : age;
    const float pulled = drag > 0 ? (age - carried) / drag : age * age / 2;

    Particle particle{start + velocity * carried + gravity * pulled, velocity * slowed + gravity * carried};
    // Taking off `sin(phase)` makes the flutter start from nothing at birth. This branch draws
    // three more numbers, so switching sway on or off also changes the sizes and angles of
    // particles in the air.
    if (sway > 0) {
        const Vec3 phase = in_cube(random) * 3.0f;
        particle.position += sway * (sin(phase + age * (2.0f + phase * 0.3f)) - sin(phase)) / 2.0f;
    }
    // The height counts from the puff's place, not from the particle's own start in the box.
    // Clearing the velocity also ends the streak that `draw_particle` would stretch along it.
    if (particle.position.y < -floor) {
        particle.position.y = -floor;
        particle.velocity = {};
    }
    particle.size = random.real(puff.size.x, puff.size.y);
    particle.angle = radians(random.real(0, 360));
    particle.angle += radians(random.real(-spin, spin) * age);
    return particle;
}

/// Whatever leaves the view on one side comes back on the other, so none is ever wasted. Through a
/// scope the weather keeps the size that it has to the naked eye. A wider view shows it at its true
/// size, small as the rest of the scene: grown to the naked eye's size, streaks of rain read as
/// scratches on the screen.
void Particles::wrap_into_view(Particle& particle, const View& view, Random& random) const {
    constexpr float naked_eye = 0.37f;
    const float depth = box.z * random.real(0.2f, 1);
    // Below 1 through a scope, above 1 in a view wider than the naked eye's.
    const float zoom = view.pixel_size * view.pixels.y / naked_eye;
    // A fifth larger than the naked eye's view at this depth, so that the jump from side to side
    // happens out of sight.
    const Vec2 window = 1.2f * depth * naked_eye * view.pixels / view.pixels.y;
    const Vec2 gaze =
        Vec2(std::atan2(view.forward.x, view.forward.z), std::asin(glm::clamp(view.forward.y, -1.0f, 1.0f))) *
        (depth / zoom);
    const Vec2 moved = Vec2(dot(particle.position, view.right), dot(particle.position, view.up)) - gaze;
    // `fract` wraps negative places as well. A sum of 1.3 windows becomes 0.3, then -0.2: a fifth
    // of a window left of the middle. The random offset spreads out particles that were born
    // together.
    const Vec2 place = (fract(moved / window + Vec2{random.real(), random.real()}) - 0.5f) * window * zoom;
    particle.position = view.position + view.forward * depth + view.right * place.x + view.up * place.y;
    const float seen = std::min(zoom, 1.0f);
    particle.velocity *= seen;
    particle.size *= seen;
}

void Particles::draw(DrawContext& context) {
    if (fill_view && context.view.orthographic) return;
    const Vec3 here = fill_view ? context.view.position : object().position();
    const float scale = std::abs(object().world_scale().x);
    // Haze and light are sampled once for the whole effect, not for each particle.
    const float haze = context.haze_at(here);
    Color light;
    if (lit) {
        const Probe probe = context.light_at(here + axis::up);
        // The lights add up in linear terms; the root brings the sum back close to the encoding of
        // the particle colours.
        const Vec3 sum =
            sqrt(probe.sky + 0.5f * (probe.lamps + to_linear(context.climate.sun) *
                                                       context.climate.sun_strength * probe.sun));
        light = {sum.r, sum.g, sum.b};
    }

    for (const Puff& puff : puffs_) {
        for (int index = 0; index < puff.count; ++index) {
            Random random(Random(puff.first + index).next());
            // Spreads births over the puff's span: four particles over 0.1 seconds are 0, 0.025,
            // 0.05 and 0.075 seconds older than the puff.
            const float earlier = static_cast<float>(index) / static_cast<float>(puff.count);
            const float age = static_cast<float>(clock_ - puff.time) + earlier * puff.span;
            const float spent = age / random.real(puff.lifetime.x, puff.lifetime.y);
            // Written this way round so that NaN, from age zero over a lifetime of zero, is
            // skipped too.
            if (!(spent < 1)) continue;

            Particle particle = fly(puff, age, random);
            // Growth is quick at first and then eases off: with `grow` at 3, a particle is already
            // 2.5 times its size at half its life.
            particle.size *= scale * std::lerp(1.0f, grow, spent * (2 - spent));
            if (fill_view) {
                wrap_into_view(particle, context.view, random);
            } else {
                // Particles that don't follow the object start along the way it went during the
                // span, so a fast emitter leaves a trail and not clumps.
                particle.position = particle.position * scale +
                                    (local ? here : mix(puff.position, puff.earlier_position, earlier));
            }
            particle.color = ashfall::blend(color, end_color, spent) * light;
            if (spent < fade_in) particle.color.a *= spent / fade_in;
            // Additive particles fade to nothing in haze, since adding the haze's colour would
            // brighten what lies behind.
            const Color far = blend == Blend::additive ? particle.color.with_alpha(0)
                                                       : context.climate.haze.with_alpha(particle.color.a);
            particle.color = ashfall::blend(particle.color, far, haze);
            draw_particle(context, particle);
        }
    }
}

void Particles::draw_particle(DrawContext& context, const Particle& particle) const {
    const View& view = context.view;
    // Smaller than a pixel it would flicker, so it grows fainter instead.
    const float reach = std::max({particle.size / 2, view.pixel_size_at(particle.position), 1e-6f});
    // A half size of 0.01 where a pixel takes 0.04 is drawn at 0.04 with a quarter of the alpha.
    // The least reach of 1e-6 avoids dividing by zero.
    const Color shown = particle.color.with_alpha(particle.color.a * particle.size / 2 / reach);
    const Vec3 right = level ? axis::right : view.right;
    const Vec3 up = level ? axis::forward : view.up;

    const Vec2 streak = Vec2(dot(particle.velocity, right), dot(particle.velocity, up)) * (stretch / 2);
    const float extra = length(streak);
    // With no visible motion, as when a particle flies straight at the camera, there is no
    // direction to follow and its own angle serves.
    const Vec2 way =
        extra > 1e-6f ? streak / extra : Vec2(std::cos(particle.angle), std::sin(particle.angle));
    draw_stamp(context, stamp, particle.position, (right * way.y - up * way.x) * reach,
               (right * way.x + up * way.y) * (reach + extra), shown, blend);
}

}  // namespace ashfall
