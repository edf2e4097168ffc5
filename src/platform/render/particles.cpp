/*
 * Keeps the clock and the queue of puffs from which particles are later drawn. `play` only sets
 * flags; the next `on_update` emits the burst, runs the warm-up and then advances the clock.
 * `advance` drops puffs that have run out and adds the steady rate's births, and every birth goes
 * through `add_puff`, which enforces the limit and hands out the numbers that seed each particle.
 */
#include "platform/render/particles.h"

#include <bit>

#include "platform/render/stamps.h"

namespace ashfall {

void Particles::describe(Schema& schema) {
    Renderer::describe(schema);
    schema.field("play_on_start", &Particles::play_on_start);
    schema.field("prewarm", &Particles::prewarm);
    schema.field("emitting", &Particles::emitting);
    schema.field("burst", &Particles::burst);
    schema.field("rate", &Particles::rate);
    schema.field("duration", &Particles::duration);
    schema.field("max_particles", &Particles::max_particles);
    schema.field("playback_speed", &Particles::playback_speed);
    schema.field("lifetime", &Particles::lifetime);
    schema.field("speed", &Particles::speed);
    schema.field("cone", &Particles::cone);
    schema.field("box", &Particles::box);
    schema.field("gravity", &Particles::gravity);
    schema.field("drag", &Particles::drag);
    schema.field("sway", &Particles::sway);
    schema.field("floor", &Particles::floor);
    schema.field("local", &Particles::local);
    schema.field("fill_view", &Particles::fill_view);
    schema.field("stamp", &Particles::stamp);
    schema.field("blend", &Particles::blend);
    schema.field("size", &Particles::size);
    schema.field("grow", &Particles::grow);
    schema.field("color", &Particles::color);
    schema.field("end_color", &Particles::end_color);
    schema.field("fade_in", &Particles::fade_in);
    schema.field("spin", &Particles::spin);
    schema.field("stretch", &Particles::stretch);
    schema.field("level", &Particles::level);
    schema.field("lit", &Particles::lit);
    schema.message("play", &Particles::play);
    schema.message("stop", &Particles::stop);
}

void Particles::on_enable() {
    Renderer::on_enable();
    // Drops the old puffs, but the clock and the birth numbers run on, so a restart brings
    // different particles.
    clear();
    if (play_on_start) play();
}

void Particles::play() {
    playing_ = true;
    // The burst waits for the update: whoever plays an effect often moves it into place afterwards.
    burst_due_ = true;
    played_ = 0;
}

void Particles::clear() {
    puffs_.clear();
    alive_ = 0;
}

void Particles::emit(int count) {
    // Without this, `draw` would spread the burst along the way from the last update's position.
    last_position_ = object().position();
    add_puff(count, 0);
}

void Particles::on_update() {
    // A stopped effect still advances until its last puff has run out.
    if (!playing_ && puffs_.empty()) return;
    if (playing_ && std::exchange(burst_due_, false)) {
        // Numbered from where it stands, so that two emitters of one kind differ.
        born_ += std::bit_cast<std::uint32_t>(dot(object().position(), Vec3(1, 7, 13)));
        emit(burst);
        constexpr int warming_steps = 40;
        // Runs through one longest lifetime: for 4 seconds, 40 steps of 0.1. The burst has aged by
        // as much when this ends, and the time counts toward `duration`.
        for (int step = 0; prewarm && step < warming_steps; ++step) advance(lifetime.y / warming_steps);
    }
    advance(delta_time() * playback_speed);
}

void Particles::advance(float seconds) {
    clock_ += seconds;
    // Only the oldest puff is tested. A shorter-lived one behind it waits its turn and still
    // counts in `alive_`, though `draw` skips its dead particles.
    while (!puffs_.empty() && clock_ - puffs_.front().time > puffs_.front().lifetime.y) {
        alive_ -= puffs_.front().count;
        puffs_.pop_front();
    }
    if (playing_ && emitting) {
        owed_ += rate * (duration > 0 ? std::min(seconds, duration - played_) : seconds);
        // The fraction carries over: at a rate of 10 and steps of 0.25 seconds, 2 are born, then
        // 3. Births refused by the limit are not owed again.
        const int due = static_cast<int>(owed_);
        owed_ -= static_cast<float>(due);
        add_puff(due, seconds);
    }
    played_ += seconds;
    // With neither a duration nor a rate, playing ends after one step, while the burst lives on.
    if (duration > 0 ? played_ >= duration : rate <= 0) playing_ = false;
    last_position_ = object().position();
}

void Particles::add_puff(int count, float span) {
    // The room left is negative when `max_particles` was lowered below the number alive; the check
    // below covers that too.
    count = std::min(count, max_particles - alive_);
    if (count <= 0) return;
    // Copies the settings, so later changes to lifetime, speed or size leave particles in the air
    // alone.
    puffs_.push_back({clock_, span, born_, count, object().position(), last_position_, object().rotation(),
                      lifetime, speed, size});
    born_ += count;
    alive_ += count;
}

}  // namespace ashfall
