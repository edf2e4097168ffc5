/*
 * Looks up the camera for a spawn point in two parallel lists: the id's index in
 * `spawns_with_camera` is also the camera's index in `camref`.
 */
#include "mission/cameras/kill_cameras.h"

#include <algorithm>

#include "platform/render/camera.h"

namespace ashfall {

void TriggerBulletCam::describe(Schema& schema) {
    schema.field("camref_whenzombiemuerde", &TriggerBulletCam::camref_whenzombiemuerde);
    schema.field("spawns_with_camera", &TriggerBulletCam::spawns_with_camera);
    schema.field("camref", &TriggerBulletCam::camref);
}

void TriggerBulletCam::verify() const {
    if (!camref_whenzombiemuerde) throw DataError("needs a death camera");
    // Equal lengths keep the index found in one list valid in the other.
    if (camref.size() != spawns_with_camera.size())
        throw DataError("needs one camera for each spawn point that it lists");
}

Ref<Camera> TriggerBulletCam::CameraFromSpawn(int id) const {
    // With spawns {4, 7}, id 7 gives `camref[1]`. The first of duplicate ids wins.
    const auto found = std::find(spawns_with_camera.begin(), spawns_with_camera.end(), id);
    return found == spawns_with_camera.end() ? nullptr : camref.at(found - spawns_with_camera.begin());
}

}  // namespace ashfall
