/*
 * Moves and turns the box that stands for the player as another spawn, offset or view is chosen.
 * The choice is kept in posplayerid, posOffset and rotation, and the box is set from them. Limits
 * come from the current spawn's values; where there are none, the box stays as it is.
 */
#include <algorithm>
#include <cmath>

#include "editor/developer/mode_editor.h"
#include "editor/widgets/camera_touch_actions.h"
#include "editor/widgets/spawn_limits.h"
#include "platform/base/text.h"
#include "platform/ui/text.h"
#include "weapon/controller/player_spawn.h"

namespace ashfall {
namespace {

constexpr float first_spawn_distance = 40;  // The first spawn stands at the map's south edge.

}  // namespace

SpawnPlayerValues* ModeEditor::spawn_values() const {
    if (posplayerid < 0 || posplayerid >= std::ssize(spawnplayervalues)) return nullptr;
    return spawnplayervalues[posplayerid].get();
}

void ModeEditor::change_spawn(int step) {
    const int count = static_cast<int>(spawnplayervalues.size());
    if (count == 0) return;
    // Adding count before the second remainder wraps a step below zero: with 4 spawns, 0 - 1 gives
    // -1, then 3.
    posplayerid = ((posplayerid + step) % count + count) % count;
    posOffset = 0;
    update_posPlayer();
    Vec3 target = boxPlayerEditor->position();
    if (posplayerid == 0) target.z -= first_spawn_distance;
    CamEditorTBPan->FlyTo(target);
    ResetRotation();
    refresh_texts();
}

void ModeEditor::change_offset(float step) {
    posOffset += step;
    update_posPlayer();
    refresh_texts();
}

void ModeEditor::update_posPlayer() {
    if (const SpawnPlayerValues* spawn = spawn_values())
        boxPlayerEditor->set_position(spawn_limits::place(*spawn, posOffset));
}

void ModeEditor::ResetRotation() {
    const SpawnPlayerValues* spawn = spawn_values();
    if (!spawn) return;
    boxPlayerEditor->set_euler({0, spawn_limits::middle_yaw(*spawn), 0});
    rotation = boxPlayerEditor->euler();
}

void ModeEditor::turn_player(Vec2 pitch_and_yaw) {
    rotation.x += pitch_and_yaw.x;
    rotation.y += pitch_and_yaw.y;
    updateRotationPlayer();
}

void ModeEditor::updateRotationPlayer() {
    const SpawnPlayerValues* spawn = spawn_values();
    if (!spawn) return;
    // The held angles replace the requested ones, so presses beyond a limit do not pile up and
    // have to be undone.
    rotation = spawn_limits::held(*spawn, rotation);
    boxPlayerEditor->set_euler(rotation);
    refresh_texts();
}

}  // namespace ashfall
