/*
 * Registers the components of every layer and starts the game. The engine must already exist when
 * launch_game runs, and registration comes first because the prefab and the scene name components
 * by their registered types.
 */
#include "app/game.h"

#include "core/components.h"
#include "core/state/game_state.h"
#include "core/state/window_flag.h"
#include "economy/components.h"
#include "editor/components.h"
#include "frontend/components.h"
#include "frontend/widgets/notice.h"
#include "mission/components.h"
#include "platform/components.h"
#include "platform/scene/scene.h"
#include "platform/storage/preference_keeper.h"
#include "services/components.h"
#include "weapon/components.h"

namespace ashfall {

void register_all_components() {
    register_platform_components();
    register_core_components();
    register_mission_components();
    register_weapon_components();
    register_frontend_components();
    register_economy_components();
    register_services_components();
    register_editor_components();
}

void launch_game() {
    register_all_components();
    // Connected before the first scene loads, so trouble with the preferences from then on reaches
    // the player as a notice.
    engine().system<PreferenceKeeper>().trouble.connect(&Notice::show);
    window_flag();
    cinderwake().MODE_DEVELOPER = host().device().developer;
    // Not in a scene: a reset runs start-up again, and there must never be two of these.
    instantiate("Prefabs/residents")->keep_across_scenes();
    load_scene("consent");
}

}  // namespace ashfall
