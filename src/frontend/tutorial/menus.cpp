/*
 * Guides the player through the main, mission and weapon-improvement menus, one panel at a time,
 * with distracting objects hidden. Steps that wait for a certain press hold the window flag, which
 * quiets the buttons that heed it. The mission and improvement walks release that hold at their
 * last step. Messages start the walks and turn pages, but the play button is hooked directly in
 * on_start.
 */
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/state/window_flag.h"
#include "core/weapons/weapon_table.h"
#include "frontend/missions/mission_select.h"
#include "frontend/tutorial/tutorial.h"
#include "frontend/tutorial/walkthrough.h"
#include "frontend/widgets/game_button.h"

namespace ashfall {
namespace {

// The values are the plain numbers that ActivarTutorialMenu receives. A number outside them, such
// as 7, hides both groups of objects and points at nothing.
enum class MenuStep { point_to_missions = 1, keep_it_plain = 2, point_to_upgrades = 3, upgraded = 4 };

constexpr std::string_view missions_button =
    "UI/ui_downcenter/Container/HorizontalLayout/Mission/button_fire";
constexpr std::string_view upgrades_button =
    "UI/ui_downcenter/Container/HorizontalLayout/Upgrade/button_mejorarweapon";
constexpr std::string_view play_button = "UI/ui_downcenter/button_fire";

bool may_guide_in(std::string_view scene) {
    return !cinderwake().MODE_EXTREME && scene_name() == scene;
}

void hide_objects(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        if (const Ref<Object> found = find_object(path)) found->set_active(false);
    }
}

Ref<tk2dUIItem> button_at(std::string_view path) {
    const Ref<Object> found = find_object(path);
    return found ? found->component<tk2dUIItem>() : nullptr;
}

// The return comes before the hold, so a menu that lacks this button is not locked with no way on.
// Clearing the button's own setting lets its messages through while the flag is held.
void lock_all_but(ModeTutorial& tutorial, std::string_view path) {
    const Ref<tk2dUIItem> button = button_at(path);
    if (!button) return;
    window_flag().hold(tutorial);
    button->dont_work_if_ui_window_opened = false;
}

/// Whether an upgrade that ends the walkthrough can be paid for, or is on its way.
bool can_upgrade() {
    // An upgrade target other than 0 on one stat settles the answer, whatever the money.
    for (const WeaponStat stat : weapon_stats) {
        if (SaveLoadData::loadInt(save_key::upgrade_target(weapons_manager().id_arma_selected, stat)) != 0)
            return true;
    }
    const int money = SaveLoadData::loadInt(save_key::money);
    // A price of 0 or less does not count as an offer: with 500 in hand and prices of 0, 600 and
    // 450, only the last is affordable.
    const auto is_affordable = [money](int price) { return price > 0 && price <= money; };
    return is_affordable(weapons_manager().mejora_power_selected(0)) ||
           is_affordable(weapons_manager().mejora_stability_selected(0)) ||
           is_affordable(weapons_manager().mejora_capacity_selected(0));
}

}  // namespace

void ModeTutorial::turn_page(const std::vector<Ref<Object>>& panels, std::size_t page) {
    panels.at(page)->set_active(false);
    panels.at(page + 1)->set_active(true);
}

void ModeTutorial::ActivarTutorialMenu(int step) {
    if (!may_guide_in("main")) return;
    const auto menu_step = static_cast<MenuStep>(step);
    hide_objects({"UI/ui_downcenter/ui_dogs", "UI/ui_FACEBOOK"});
    if (menu_step == MenuStep::upgraded) return;

    hide_objects({"UI/ui_downcenter/ui_spanky", "UI/ui_downcenter/ui_bullethollow",
                  "UI/ui_downcenter/ui_missiles", "UI/ui_downcenter/ui_radar"});
    if (menu_step == MenuStep::point_to_missions) press_tutorial_main_screen_1_1();
    // A player who cannot upgrade has to reach the missions, to earn the money for it.
    if (menu_step == MenuStep::point_to_upgrades && can_upgrade()) {
        steps_menu_main.at(2)->set_active(true);
        lock_all_but(*this, upgrades_button);
    }
}

void ModeTutorial::press_tutorial_main_screen_1_1() {
    // Released first because lock_all_but takes no hold when the button is missing, and an earlier
    // hold would then remain.
    window_flag().release(*this);
    lock_all_but(*this, missions_button);
    turn_page(steps_menu_main, 0);
}

void ModeTutorial::ActivarTutorialMissions(int step) {
    if (!may_guide_in("missions")) return;
    hide_objects({"UI/button_NOTES"});
    if (step != 1) return;
    // This hold lasts until the release handler from on_start lets it go.
    window_flag().hold(*this);
    press_tutorial_missions_screen_1_1();
}

void ModeTutorial::press_tutorial_missions_screen_1_1() {
    turn_page(steps_menu_missions, 0);
}

void ModeTutorial::on_start() {
    if (!may_guide_in("missions") || progress_key() != "112") return;
    button_item = button_at(play_button);
    if (!button_item) return;
    // A locked button withholds its message but still tells its subscribers, so this handler
    // starts the mission itself. Unhooking first keeps a second release from starting it again.
    button_item->released.connect(*this, [this] {
        unhook();
        steps_menu_missions.at(1)->set_active(false);
        window_flag().release(*this);
        find_component<MissionControl>()->play();
    });
}

// The walk shows panel 0, turns pages 0 to 2 and ends on panel 3, so its list needs four panels.
void ModeTutorial::ActivarTutorialImprove() {
    if (!may_guide_in("improveweapon")) return;
    window_flag().hold(*this);
    steps_menu_improve.at(0)->set_active(true);
}

void ModeTutorial::tutorial_improve_screen_1_5() {
    steps_menu_improve.at(3)->set_active(false);
    window_flag().release(*this);
}

}  // namespace ashfall
