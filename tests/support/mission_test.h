#pragma once

#include <vector>

#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"
#include "drive/eyes.h"
#include "drive/hands.h"
#include "drive/marksman.h"
#include "mission/controller/scene_controller.h"
#include "mission/person/person.h"
#include "support/engine_test.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {

/// A test in the first region's real scene, played through the HUD. Set the fields, then `begin`.
class MissionTest : public EngineTest {
protected:
    // Spawn points in plain view of player spawn 0, four units apart along Main Street.
    static constexpr int west = 147, middle = 148, east = 149, far_east = 186, up_the_avenue = 198;

    MissionTest();

    static MissionPerson human(int start) { return {.start = start, .body = 3}; }
    /// With a target it sets off after a second.
    static MissionPerson zombie(int start, int target = 0, float speed = 1);

    /// Loads the mission, up to its briefing.
    void brief(const std::vector<MissionPerson>& persons);
    /// The same, and on until the player is in control.
    void begin(const std::vector<MissionPerson>& persons);
    static void equip(int primary, int secondary = WeaponId::starter_secondary);

    /// Zooms in, aims and fires one shot.
    void shoot(std::string_view target, std::string_view zone = {});
    void tap_when_ready(std::string_view path);

    static AutoFireCS& sniper() { return *find_component<AutoFireCS>(); }
    static createmutantes& scene() { return *find_component<createmutantes>(); }
    static PersonControl2& person(int index);
    static bool is_shown(std::string_view path) { return !shown_objects(path).empty(); }
    static bool is_over() { return cinderwake().status_game == GameStatus::over; }

    float toughness = 40;
    int bites_permitted = 1;
    int player_spawn = 0;
    int helicopter = 0;
    int car = 0;
    std::optional<int> lent_weapon;
};

}  // namespace ashfall
