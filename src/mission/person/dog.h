#pragma once

#include <vector>

#include "core/state/constants.h"
#include "platform/scene/component.h"

namespace ashfall {

class ClipPlayer;
class PersonControl2;

/// The helper dog. It runs a zombie's route backwards until they meet, holds the zombie for a while,
/// and leaves.
class dogControl : public Component {
public:
    static void describe(Schema& schema);

    /// Where a dog that is to meet this zombie sets out from.
    static Vec3 starting_point(const PersonControl2& zombie);
    void send_after(const PersonControl2& zombie);

    /// It has reached a zombie.
    void activatedog();
    void delete_dog();

    void freeze_animation();
    void unfreeze_animation();
    void update_speed(bool activate);

    bool isActive = false;
    bool irse = false;  ///< Its work is done.

private:
    void on_start() override;
    void on_update() override;

    void rayYaxis();
    Vec3 advance_route();
    void deactivatedog();

    Ref<Collider> dogcollider;
    Ref<ClipPlayer> doganimation;
    Ref<Object> dog_raycast;
    LayerMask onlyRaycast = LayerMask::of(Layer::scenery, Layer::concrete);

    Ref<Object> targetOfthePerson;
    std::vector<Ref<Object>> waypoints_intermedios;
    float actualspeed = 3;
    float targetspeed = 3;
    float posY = 0;
};

}  // namespace ashfall
