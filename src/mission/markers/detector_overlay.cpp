/*
 * Waits for play to begin, then lowers a material's alpha step by step, and at the end switches
 * the object off and detaches it from its parent.
 */
#include "mission/markers/detector_overlay.h"

#include "core/state/game_state.h"

namespace ashfall {

void initialdetector::describe(Schema& schema) {
    schema.field("RadarMaterial", &initialdetector::RadarMaterial);
    schema.field("objecttohide", &initialdetector::objecttohide);
}

void initialdetector::on_start() {
    if (RadarMaterial) RadarMaterial->color.a = 1;
}

void initialdetector::on_update() {
    // The exchange is reached only once the game is playing, and lets the rest run a single time
    // although on_update keeps being called.
    if (cinderwake().status_game != GameStatus::playing || std::exchange(activar, true)) return;
    if (RadarMaterial) after(0.5f, "Removing", &initialdetector::Removing);
    if (objecttohide) objecttohide->set_active(false);
}

void initialdetector::Removing() {
    if (counterRadar > 0) {
        // The decrement comes first, so the first step gives 19 * 0.05 = 0.95 and the twentieth,
        // 3.8 s later, gives 0.
        RadarMaterial->color.a = static_cast<float>(--counterRadar) * 0.05f;
        after(0.2f, "Removing", &initialdetector::Removing);
    } else {
        object().set_active(false);
        object().set_parent({});
    }
}

}  // namespace ashfall
