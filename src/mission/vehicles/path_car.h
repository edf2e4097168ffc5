#pragma once

#include "mission/vehicles/motorised.h"

namespace ashfall {

class PathAnimator;

/// A car without physics: one path carries it, and a second carries the point that it faces.
class CarController : public Motorised {
public:
    static void describe(Schema& schema);

    void start_car_game();
    void pause_car(bool activar);
    void stop_car();
    void slowmotion_ON() { set_slowed(true); }
    void slowmotion_OFF() { set_slowed(false); }

private:
    void on_start() override;
    void set_slowed(bool slowed);
    PathAnimator& path() const;
    PathAnimator& target_path() const;

    std::vector<Ref<PathAnimator>> cars_path;
    std::vector<Ref<PathAnimator>> cars_targets_path;
    float pathtime = 0;
};

}  // namespace ashfall
