#include <algorithm>
#include <cmath>

#include "editor/developer/mode_editor.h"
#include "editor/widgets/camera_touch_actions.h"
#include "platform/base/text.h"
#include "platform/ui/text.h"
#include "weapon/controller/player_spawn.h"

namespace ashfall {
namespace {

constexpr float first_spawn_distance = 40;  // The first spawn stands at the map's south edge.

float up_to_tenths(float value) {
    return std::ceil(value * 10) / 10;
}

float into_circle(float angle) {
    if (angle > 360) angle -= 360;
    if (angle < 0) angle += 360;
    return angle;
}

/// Holds an angle whose limits wrap round 0: below 180 at most `low`, from 180 at least `high`.
float held_round_zero(float angle, float low, float high) {
    angle = into_circle(angle);
    return angle < 180 ? std::min(angle, low) : std::max(angle, high);
}

}  // namespace

SpawnPlayerValues* ModeEditor::spawn_values() const {
    if (posplayerid < 0 || posplayerid >= std::ssize(spawnplayervalues)) return nullptr;
    return spawnplayervalues[posplayerid].get();
}

void ModeEditor::change_spawn(int step) {
    const int count = static_cast<int>(spawnplayervalues.size());
    if (count == 0) return;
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
    const SpawnPlayerValues* spawn = spawn_values();
    if (!spawn) return;
    Vec3 place = spawn->object().position();
    posOffset = up_to_tenths(posOffset);
    if (spawn->offsetX_max != 0) {
        const float x = std::clamp(place.x + posOffset, spawn->offsetX_min, spawn->offsetX_max);
        posOffset = x - place.x;
        place.x = x;
    } else {
        const float z = std::clamp(place.z + posOffset, spawn->offsetZ_min, spawn->offsetZ_max);
        posOffset = z - place.z;
        place.z = z;
    }
    boxPlayerEditor->set_position(place);
}

void ModeEditor::ResetRotation() {
    const SpawnPlayerValues* spawn = spawn_values();
    if (!spawn) return;
    float yaw = 0;
    if (spawn->ladooPuesto) {
        // A plain interval: its middle faces the allowed view.
        yaw = (spawn->yaw_min + spawn->yaw_max) / 2;
    } else {
        // The middle of the arc from the maximum up through 360 to the minimum.
        yaw = spawn->yaw_min - (spawn->yaw_min + 360 - spawn->yaw_max) / 2;
        if (yaw < 0) yaw += 360;
    }
    boxPlayerEditor->set_euler({0, up_to_tenths(yaw), 0});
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
    float yaw = up_to_tenths(rotation.y);
    yaw = spawn->ladooPuesto ? std::clamp(yaw, spawn->yaw_min, spawn->yaw_max)
                             : held_round_zero(yaw, spawn->yaw_min, spawn->yaw_max);
    const float pitch = held_round_zero(up_to_tenths(rotation.x), spawn->pitch_min, spawn->pitch_max);
    rotation = {pitch, yaw, 0};
    boxPlayerEditor->set_euler(rotation);
    refresh_texts();
}

}  // namespace ashfall
