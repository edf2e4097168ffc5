/*
 * Decides from saved progress whether the menus still need guidance, then creates the overlay and
 * tells it which mission step to run.
 */
#include "frontend/tutorial/walkthrough.h"

#include "core/save/save_store.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"

namespace ashfall {
namespace {

constexpr int last_guided_day = 9;

}  // namespace

std::string progress_key() {
    // Each part defaults to 1, so an empty save gives "111".
    return format("{}{}{}", SaveLoadData::loadInt(save_key::last_unlocked_region, 1),
                  SaveLoadData::loadInt(save_key::last_unlocked_type, 1),
                  SaveLoadData::loadInt(save_key::last_unlocked_number, 1));
}

bool needs_walkthroughs() {
    return SaveLoadData::loadInt(save_key::last_unlocked_mission(1, MissionType::campaign)) <=
               last_guided_day &&
           SaveLoadData::loadInt(save_key::region_unlocked(2)) != 1;
}

Ref<Object> create_tutorial_overlay() {
    Ref<Object> overlay = instantiate("Prefabs/MODE_TUTORIAL");
    if (overlay) overlay->set_name("MODE_TUTORIAL");
    return overlay;
}

void start_mission_select_walkthrough() {
    const std::string progress = progress_key();
    // Three characters mean three single digits. Number 12 gives "1112", which has the right
    // prefix but fails on length.
    const bool is_early_day = progress.size() == 3 && progress.starts_with("11");
    if (!is_early_day || !needs_walkthroughs()) return;
    if (const Ref<Object> overlay = create_tutorial_overlay())
        overlay->send("ActivarTutorialMissions", progress == "112" ? 1 : 2);
}

}  // namespace ashfall
