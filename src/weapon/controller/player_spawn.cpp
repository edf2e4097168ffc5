/*
 * Keeps the sniper inside the limits of the spawn his mission names. index_for_mission picks the
 * spawn by its place in the list from all(), slide moves a position along the one axis that the
 * spawn uses, and limit clamps pitch and yaw.
 */
#include "weapon/controller/player_spawn.h"

#include "core/missions/mission_record.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"

namespace ashfall {
namespace {

// Allowed angles run from 0 to above_zero and from below_zero to 360, and 180 splits the arc
// between, so the aim goes back to the limit that the view crossed. With 43 and 350, a view at 50
// clamps the aim to 0..43, and one at 345 clamps it to 350..360.
float limit_round_zero(float aim, float angle, float above_zero, float below_zero) {
    if (angle < 180 && angle > above_zero) return glm::clamp(aim, 0.0f, above_zero);
    if (angle > 180 && angle < below_zero) return glm::clamp(aim, below_zero, 360.0f);
    return aim;
}

}  // namespace

void SpawnPlayerValues::describe(Schema& schema) {
    using Self = SpawnPlayerValues;
    schema.field("invertX", &Self::invertX);
    schema.field("ladooPuesto", &Self::ladooPuesto);
    schema.field("offsetX_min", &Self::offsetX_min);
    schema.field("offsetX_max", &Self::offsetX_max);
    schema.field("offsetZ_min", &Self::offsetZ_min);
    schema.field("offsetZ_max", &Self::offsetZ_max);
    schema.field("yaw_min", &Self::yaw_min);
    schema.field("yaw_max", &Self::yaw_max);
    schema.field("pitch_min", &Self::pitch_min);
    schema.field("pitch_max", &Self::pitch_max);
    schema.field("corrector_zoom", &Self::corrector_zoom);
}

std::vector<Ref<SpawnPlayerValues>> SpawnPlayerValues::all() {
    return find_object("SpawnsPlayer")->components_in_children<SpawnPlayerValues>(true);
}

int SpawnPlayerValues::index_for_mission() {
    const int index = load_mission().SpawnPlayerID;
    if (index >= 0 && index < std::ssize(all())) return index;
    log_error("the mission names the player spawn {}, which this map lacks", index);
    // Index 0 still needs one spawn in the scene: of_mission looks it up with at(), which throws
    // on an empty list.
    return 0;
}

Vec3 SpawnPlayerValues::slide(Vec3 position, float step) const {
    // With invertX at 1, a positive step raises x but lowers z.
    step *= static_cast<float>(invertX);
    if (slides_along_x()) {
        position.x = glm::clamp(position.x + step, offsetX_min, offsetX_max);
    } else {
        position.z = glm::clamp(position.z - step, offsetZ_min, offsetZ_max);
    }
    return position;
}

Vec2 SpawnPlayerValues::limit(Vec2 aim, Vec3 angles) const {
    return {limit_round_zero(aim.x, angles.x, pitch_min, pitch_max),
            ladooPuesto ? glm::clamp(aim.y, yaw_min, yaw_max)
                        : limit_round_zero(aim.y, angles.y, yaw_min, yaw_max)};
}

}  // namespace ashfall
