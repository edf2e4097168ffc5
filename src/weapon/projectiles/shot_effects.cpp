/*
 * Adds small touches to a shot: a rolled flash, a random sound and a cutter blade that drives on
 * and vanishes. Each component acts on its own when it is enabled or started.
 */
#include "weapon/projectiles/shot_effects.h"

#include "core/state/game_state.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"

namespace ashfall {

void MuzzleFlashAnimateCS::on_enable() {
    object().set_local_euler({Vec2(object().local_euler()), random_float(0, 90)});
}

void EffectSound::describe(Schema& schema) {
    schema.field("clips", &EffectSound::clips);
    schema.field("volume", &EffectSound::volume);
}

void EffectSound::on_start() {
    if (cinderwake().effects_volumen <= 0) return;
    // The clip's own volume is scaled by the player's setting: 0.8 at a setting of 0.5 plays at
    // 0.4.
    object().component<AudioSource>()->play_once(random_element(clips),
                                                 volume * cinderwake().effects_volumen);
}

void cuttermove::describe(Schema& schema) {
    schema.field("cutter", &cuttermove::cutter);
    schema.field("tiempodelay", &cuttermove::tiempodelay);
}

void cuttermove::on_start() {
    constexpr float depth = 3;
    tween_move_to(*cutter, object().position() - object().forward() * depth,
                  {.time = 0.25f, .delay = tiempodelay, .ease = Ease::linear});
    // Counted from the start, not from the end of the move, so a tiempodelay above 1.75 hides the
    // blade before it arrives.
    after(2, "oculta", &cuttermove::avanza);
}

}  // namespace ashfall
