/*
 * Turns a press of Android's back key into one action chosen by the scene's name. on_update takes
 * the press and route picks the branch: a mission pauses or resumes, an open window is closed, and
 * otherwise the screen is left. Screens are reached as typed components or through tell, which
 * goes by class name. execute_action swallows further presses for a quarter of a second, and
 * on_scene_loaded sets it afresh for each new scene.
 */
#include "frontend/back_key.h"

#include "core/state/game_state.h"
#include "core/text/language.h"
#include "economy/energy_bar.h"
#include "economy/free_currency_screen.h"
#include "economy/shop/weapon_shop.h"
#include "economy/upgrades/timed_upgrades.h"
#include "frontend/menu/main_menu.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

constexpr float repeat_seconds = 0.25f;

/// Sends a message to the first component of a class. By name, so that the router depends on few screens.
void tell(std::string_view receiver, std::string_view message) {
    // A message for a class with no active component is dropped silently, so callers can address
    // several windows without first asking which one is open.
    for (const Ref<Component>& component : engine().world().active_components()) {
        if (component->type().name != receiver) continue;
        component->receive(message);
        return;
    }
}

bool is_shown(const Ref<Object>& window) {
    return window && window->is_active_self();
}

bool is_free_currency_open() {
    // The component's mere existence counts as open; no visibility flag is read.
    return static_cast<bool>(find_component<CWStoreKit_Base>());
}

/// True if there was one to close.
bool close_energy_popup() {
    const Ref<HeartsControl> bar = find_component<HeartsControl>();
    if (!bar || !is_shown(bar->btn_more_energy)) return false;
    bar->hide_more_energy();
    return true;
}

void close_finished_upgrade() {
    const Ref<CheckUpgradeWeapons> upgrades = find_component<CheckUpgradeWeapons>();
    if (upgrades && is_shown(upgrades->uibtn)) upgrades->cerrar();
}

void close_in_main_menu() {
    // open_options flips the window, so without the is_shown test a press would open the options
    // instead of closing them.
    if (const Ref<MenuControl> menu = find_component<MenuControl>(); menu && is_shown(menu->ui_options))
        menu->open_options();
    close_finished_upgrade();
    tell("dailyreward", "getReward");
    close_energy_popup();
    tell("UICONFIGURATOR", "close");
    tell("CWFacebook", "close_panel");
}

void close_in_mission_select() {
    close_energy_popup();
    tell("ui_box_aceptarmision", "press_close");
    tell("notes", "close");
}

void close_in_shop() {
    // While the free currency screen exists, the press does nothing here. Otherwise the energy
    // popup goes first, and the purchase question behind it waits for the next press.
    if (is_free_currency_open() || close_energy_popup()) return;
    const Ref<WeaponShopControl> shop = find_component<WeaponShopControl>();
    if (shop && is_shown(shop->ui_confirmar_compra)) shop->receive("close_purchase_question");
}

void close_window(std::string_view scene) {
    if (scene == "main") close_in_main_menu();
    if (scene == "missions") close_in_mission_select();
    if (scene == "tienda") close_in_shop();
    if (scene == "improveweapon") {
        close_energy_popup();
        close_finished_upgrade();
    }
}

void leave_screen(std::string_view scene) {
    if (scene == "missions") tell("MissionControl", "atras");
    if (scene == "tienda") tell("WeaponShopControl", "Atras");
    if (scene == "improveweapon") tell("MejoraArmaMenuControl", "load_main_scene");
    if (scene == "ServerMaps") tell("ServerMapsRequest", "go_back");
}

void pause_or_resume() {
    const Ref<AutoFireCS> weapon = find_component<AutoFireCS>();
    if (time_scale() > 0) {
        // While the power-up question is up, the press is ignored and the game keeps running.
        if (weapon && !is_shown(weapon->ui_aceptar_powerup)) weapon->receive("pause");
        return;
    }
    tell("ControlPause", "reanudar");
    if (!weapon || is_free_currency_open()) return;
    if (is_shown(weapon->ui_aceptar_powerup) || is_shown(weapon->ui_comprar_mas))
        weapon->receive("no_activate_powerup");
    tell("CWFacebookInGame", "close");
    tell("boxhelp_ui", "close_box");
}

}  // namespace

void AndroidTouchButtons::describe(Schema& schema) {
    schema.message("alertButtonClickedEvent", &AndroidTouchButtons::alertButtonClickedEvent);
    schema.message("alertCancelledEvent", &AndroidTouchButtons::alertCancelledEvent);
}

void AndroidTouchButtons::on_update() {
    if (host().device().system != "Android" || !input().is_down(Key::back)) return;
    question_kill = false;
    if (execute_action) return;
    execute_action = true;
    run(cancel_execute());
    route();
}

void AndroidTouchButtons::route() {
    const std::string& scene = scene_name();
    // Missions are settled before is_ui_window_opened is looked at, so that flag plays no part in
    // them.
    if (scene.starts_with("room")) {
        // Neither film has a button to leave it by.
        tell("MODETRAILER", "end");
        tell("SCENEPREVIEW", "end");
        return pause_or_resume();
    }
    // A press that closes a window ends here, so it does not leave the screen as well.
    if (cinderwake().is_ui_window_opened) return close_window(scene);
    question_kill = scene == "main";
    leave_screen(scene);
}

Routine AndroidTouchButtons::cancel_execute() {
    // Counts real time, because a paused mission has a time scale of zero and game time would not
    // advance.
    co_await wait_real(repeat_seconds);
    execute_action = false;
}

void AndroidTouchButtons::on_scene_loaded() {
    question_kill = false;
    // The press that left one screen must not leave the next one too.
    execute_action = input().is_down(Key::back);
    // A countdown begun before the load would clear execute_action too early for the new scene, so
    // it is stopped before a fresh one starts.
    stop_all_routines();
    if (execute_action) run(cancel_execute());
}

void AndroidTouchButtons::alertButtonClickedEvent(const std::string& text) {
    // The button's caption is compared with YES in the current language, so the question must have
    // been asked in that same language.
    if (text != load_language().gettext("YES")) return;
    question_kill = false;
    engine().request_quit();
}

}  // namespace ashfall
