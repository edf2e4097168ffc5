#pragma once

#include "mission/vehicles/motorised.h"

namespace ashfall {

class PathAnimator;

/// The helicopter that the player shoots from. It hovers until play starts, then flies the mission's path.
class HelicopterController : public Motorised {
public:
    static void describe(Schema& schema);

    void start_helicopter_game();
    void pause_helicopter(bool activar);
    void stop_helicopter();
    void slowmotion_ON();
    void slowmotion_OFF();

    std::vector<Ref<PathAnimator>> helicopter_path;
    Ref<Object> helicopter_obj;

private:
    void on_start() override;
    void on_update() override;
    void calcularandompos();
    PathAnimator& path() const;

    Ref<Object> helicopter_initial_pos;
    Ref<Object> rotor_up;
    Ref<Object> humillo;
    bool inestablepos = false;
    Vec3 inestable_position;
    float pathtime = 0;
};

}  // namespace ashfall
