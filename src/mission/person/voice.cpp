#include "core/state/game_state.h"
#include "mission/person/person.h"
#include "platform/math/random.h"
#include "platform/render/model.h"
#include "weapon/controller/player_spawn.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

/// Whether a place lies to the right of where the player aims, going by the way that the spawn faces.
bool is_to_the_right(Vec3 place, Vec3 aim, const SpawnPlayerValues& spawn) {
    const float offset = spawn.slides_along_x() ? place.x - aim.x : aim.z - place.z;
    return spawn.invertX < 1 ? offset < 0 : offset > 0;
}

}  // namespace

void PersonControl2::play_audio_1() {
    after(static_cast<float>(random_int(10, 20)), "play_audio_1", &PersonControl2::play_audio_1);
    const bool groans = cinderwake().status_game == GameStatus::playing && !ishuman && !isdead;
    if (!groans || !additional_fx || audio_inicial_zombies.empty()) return;

    // Hard left or right: the groan tells the player which way to turn.
    additional_fx->pan =
        is_to_the_right(object().position(), autofirecs->look_position, autofirecs->spawn()) ? 1 : -1;
    if (cinderwake().effects_volumen > 0) {
        additional_fx->play_once(random_element(audio_inicial_zombies), cinderwake().effects_volumen * 0.5f);
    }
}

bool PersonControl2::play_if_seen(const std::vector<SoundClip>& clips, float volume) {
    if (!additional_fx || clips.empty() || cinderwake().effects_volumen <= 0 || !bodyrenderer->is_visible())
        return false;
    additional_fx->play_once(random_element(clips), volume);
    return true;
}

}  // namespace ashfall
