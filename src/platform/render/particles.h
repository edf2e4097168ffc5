#pragma once

#include <deque>

#include "platform/render/gl.h"
#include "platform/render/patterns.h"
#include "platform/render/renderer.h"

namespace ashfall {

class Random;

/// Smoke, fire, sparks, blood, dust, rain and ash, thrown out along its object's z.
///
/// Nothing is simulated: a particle's place follows from its number and its age, and is worked out
/// only when it is drawn. A pair of numbers is a range from which each particle takes its own.
class Particles : public Renderer {
public:
    static void describe(Schema& schema);

    /// Starts over: the burst, then the steady rate. Particles in the air stay there.
    void play();
    /// Emits no more; particles in the air live on.
    void stop() { playing_ = false; }
    void clear();
    void emit(int count);
    bool is_playing() const { return playing_; }
    /// How many may still be alive.
    int count() const { return alive_; }

    Bounds bounds() const override;
    void draw(DrawContext& context) override;

    // When and how many.
    bool play_on_start = true;  ///< Also each time that it is shown again.
    bool prewarm = false;       ///< Starts as if it had been running for a while.
    bool emitting = true;       ///< Holds back the steady rate while false.
    int burst = 0;
    float rate = 0;      ///< A second.
    float duration = 0;  ///< Of the steady rate; 0 is for ever.
    int max_particles = 2000;
    float playback_speed = 1;

    // How they move.
    Vec2 lifetime{1};
    Vec2 speed{1};
    float cone = 0;  ///< Degrees that they may stray from z.
    Vec3 box;        ///< They start anywhere within it.
    Vec3 gravity;    ///< Any steady pull, wind too.
    float drag = 0;
    float sway = 0;          ///< How far they flutter.
    float floor = 1e6f;      ///< How far below their start they come to rest.
    bool local = false;      ///< They move with the object.
    bool fill_view = false;  ///< Weather: they fill every camera's view, up to `box.z` away.

    // How they look.
    Stamp stamp = Stamp::soft;
    Blend blend = Blend::alpha;
    Vec2 size{0.2f};
    float grow = 1;  ///< Their size at the end over that at the start.
    Color color;
    Color end_color{1, 1, 1, 0};
    float fade_in = 0;   ///< A share of their life.
    float spin = 0;      ///< At most, in degrees a second.
    float stretch = 0;   ///< Draws them as streaks over so many seconds of their way.
    bool level = false;  ///< They lie flat instead of facing the camera.
    bool lit = false;

private:
    /// The particles born in one frame, with the settings that held then.
    struct Puff {
        double time;
        float span;
        std::uint64_t first;
        int count;
        Vec3 position;
        Vec3 earlier_position;
        Quat rotation;
        Vec2 lifetime;
        Vec2 speed;
        Vec2 size;
    };
    struct Particle;

    void on_enable() override;
    void on_update() override;
    void advance(float seconds);
    void add_puff(int count, float span);

    Particle fly(const Puff& puff, float age, Random& random) const;
    void wrap_into_view(Particle& particle, const View& view, Random& random) const;
    void draw_particle(DrawContext& context, const Particle& particle) const;

    std::deque<Puff> puffs_;
    double clock_ = 0;
    float played_ = 0;
    float owed_ = 0;
    int alive_ = 0;
    std::uint64_t born_ = 0;
    Vec3 last_position_;
    bool playing_ = false;
    bool burst_due_ = false;
};

}  // namespace ashfall
