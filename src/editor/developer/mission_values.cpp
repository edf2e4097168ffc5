/*
 * Steps the values of the mission being edited, one press at a time, and shows the result. A
 * handler changes its field within that field's own limits and then has the labels redrawn, mostly
 * through refresh_texts, which rewrites them all from the fields. The fields are the ones that
 * opening a mission fills and saving writes out, so a change reaches the file only on saving. The
 * weather alone also goes into the shared record at once.
 */
#include <algorithm>
#include <cmath>

#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/weapons/weapon_table.h"
#include "editor/developer/mode_editor.h"
#include "editor/widgets/weather_step.h"
#include "mission/controller/scene_controller.h"
#include "platform/base/text.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr int reward_step = 25;
// Recommended power is either 0 or at least 20, and stability either 0 or at least 60; the steps
// jump over the gap between.
constexpr int least_power = 20, power_step = 5;
constexpr float least_stability = 60, stability_step = 0.5f;
constexpr float zoom_step = 0.5f;
constexpr float rank_step = 0.05f;
constexpr int highest_level = 4;

/// 1 to 4 and round again.
int next_level(int level, int step) {
    // Adding highest_level keeps the left side of the remainder from going negative: level 1 with
    // step -1 gives (0 - 1 + 4) % 4 + 1 = 4, and level 4 with step 1 gives 8 % 4 + 1 = 1.
    return (level - 1 + step + highest_level) % highest_level + 1;
}

// The type that a mission opens. Past the daily missions there is none, so the count turns round to the
// superzombie days, as the unlock button's does.
int type_after(int type) {
    return type >= MissionType::daily ? MissionType::superzombie : type + 1;
}

std::string yes_or_no(bool yes) {
    return load_language().gettext(yes ? "YES" : "NO");
}

}  // namespace

void ModeEditor::change_type_map_up() {
    // The daily type leaves a remainder of 0 and so turns round to 1; a lower type simply goes up
    // by one.
    change_type(type_mission_id % MissionType::daily + 1);
}

void ModeEditor::change_type_map_down() {
    // As the developers have always had it: below the first comes the third.
    change_type(type_mission_id > MissionType::campaign ? type_mission_id - 1 : MissionType::special);
}

// An unlock of 0 means that no type is opened, and it stays 0. Another value is worked out afresh
// from the new type, replacing one picked by hand.
void ModeEditor::change_type(int type) {
    type_mission_id = type;
    // A mission that opens a type opens the one after its own.
    if (unlock_nexttype != 0) unlock_nexttype = type_after(type);
    refresh_texts();
}

void ModeEditor::change_number_mission_up() {
    ++number_mission;
    refresh_texts();
}

void ModeEditor::change_number_mission_down() {
    // Numbers start at 1, so a 0 left by an unreadable day text also becomes 1 here.
    number_mission = std::max(1, number_mission - 1);
    refresh_texts();
}

void ModeEditor::change_reward_up() {
    reward += reward_step;
    refresh_texts();
}

void ModeEditor::change_reward_down() {
    // A reward that is no multiple of 25 still ends at 0: 10 goes to 0, not to -15.
    reward = std::max(0, reward - reward_step);
    refresh_texts();
}

void ModeEditor::change_rec_power_up() {
    // Values too low for one step to reach 20 jump there: 0 gives 20, then 25. From 15 the plain
    // step already lands on 20.
    rec_power = rec_power >= -4 && rec_power <= 14 ? least_power : rec_power + power_step;
    refresh_texts();
}

void ModeEditor::change_rec_power_down() {
    rec_power -= power_step;
    // Below the least power there is only 0: 25 goes to 20, and the next press gives 15 and so 0.
    if (rec_power < least_power) rec_power = 0;
    refresh_texts();
}

void ModeEditor::change_rec_stability_up() {
    rec_stability += stability_step;
    // The first press from 0 gives 0.5, which is lifted to 60; the next gives 60.5.
    if (rec_stability > 0 && rec_stability < least_stability) rec_stability = least_stability;
    refresh_texts();
}

void ModeEditor::change_rec_stability_down() {
    rec_stability -= stability_step;
    // The way back over the same gap: 60 goes to 59.5 and so to 0.
    if (rec_stability < least_stability) rec_stability = 0;
    refresh_texts();
}

void ModeEditor::change_rec_zoom_up() {
    // The stored value runs against the shown one, which is half of zoom_max_value minus it, so
    // raising the zoom means lowering the field. With a maximum of 10, going from 4 to 3.5 changes
    // the label from 3 to 3.25.
    rec_zoom = std::max(0.0f, rec_zoom - zoom_step);
    refresh_texts();
}

void ModeEditor::change_rec_zoom_down() {
    rec_zoom += zoom_step;
    refresh_texts();
}

void ModeEditor::change_rec_capacity_up() {
    ++rec_capacity;
    refresh_texts();
}

void ModeEditor::change_rec_capacity_down() {
    rec_capacity = std::max(0, rec_capacity - 1);
    refresh_texts();
}

void ModeEditor::change_rank_up() {
    rank_incremento += rank_step;
    refresh_texts();
}

void ModeEditor::change_rank_down() {
    // A remainder smaller than one step, such as 0.03, ends at 0 and not below.
    rank_incremento = std::max(0.0f, rank_incremento - rank_step);
    refresh_texts();
}

void ModeEditor::change_obligatorio_up() {
    rec_obligatorio = 1;
    refresh_texts();
}

void ModeEditor::change_obligatorio_down() {
    rec_obligatorio = 0;
    refresh_texts();
}

void ModeEditor::change_unlonextmode_yes() {
    // Steps on from the current unlock and not from the mission's own type, so repeated presses
    // walk through the types and turn round after the daily one.
    unlock_nexttype = type_after(unlock_nexttype);
    refresh_texts();
}

void ModeEditor::change_unlonextmode_no() {
    unlock_nexttype = 0;
    refresh_texts();
}

void ModeEditor::change_unlocknextmap_yes() {
    constexpr int highest_unlocked_region = 3;
    // From 0 the presses give 1, 2, 3 and then 2 again; 1 comes up only on the way from 0.
    if (++unlock_nextmap > highest_unlocked_region) unlock_nextmap = 2;
    refresh_texts();
}

void ModeEditor::change_unlocknextmap_no() {
    unlock_nextmap = 0;
    refresh_texts();
}

void ModeEditor::change_helicopter_yes() {
    ++helicopter;
    refresh_texts();
}

void ModeEditor::change_helicopter_no() {
    helicopter = 0;
    refresh_texts();
}

void ModeEditor::change_helicopter_time_add() {
    constexpr int long_flight = 40;
    // Steps of 10 below 40 and of 5 from there on: 30, 40, 45, 50.
    helicoptertime += helicoptertime < long_flight ? 10 : 5;
    refresh_texts();
}

void ModeEditor::change_helicopter_time_no() {
    helicoptertime = 0;
    refresh_texts();
}

void ModeEditor::change_zombiesobjetive_up() {
    ++zombies_objetive;
    recount_objectives(false);
}

void ModeEditor::change_zombiesobjetive_down() {
    --zombies_objetive;
    recount_objectives(false);
}

void ModeEditor::change_human_permitted_up() {
    ++humans_permitted;
    recount_objectives(false);
}

void ModeEditor::change_human_permitted_down() {
    --humans_permitted;
    recount_objectives(false);
}

void ModeEditor::change_weather() {
    weather = next_weather(weather);
    // change_lightmap is given no weather, so the record must hold the new one before the call, as
    // it does after a mission is opened.
    load_mission().weather = weather;
    if (const Ref<createmutantes> scene = find_component<createmutantes>()) scene->change_lightmap();
    // Without the editor's labels there is nothing to redraw, and refresh_texts would use them
    // unchecked.
    if (weather_text) refresh_texts();
}

void ModeEditor::change_arma_cedida() {
    const int count = weapons_manager().id_arma.count();
    // An empty table has no first weapon to fall back on, so the current id is left alone.
    if (count == 0) return;
    const auto place = std::ranges::find(weapons_manager().id_arma, arma_cedida_id);
    // An id that is not in the table starts again at the first weapon. Otherwise the next place is
    // taken, round the end: with ids 3, 5 and 9, a current 9 at place 2 gives (2 + 1) % 3 = 0 and
    // so 3.
    const auto next = place == weapons_manager().id_arma.end()
                          ? 0
                          : (place - weapons_manager().id_arma.begin() + 1) % count;
    arma_cedida_id = weapons_manager().id_arma[static_cast<int>(next)];
    refresh_texts();
}

// This handler and the seven after it all go through next_level, so the lent weapon's levels turn
// round in both directions and need no limits of their own.
void ModeEditor::change_status_power_up() {
    power_status_arma_cedida = next_level(power_status_arma_cedida, 1);
    refresh_texts();
}

void ModeEditor::change_status_power_down() {
    power_status_arma_cedida = next_level(power_status_arma_cedida, -1);
    refresh_texts();
}

void ModeEditor::change_status_stability_up() {
    stability_status_arma_cedida = next_level(stability_status_arma_cedida, 1);
    refresh_texts();
}

void ModeEditor::change_status_stability_down() {
    stability_status_arma_cedida = next_level(stability_status_arma_cedida, -1);
    refresh_texts();
}

void ModeEditor::change_status_zoom_up() {
    zoom_status_arma_cedida = next_level(zoom_status_arma_cedida, 1);
    refresh_texts();
}

void ModeEditor::change_status_zoom_down() {
    zoom_status_arma_cedida = next_level(zoom_status_arma_cedida, -1);
    refresh_texts();
}

void ModeEditor::change_status_capacity_up() {
    capacity_status_arma_cedida = next_level(capacity_status_arma_cedida, 1);
    refresh_texts();
}

void ModeEditor::change_status_capacity_down() {
    capacity_status_arma_cedida = next_level(capacity_status_arma_cedida, -1);
    refresh_texts();
}

// Redraws everything rather than one label, because values show up in more than one place: a
// change of type alters the type label, the unlock and the weapon tab. The labels must exist when
// it is called.
void ModeEditor::refresh_texts() {
    // A mission that opens a type shows both, as in "1 > 2"; otherwise its own type stands alone.
    type_text->set_text(unlock_nexttype != 0 ? format("{} > {}", type_mission_id, type_after(type_mission_id))
                                             : std::to_string(type_mission_id));
    number_text->set_number(number_mission);
    reward_text->set_number(reward);
    power_text->set_number(rec_power);
    stability_text->set_text(format("{}%", rec_stability));
    // A stored 0 is shown as 0 and skips the formula, which would turn it into half the maximum.
    zoom_text->set_text(rec_zoom == 0
                            ? "0" + zoom_unit()
                            : format("{}{}", (cinderwake().zoom_max_value - rec_zoom) * 0.5f, zoom_unit()));
    capacity_text->set_number(rec_capacity);
    rank_text->set_text(format("{}", rank_incremento));
    obligatorio_text->set_text(yes_or_no(rec_obligatorio == 1));
    objective_text->set_number(zombies_objetive);
    deaths_text->set_number(humans_permitted);
    unlock_type_text->set_number(unlock_nexttype);
    unlock_map_text->set_number(unlock_nextmap);
    weather_text->set_text(weather);
    helicopter_text->set_number(helicopter);
    helicopter_time_text->set_text(format("{}{}", helicoptertime, seconds_unit()));
    spawn_text->set_number(posplayerid);
    // Rounded to tenths for the label only: 1.26 shows as 1.3 while the field keeps 1.26 for
    // saving.
    offset_text->set_text(format("{}", std::round(posOffset * 10) / 10));
    pitch_text->set_text(format("{}", std::round(rotation.x * 10) / 10));
    yaw_text->set_text(format("{}", std::round(rotation.y * 10) / 10));
    // The id may come straight from a mission file, so it is checked against the names before it
    // is used as an index; an unknown one shows no name.
    const bool known = arma_cedida_id >= 0 && arma_cedida_id < weapons_manager().arma_name.count();
    weapon_text->set_text(known ? weapons_manager().shown_name(arma_cedida_id) : "");
    // Only daily missions lend a weapon, so the tab comes and goes with the type.
    if (const Ref<Object> tab = ui_panel_tabs->find("tab_weapon"))
        tab->set_active(type_mission_id == MissionType::daily);
    power_level_text->set_number(power_status_arma_cedida);
    stability_level_text->set_number(stability_status_arma_cedida);
    zoom_level_text->set_number(zoom_status_arma_cedida);
    capacity_level_text->set_number(capacity_status_arma_cedida);
}

}  // namespace ashfall
