#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ashfall {

class Camera;

/// A map's table of the cameras that can show a kill near a spawn point, and its death camera.
class TriggerBulletCam : public Component {
public:
    static void describe(Schema& schema);
    void verify() const override;

    /// None for a spawn point without one.
    Ref<Camera> CameraFromSpawn(int id) const;

    Ref<Camera> camref_whenzombiemuerde;

private:
    std::vector<int> spawns_with_camera;
    std::vector<Ref<Camera>> camref;
};

}  // namespace ashfall
