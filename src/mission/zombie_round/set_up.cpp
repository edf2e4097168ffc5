/*
 * Builds the be-a-zombie round on a scene whose people already exist. add_zombie_round swaps one
 * zombie for the player's, gives the player the number of humans and the sniper's position, puts a
 * detector on each human and scatters the pick-ups. The detectors also go into the player's list,
 * from which the sniper takes his alarm level.
 */
#include "mission/zombie_round/set_up.h"

#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "mission/controller/scene_controller.h"
#include "mission/person/person.h"
#include "mission/zombie_round/player_zombie.h"
#include "mission/zombie_round/watchers.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/math/random.h"
#include "weapon/controller/player_spawn.h"

namespace ashfall {
namespace {

ZombieMultiplayerControl& replace_a_zombie(createmutantes& scene) {
    // The list must not be empty, which the caller checks first. The size serves as the upper
    // bound, and the result is used directly as an index.
    const int index = random_int(0, static_cast<int>(scene.zombiesPersonControl.size()));
    log_debug("ZOMBIE HA SUSTOTUIR:{}", index);
    const PersonControl2& replaced = *scene.zombiesPersonControl[index];
    // The replaced zombie is switched off but stays in the scene's list; its place, rotation and
    // body id are still read below.
    replaced.object().set_active(false);

    const Ref<Object> body =
        instantiate("Prefabs/beZombie", replaced.object().position(), replaced.object().rotation());
    ZombieMultiplayerControl& player = *body->component_in_children<ZombieMultiplayerControl>();
    player.mycreatemutantes = scene;
    player.cuerpo_id = replaced.cuerpo_id;
    // updateBody reads cuerpo_id, so the id has to be copied first.
    player.updateBody();
    return player;
}

void scatter_pick_ups(const createmutantes& scene) {
    constexpr int count = 80;
    constexpr std::array cycle{"Prefabs/beZombieBooster", "Prefabs/beZombieBooster",
                               "Prefabs/beZombieBooster", "Prefabs/beZombieBoosterLife",
                               "Prefabs/beZombieBoosterTime"};
    // The cycle of five goes round 16 times in 80, which gives 48 boosters, 16 for life and 16 for
    // time.
    for (int i = 0; i < count; ++i) {
        // Spawns are drawn with repeats, so several pick-ups can share one; the offset of up to 2
        // units on x and z spreads them out.
        const Vec3 spawn = random_element(scene.spawns)->position();
        instantiate(cycle[i % cycle.size()], spawn + Vec3{random_float(-2, 2), 0, random_float(-2, 2)}, {});
    }
}

}  // namespace

void add_zombie_round(createmutantes& scene) {
    if (scene.zombiesPersonControl.empty()) {
        log_error("the be-a-zombie mission has no zombie to play");
        // The mode flags are cleared before the menu loads, as when the player leaves a round.
        cinderwake().MODE_MULTIPLAYER = cinderwake().MODE_MULTIPLAYER_ISZOMBIE = false;
        return load_scene("main");
    }

    ZombieMultiplayerControl& player = replace_a_zombie(scene);
    // Biting this many humans completes the round, and makes it perfect.
    player.humanos_maximo = static_cast<int>(scene.humanPersonControl.size());
    // The sniper fires from one unit above the mission's player spawn.
    player.francotiradorIA_position = SpawnPlayerValues::of_mission().object().position() + axis::up;
    for (const Ref<PersonControl2>& human : scene.humanPersonControl) {
        const auto detector =
            instantiate("Prefabs/beZombieDetectorHuman", human->object())->component<BeZombieDetectorHuman>();
        detector->myhumancontrol = human;
        player.myhumandetectors.push_back(detector);
    }
    scatter_pick_ups(scene);
    // Maps 1 and 2 have a prefab of their own, such as Prefabs/beZombieMap2; other maps get none.
    if (load_mission().mission_map == 1 || load_mission().mission_map == 2)
        instantiate(format("Prefabs/beZombieMap{}", load_mission().mission_map));
}

}  // namespace ashfall
