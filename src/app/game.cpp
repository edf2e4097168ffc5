#include "app/game.h"

#include "core/components.h"
#include "platform/components.h"
#include "platform/scene/scene.h"

namespace ashfall {

void register_all_components() {
    register_platform_components();
    register_core_components();
}

void launch_game() {
    register_all_components();
    load_scene("room");
}

}  // namespace ashfall
