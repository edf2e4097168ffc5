/*
 * Teaches the player one skill per lesson by hiding parts of the HUD, showing a panel and waiting
 * for the right action. ActivarTutorialGame finds the weapon and the scene's controller, saves the
 * step and starts its lesson. From there control passes through button hooks and named timers,
 * each step setting up the next. The names matter, because a step ends its watch by cancelling the
 * timer of that name.
 */
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "frontend/tutorial/hud_controls.h"
#include "frontend/tutorial/tutorial.h"
#include "mission/controller/scene_controller.h"
#include "mission/person/person.h"
#include "platform/animation/tween.h"
#include "platform/physics/queries.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_bar.h"
#include "weapon/controller/shot.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

/// The numbers are kept in saved games.
enum class Lesson {
    aiming = 1,
    zooming_first = 2,
    swapping = 3,
    lent_weapon = 4,
    slow_motion = 5,
    dog = 6,
    moving = 7,
    radar = 8,
    // The lesson of zooming first, with the secret boxes moved beforehand.
    zooming_first_with_boxes = 22,
};

// The pause between two looks at the scene, used by the timers that watch the player.
constexpr float glance_seconds = 0.1f;
/// A zombie counts as found when the crosshair passes this near it.
constexpr float finder_radius = 1.5f;
// Both limits are positions along playerPOS_x and must be passed, not just reached: -2.1 ends the
// move to the left, -2 does not.
constexpr float far_enough_left = -2;
constexpr float far_enough_right = 7.7f;
constexpr Vec3 beckoning_scale{1.2f, 1.2f, 1.2f};
constexpr float beckoning_seconds = 0.5f;

}  // namespace

void ModeTutorial::ActivarTutorialGame(int step) {
    // Leaves before anything is saved, so these modes do not disturb the player's tutorial status.
    if (cinderwake().MODE_LEVEL_TEST || cinderwake().MODE_EXTREME) return;
    // Both are found anew at each call and must be set before a lesson starts, since the lessons
    // use them without a check.
    sniper = find_component<AutoFireCS>();
    scene = find_component<createmutantes>();
    sniper->OnEndGame.connect(*this, &ModeTutorial::end_lesson);
    cinderwake().tutorial_status = step;
    SaveLoadData::saveInt(save_key::tutorial_status, step);

    // A step that has no case here is still saved, but starts no lesson.
    switch (static_cast<Lesson>(step)) {
        case Lesson::aiming: return teach_aiming();
        case Lesson::zooming_first_with_boxes: move_secret_boxes({-22, 0, 11}); [[fallthrough]];
        case Lesson::zooming_first: return teach_zooming_first();
        case Lesson::swapping: return teach_swapping();
        case Lesson::lent_weapon:
            hide({hud::power_ups, hud::right, hud::left});
            forbid_power_ups();
            return watch_humans();
        case Lesson::slow_motion: return teach_slow_motion();
        case Lesson::dog: return offer_dog_and_radar();
        case Lesson::moving: return teach_moving();
        case Lesson::radar: return teach_radar();
    }
}

void ModeTutorial::teach_aiming() {
    // This lesson belongs to the opening room; elsewhere the HUD is left whole.
    if (scene_name() != "room") return;
    hide({hud::power_ups, hud::fire, hud::left, hud::right, hud::pause, hud::zoom_bar, hud::swap, hud::zoom,
          hud::ammunition, hud::tallies});
    show_panel(Panel::look);
    sniper->allow_swap_weapon = false;
    every(glance_seconds, glance_seconds, "look_for_zombie", &ModeTutorial::look_for_zombie);
}

// Casts a thick ray from the weapon's view to see what the crosshair is near. A human turns on the
// warning and the watch goes on; a zombie ends it and leads to the zoom.
void ModeTutorial::look_for_zombie() {
    const Object& eye = sniper->object();
    const auto hit = sphere_cast({eye.position(), eye.forward()}, finder_radius, Shot::reach, HitLayers);
    if (!hit) return ishuman->set_active(false);
    const Ref<PersonControl2> person = hit->object->root().component<PersonControl2>();
    // Something other than a person leaves the warning as it was; only an empty view above clears
    // it.
    if (hit->object->layer() != Layer::person || !person) return;
    ishuman->set_active(person->ishuman);
    if (person->ishuman) return;
    log_debug("has detectado al zombie");
    ask_for_zoom();
}

void ModeTutorial::ask_for_zoom() {
    // Without this the timer would find the same zombie again and restart the step.
    cancel("look_for_zombie");
    show({hud::zoom});
    show_panel(Panel::look, false);
    show_panel(Panel::zoom);
    hook(hud::zoom, &Button::released, [this] { ask_for_shot(); });
}

// Past the middle of the bar, the lesson on the zoom bar follows after a second.
void ModeTutorial::check_scrollbar() {
    if (sniper->scrollzoombar->value() > 0.5f) after(1, "ask_for_zoom_bar", &ModeTutorial::ask_for_zoom_bar);
}

void ModeTutorial::ask_for_zoom_bar() {
    show({hud::zoom_bar});
    show_panel(Panel::zoom, false);
    show_panel(Panel::zoom_bar);
    every(glance_seconds, 0.02f, "watch_zoom_bar", [this] {
        // Waits until the bar is drawn down below a quarter, then stops the watch and asks for the
        // shot a second later.
        if (sniper->scrollzoombar->value() >= 0.25f) return;
        cancel("watch_zoom_bar");
        after(1, "ask_for_shot", &ModeTutorial::ask_for_shot);
    });
}

void ModeTutorial::ask_for_shot() {
    // This step can be reached from the zoom button or from the zoom bar, so it clears the watch
    // and the panels of both.
    cancel("watch_zoom_bar");
    show({hud::zoom, hud::fire, hud::zoom_bar});
    show_panel(Panel::zoom, false);
    show_panel(Panel::zoom_bar, false);
    show_panel(Panel::fire);
    // The zombies may have been frozen by freeze_zombie, and have to move again before the player
    // fires.
    scene->UnfreezeAllanimations();
    hook(hud::fire, &Button::pressed, [this] {
        scene->activarZombies();
        show_panel(Panel::fire, false);
        watch_humans();
    });
}

void ModeTutorial::freeze_zombie() {
    // The exchange returns the old value, so the first call freezes the scene and later ones do
    // nothing.
    if (!std::exchange(tuto1freeze, true)) scene->freezeAllanimations();
}

void ModeTutorial::check_change_weapon_off() {
    hide({hud::swap});
}

void ModeTutorial::teach_zooming_first() {
    check_zoomed_shot(false);
    hide({hud::right, hud::left, hud::power_ups, hud::swap});
    forbid_power_ups();
    sniper->allow_swap_weapon = false;
    watch_humans();
}

// Waits for a press of the fire button and, if the player is not zoomed in, holds the scene until
// the zoom is pressed. With until_missed, a zoomed shot sets the hook again and the check goes on;
// without it, the first shot settles the matter.
void ModeTutorial::check_zoomed_shot(bool until_missed) {
    hook(hud::fire, &Button::pressed, [this, until_missed] {
        // Not the scope alone: a zoomed pistol has none, and its owner would be told to zoom again.
        if (cinderwake().iszoom) {
            if (until_missed) check_zoomed_shot(true);
            return;
        }
        hold_scene(true);
        remember_zoom->set_active(true);
        hook(hud::zoom, &Button::pressed, [this] {
            hold_scene(false);
            remember_zoom->set_active(false);
        });
    });
}

void ModeTutorial::teach_swapping() {
    // Fire is hidden along with the rest, so the player has nothing to do but swap once the button
    // appears.
    hide({hud::fire, hud::power_ups, hud::pause, hud::zoom, hud::swap, hud::right, hud::left});
    forbid_power_ups();
    sniper->allow_swap_weapon = true;
    watch_humans();
    // The mission runs for a second before it is held. Letting go of the swap button resumes it
    // and brings back fire, pause and zoom.
    after(1, "ask_for_swap", [this] {
        hold_scene(true);
        show({hud::swap});
        show_panel(Panel::swap);
        hook(hud::swap, &Button::released, [this] {
            hold_scene(false);
            show({hud::fire, hud::pause, hud::zoom});
            show_panel(Panel::swap, false);
        });
    });
}

// Sends the player to the left, waits for a zombie of the objective to fall there, then sends them
// to the right.
void ModeTutorial::teach_moving() {
    // The zoom goes at once: zoomed in, the player would have no arrows and no way back to them.
    hide({hud::pause, hud::right, hud::left, hud::zoom});
    sniper->freezeMovingOnPlay = true;
    watch_humans();

    // Checks a condition at each glance and runs the action once it holds. Both are copied into
    // the timer, which outlives this call.
    const auto when = [this](std::function<bool()> condition, std::function<void()> action) {
        every(glance_seconds, glance_seconds, "watch_move", [=, this] {
            if (!condition()) return;
            // Cancelled before the action, because the action may start the next watch under the
            // same name, and a later cancel would stop that one.
            cancel("watch_move");
            action();
        });
    };
    const auto go_right = [=, this] {
        // A player still zoomed in has no arrows, so the view is zoomed out before pointing at
        // one.
        if (cinderwake().iszoom) sniper->receive("cambiazoom");
        point_to_side(hud::right);
        when([this] { return sniper->playerPOS_x() > far_enough_right; },
             [this] { finish_move(hud::right); });
    };
    after(0.5f, "go_left", [=, this] {
        point_to_side(hud::left);
        when([this] { return sniper->playerPOS_x() < far_enough_left; },
             [=, this] {
                 sniper->freezeMovingOnPlay = false;
                 finish_move(hud::left);
                 // Counts the objective's zombies, so the way back is not asked for until at least
                 // one is done.
                 when([] { return cinderwake().zombies_objetivo >= 1; }, go_right);
             });
    });
}

void ModeTutorial::point_to_side(std::string_view button) {
    show({hud::right, hud::left});
    show_panel(Panel::move);
    leftmovemark->set_active(button == hud::left);
    rightmovemark->set_active(button == hud::right);
    // The arrow's picture swells and shrinks without end, until finish_move brings it back to its
    // own size.
    tween_scale_to(control(button)->child(0), beckoning_scale,
                   {.time = beckoning_seconds, .ease = Ease::linear, .repeat = Repeat::ping_pong});
}

// Must get the same button as point_to_side, or the other arrow would go on beckoning.
void ModeTutorial::finish_move(std::string_view button) {
    show({hud::pause, hud::zoom});
    show_panel(Panel::move, false);
    leftmovemark->set_active(false);
    rightmovemark->set_active(false);
    tween_scale_to(control(button)->child(0), Vec3(1), {.time = beckoning_seconds});
}

}  // namespace ashfall
