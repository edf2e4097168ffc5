/*
 * Builds a mission from a list of people, opens it in the real scene and plays it through the HUD.
 * The mission is written as an asset before it is opened, so fields such as toughness and anything
 * set by equip must be in place before brief or begin.
 */
#include "support/mission_test.h"

#include <algorithm>

#include "core/missions/mission_files.h"
#include "drive/shortcuts.h"
#include "platform/base/text.h"
#include "platform/storage/preferences.h"

namespace ashfall {

MissionTest::MissionTest() {
    preferences().set_int("UMPConsent", 1);
}

MissionPerson MissionTest::zombie(int start, int target, float speed) {
    return {.start = start,
            .target = target,
            .kind = PersonKind::zombie,
            .is_objective = 1,
            .body = 2,
            .speed = speed,
            .walk_delay = 1};
}

void MissionTest::brief(const std::vector<MissionPerson>& persons) {
    constexpr int day = 90;
    // The number of objectives is counted from the people, so the header cannot disagree with the
    // lines below it.
    const auto objectives = static_cast<int>(std::count_if(
        persons.begin(), persons.end(), [](const auto& line) { return line.is_objective == 1; }));
    save_missions().reset_Values();
    save_missions().add_line_1(1, MissionType::campaign, day, 100, toughness, 0, 0, 0, 0, 0.5f, 0);
    save_missions().add_line_2(objectives, bites_permitted, 0, 0, "room", Weather::sunny, helicopter, 0, car);
    // Tests whether a weapon was set, not its value, so id 0 can be lent too.
    if (lent_weapon) {
        save_missions().add_line_3_arma(0, 21, 0, 0, player_spawn, *lent_weapon, 0, 0, 0, 0);
    } else {
        save_missions().add_line_3(0, 21, 0, 0, player_spawn);
    }
    for (const MissionPerson& line : persons) save_missions().add_line_zombie(line);
    write_asset(format("text/scenes/1/1/mission_1_1_{}.txt", day), save_missions().mission_text());
    open_mission(1, MissionType::campaign, day);
}

void MissionTest::begin(const std::vector<MissionPerson>& persons) {
    brief(persons);
    find_object("secretbox")->set_position({-22, 0, 11});  // Where it is in nobody's way.
    tap_when_ready("btn_start");
    // A failure here leaves only this function; the test that called it runs on.
    ASSERT_TRUE(run_until([] { return cinderwake().status_game == GameStatus::playing; }));
    step(2);
}

void MissionTest::equip(int primary, int secondary) {
    // The assignment inside the call keeps the live record and the saved value equal.
    SaveLoadData::saveInt(save_key::primary_weapon, weapons_manager().id_arma_primaria = primary);
    SaveLoadData::saveInt(save_key::secondary_weapon, weapons_manager().id_arma_secundaria = secondary);
}

void MissionTest::tap_when_ready(std::string_view path) {
    EXPECT_TRUE(run_until([path] { return can_tap(path); })) << path;
    tap(path);
}

void MissionTest::shoot(std::string_view target, std::string_view zone) {
    // The zoom stays on after a shot, so a second tap would undo it.
    if (!cinderwake().iszoom) tap_when_ready("btn_zoom");
    run(0.3);
    run_until([] { return can_tap("btn_fire") && !sniper().is_scroll_zooming; });
    // Aimed only after the waiting, because the target may have moved meanwhile, and fired at
    // once.
    aim_at(shown_object(target), zone);
    tap("btn_fire");
}

PersonControl2& MissionTest::person(int index) {
    return *find_object(format("person{}", index))->component<PersonControl2>();
}

}  // namespace ashfall
