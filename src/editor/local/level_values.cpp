/*
 * Edits the level's own values: its name, objectives, weather, helicopter and the player's start.
 * A handler typically changes a field of ModeEditorLocal, brings it within bounds, moves the scene
 * object that stands for it and ends in update_ui_player_parameters, which writes the fields out
 * to the panel. The start is kept as a spawn index, an offset and a rotation, from which the
 * player's box is placed and turned. The level's file is not touched here; create_mission_file
 * reads the same fields when the level is saved.
 */
#include <algorithm>
#include <cmath>

#include "core/missions/mission_record.h"
#include "core/text/language.h"
#include "editor/level_store.h"
#include "editor/local/local_editor.h"
#include "editor/widgets/camera_touch_actions.h"
#include "editor/widgets/character_path.h"
#include "editor/widgets/spawn_limits.h"
#include "editor/widgets/weather_step.h"
#include "mission/controller/scene_controller.h"
#include "mission/vehicles/helicopter.h"
#include "platform/animation/path_animator.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/render/line.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"
#include "weapon/controller/player_spawn.h"

namespace ashfall {
namespace {

// Vertices 0 to 49 are sampled at 0, 0.02 and so on up to 0.98.
constexpr int helicopter_vertices = 50;
constexpr float helicopter_sample = 0.02f;
constexpr int long_flight = 40, longest_flight = 140, shortest_flight = 10;
constexpr int long_step = 10, short_step = 5;
// The first spawn stands at the map's south edge, looking north: the map's middle lies this far ahead of it.
constexpr float first_spawn_distance = 40;

// Rounds to one decimal, halves away from zero: 12.25 becomes 122.5, then 123, and is shown as
// 12.3.
std::string tenths(float value) {
    return with_decimal_mark(format("{}", std::round(value * 10) / 10));
}

}  // namespace

void ModeEditorLocal::update_levelname() {
    const std::string typed = server_maps().storable(textinput->text());
    // The field is rewritten just when storable changed the text, so the player sees the name that
    // is kept.
    if (typed != textinput->text()) textinput->set_text(typed);
    nombremision = typed;
    log_debug("textinput:{}", typed);
}

// The objective buttons pass 1 or -1 for one count and 0 for the other. The sums are not bounded
// here but go on to hold_objectives.
void ModeEditorLocal::change_counts(int zombies, int humans) {
    zombies_objetive += zombies;
    humans_permitted += humans;
    update_zombies_objetive_and_humans(false);
}

// Whoever is not a zombie counts as human: 5 characters with 3 zombies give 2 humans. Both totals
// must be fresh before hold_objectives, which takes them beside the objectives.
void ModeEditorLocal::update_zombies_objetive_and_humans(bool newzombie) {
    total_zombies = static_cast<int>(std::ranges::count_if(characters, &Character::is_zombie));
    total_humans = static_cast<int>(characters.size()) - total_zombies;
    hold_objectives(total_zombies, total_humans, newzombie, zombies_objetive, humans_permitted);
    update_ui_player_parameters();
}

void ModeEditorLocal::change_weather() {
    weather = next_weather(weather);
    // The record gets the new weather before the lightmap is changed; the save writes the member.
    load_mission().weather = weather;
    if (mycreatemutantes) mycreatemutantes->change_lightmap();
    update_ui_player_parameters();
}

void ModeEditorLocal::change_helicopter_plus() {
    ++helicopter;
    draw_helicopter_line();
}

void ModeEditorLocal::change_helicopter_minus() {
    --helicopter;
    draw_helicopter_line();
}

void ModeEditorLocal::draw_helicopter_line() {
    log_debug("HELICOPTERO:{}", helicopter);
    if (!myhelicoptero || myhelicoptero->helicopter_path.empty()) return;
    // Paths are numbered from 1. With 3 of them, a step to 4 is held at 3 and a step to 0 at 1.
    helicopter = std::clamp(helicopter, 1, static_cast<int>(myhelicoptero->helicopter_path.size()));
    const PathAnimator& path = *myhelicoptero->helicopter_path[helicopter - 1];
    Line& line = *lineRendererHelicoptero;
    line.points.clear();
    for (int vertex = 0; vertex < helicopter_vertices; ++vertex)
        line.points.push_back(path.position_at(static_cast<float>(vertex) * helicopter_sample));
    lineRendererHelicoptero->object().set_active(true);
    // 0 stands for a flight time not yet set. The path's duration fills it in, cut to a whole
    // number: 42.7 gives 42. A time already set survives a change of path.
    if (helicopterTime == 0) {
        helicopterTime = static_cast<int>(path.duration);
        update_ui_player_parameters();
    }
}

// Steps by 10 below 40 and by 5 from there on: 30 goes to 40, then to 45, and 138 stops at 140.
void ModeEditorLocal::change_helicopter_time_add() {
    helicopterTime =
        std::min(helicopterTime + (helicopterTime < long_flight ? long_step : short_step), longest_flight);
    update_ui_player_parameters();
}

// Steps down by 5 at any length, so it does not retrace the long steps up: 40 goes to 35, and 12
// stops at 10.
void ModeEditorLocal::change_helicopter_time_no() {
    helicopterTime = std::max(helicopterTime - short_step, shortest_flight);
    update_ui_player_parameters();
}

// Null when the index, which an opened level also sets, names no spawn of this scene. Callers then
// leave the player's box as it is.
SpawnPlayerValues* ModeEditorLocal::spawn_values() const {
    if (PlayerPosId < 0 || PlayerPosId >= std::ssize(spawnplayervalues)) return nullptr;
    return spawnplayervalues[PlayerPosId].get();
}

void ModeEditorLocal::change_spawn(int step) {
    const int count = static_cast<int>(spawnplayervalues.size());
    if (count == 0) return;
    // Wraps at both ends. The remainder of a negative number is negative, hence the added count:
    // from 0 a step of -1 among 4 spawns gives -1, then 3.
    PlayerPosId = ((PlayerPosId + step) % count + count) % count;
    posOffset = 0;
    // The box moves first, because the camera flies to wherever the box stands.
    update_posPlayer();
    moveCamToPlayer();
    ResetRotation();
    update_ui_player_parameters();
}

void ModeEditorLocal::change_offset(float step) {
    posOffset += step;
    update_posPlayer();
    update_ui_player_parameters();
}

void ModeEditorLocal::update_posPlayer() {
    if (const SpawnPlayerValues* spawn = spawn_values())
        boxPlayerEditor->set_position(spawn_limits::place(*spawn, posOffset));
}

void ModeEditorLocal::ResetRotation() {
    const SpawnPlayerValues* spawn = spawn_values();
    if (!spawn) return;
    boxPlayerEditor->set_euler({0, spawn_limits::middle_yaw(*spawn), 0});
    // Read back from the box, so later turns start from the angles it reports.
    PlayerRotation = boxPlayerEditor->euler();
}

void ModeEditorLocal::turn_player(Vec2 pitch_and_yaw) {
    PlayerRotation.x += pitch_and_yaw.x;
    PlayerRotation.y += pitch_and_yaw.y;
    updateRotationPlayer();
}

// Brings the rotation within the current spawn's limits before the box takes it, so the stored
// angles and the box agree.
void ModeEditorLocal::updateRotationPlayer() {
    const SpawnPlayerValues* spawn = spawn_values();
    if (!spawn) return;
    PlayerRotation = spawn_limits::held(*spawn, PlayerRotation);
    boxPlayerEditor->set_euler(PlayerRotation);
    update_ui_player_parameters();
}

void ModeEditorLocal::moveCamToPlayer() {
    if (!mytouchactions) return;
    Vec3 target = boxPlayerEditor->position();
    if (PlayerPosId == 0) target.z += first_spawn_distance;
    mytouchactions->FlyTo(target);
}

void ModeEditorLocal::update_ui_player_parameters() {
    text_zombies_objetive->set_number(zombies_objetive);
    text_humans_permitted->set_number(humans_permitted);
    text_weather->set_text(load_language().gettext(weather));
    const bool is_known = weather == Weather::night || weather == Weather::rain;
    if (icon_weather) icon_weather->set_image(format("icon/weather_{}", is_known ? weather : Weather::sunny));
    text_helicopter->set_number(helicopter);
    text_helicopter_time->set_text(format("{}{}", helicopterTime, seconds_unit()));
    // This changes the stored offset too, rounding it up to hundredths: 1.234 becomes 1.24.
    posOffset = std::ceil(posOffset * 100) / 100;
    text_spawn->set_number(PlayerPosId + 1);
    text_offset->set_text(tenths(posOffset));
    text_pitch->set_text(tenths(PlayerRotation.x));
    text_yaw->set_text(tenths(PlayerRotation.y));
    // Just one of the two subpanels shows: a level starts either from a spawn or in a helicopter.
    ui_player_player_subpanel->set_active(helicopter <= 0);
    ui_player_helicopter_subpanel->set_active(helicopter > 0);
}

}  // namespace ashfall
