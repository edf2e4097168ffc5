/*
 * Registers the held weapon's fields and plays its action sound when a clip sends `clack`.
 */
#include "weapon/controller/held_weapon.h"

#include "core/state/game_state.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"

namespace ashfall {

void HeldWeapon::describe(Schema& schema) {
    schema.field("hands", &HeldWeapon::hands);
    schema.field("shot_sound", &HeldWeapon::shot_sound);
    schema.field("action_sound", &HeldWeapon::action_sound);
    schema.message("clack", &HeldWeapon::clack);
}

void HeldWeapon::clack() {
    // Plays at 70 percent of the effects volume; at zero the sound is not started at all.
    if (cinderwake().effects_volumen > 0) play_sound(action_sound, cinderwake().effects_volumen * 0.7f);
}

}  // namespace ashfall
