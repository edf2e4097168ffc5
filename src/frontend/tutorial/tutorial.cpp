/*
 * Holds the tools that the lessons share: finding and showing HUD controls, waiting for one press,
 * holding the game and watching for humans in the line of fire. A lesson shows a panel, takes a
 * hold and hooks a button, and the hooked action undoes these. One button is hooked at a time, in
 * button_item, so a new hook replaces the last. The sniper and scene references must be set before
 * the holds or the watch are used.
 */
#include "frontend/tutorial/tutorial.h"

#include "mission/controller/scene_controller.h"
#include "mission/person/person.h"
#include "platform/base/text.h"
#include "platform/physics/queries.h"
#include "platform/ui/button.h"
#include "weapon/controller/shot.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {

void ModeTutorial::describe(Schema& schema) {
    schema.field("steps_games", &ModeTutorial::steps_games);
    schema.field("steps_menu_main", &ModeTutorial::steps_menu_main);
    schema.field("steps_menu_missions", &ModeTutorial::steps_menu_missions);
    schema.field("steps_menu_improve", &ModeTutorial::steps_menu_improve);
    schema.field("cam_tut_spankys", &ModeTutorial::cam_tut_spankys);
    schema.field("ishuman", &ModeTutorial::ishuman);
    schema.field("remember_zoom", &ModeTutorial::remember_zoom);
    schema.field("leftmovemark", &ModeTutorial::leftmovemark);
    schema.field("rightmovemark", &ModeTutorial::rightmovemark);
    schema.field("HitLayers", &ModeTutorial::HitLayers);

    // Messages are found by these texts. The mission walkthrough sends "ActivarTutorialMissions",
    // so a changed name has to change at its sender as well.
    schema.message("ActivarTutorialGame", &ModeTutorial::ActivarTutorialGame);
    schema.message("check_scrollbar", &ModeTutorial::check_scrollbar);
    schema.message("freeze_zombie", &ModeTutorial::freeze_zombie);
    schema.message("check_change_weapon_off", &ModeTutorial::check_change_weapon_off);
    schema.message("ActivarTutorialMenu", &ModeTutorial::ActivarTutorialMenu);
    schema.message("ActivarTutorialMissions", &ModeTutorial::ActivarTutorialMissions);
    schema.message("ActivarTutorialImprove", &ModeTutorial::ActivarTutorialImprove);
    schema.message("press_tutorial_main_screen_1_1", &ModeTutorial::press_tutorial_main_screen_1_1);
    schema.message("press_tutorial_missions_screen_1_1", &ModeTutorial::press_tutorial_missions_screen_1_1);
    schema.message("tutorial_improve_screen_1_2", &ModeTutorial::tutorial_improve_screen_1_2);
    schema.message("tutorial_improve_screen_1_3", &ModeTutorial::tutorial_improve_screen_1_3);
    schema.message("tutorial_improve_screen_1_4", &ModeTutorial::tutorial_improve_screen_1_4);
    schema.message("tutorial_improve_screen_1_5", &ModeTutorial::tutorial_improve_screen_1_5);
}

Ref<Object> ModeTutorial::control(std::string_view path) {
    return find_object(format("PlayerAndCamerasPrefab/CameraGUI/{}", path));
}

void ModeTutorial::show(Controls controls) {
    for (const std::string_view path : controls) control(path)->set_active(true);
}

void ModeTutorial::hide(Controls controls) {
    for (const std::string_view path : controls) control(path)->set_active(false);
}

void ModeTutorial::show_panel(Panel panel, bool shown) {
    // The enum value is the index, and 4 has no name: move is 5 and radar is 9, so the list needs
    // ten entries to reach the radar panel.
    steps_games.at(static_cast<std::size_t>(panel))->set_active(shown);
}

void ModeTutorial::hook(std::string_view path, Signal<> Button::*step, std::function<void()> action) {
    unhook();
    button_item = control(path)->component_in_children<Button>(true);
    (*button_item.*step).connect(*this, [this, action = std::move(action)] {
        // Unhooking comes before the action, because an action may hook the next button and a
        // later unhook would drop that new connection.
        unhook();
        action();
    });
}

// Which step was hooked is not remembered, so both signals are cleared. The button stays in
// button_item, and calling this again is harmless.
void ModeTutorial::unhook() {
    if (!button_item) return;
    button_item->pressed.disconnect(*this);
    button_item->released.disconnect(*this);
}

void ModeTutorial::hold_scene(bool held) {
    sniper->isfiring = held;
    if (held)
        scene->freezeAllanimations();
    else
        scene->UnfreezeAllanimations();
}

void ModeTutorial::hold_time(bool held) {
    // Setting isfiring is what keeps the player from firing during a hold, here as in hold_scene.
    sniper->isfiring = held;
    // Release sets the scale to 1, not to the value it had before the hold.
    set_time_scale(held ? 0 : 1);
}

// The default interval of 0.025 seconds gives about 40 checks a second. The timer's name must
// match the one that on_disable cancels.
void ModeTutorial::watch_humans(float interval) {
    every(0.1f, interval, "watch_humans", [this] {
        const auto hit =
            raycast({sniper->player->position(), sniper->player->forward()}, Shot::reach, HitLayers);
        if (!hit) return ishuman->set_active(false);
        const Ref<PersonControl2> person = hit->object->root().component<PersonControl2>();
        // The layer is tested on the object that was hit, but the person is looked for on its
        // root. A hit on something else leaves the hint as it was; only a miss hides it.
        if (hit->object->layer() == Layer::person && person && person->ishuman) ishuman->set_active(true);
    });
}

// Stops timers and the hook before hiding panels, so no pending step shows one again. Holds and
// the sniper's permissions are left as they are.
void ModeTutorial::end_lesson() {
    cancel_all_timers();
    unhook();
    for (const Ref<Object>& panel : steps_games) panel->set_active(false);
    for (const Ref<Object>& hint : {ishuman, remember_zoom}) hint->set_active(false);
}

}  // namespace ashfall
