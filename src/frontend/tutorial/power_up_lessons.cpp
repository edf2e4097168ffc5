/*
 * Teaches slow motion, hollow bullets and the radar, and offers the dog beside the radar in a
 * later lesson. A teaching method strips the HUD, limits what the sniper may use, tops up the
 * saved stock and sets a timer. When the timer fires, the asking method holds the game, shows a
 * panel and hooks one button, whose release lets play go on. Slow motion leads on to hollow
 * bullets through a second timer.
 */
#include "core/save/save_store.h"
#include "frontend/tutorial/hud_controls.h"
#include "frontend/tutorial/tutorial.h"
#include "platform/ui/button.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

constexpr float seconds_before_slow_motion = 5;
constexpr float seconds_before_hollow_bullets = 30;

// Only an empty stock is raised: 0 becomes 1, while 3 stays 3. The loan is written to the save,
// and nothing here takes it back.
void lend_one_if_out_of(std::string_view stock_key) {
    if (SaveLoadData::loadInt(stock_key) <= 0) SaveLoadData::saveInt(stock_key, 1);
}

}  // namespace

// Call this before granting a lesson's own power-ups, since it would clear them too.
void ModeTutorial::forbid_power_ups() {
    sniper->allow_spankys = sniper->allow_hollows = sniper->allow_dogs = sniper->allow_radar = false;
}

void ModeTutorial::move_secret_boxes(Vec3 first) {
    if (const Ref<Object> box = find_object("secretbox")) box->set_position(first);
    // The second box goes to the same place whatever the argument is, and a scene may lack either
    // box.
    if (const Ref<Object> box = find_object("secretbox2")) box->set_position({10, -4, 14.4f});
}

void ModeTutorial::teach_slow_motion() {
    after(seconds_before_slow_motion, "ask_for_slow_motion", &ModeTutorial::ask_for_slow_motion);
    if (cam_tut_spankys) {
        cam_tut_spankys->set_active(true);
        // The view closes at 4 seconds, one second before the question comes at 5.
        after(4, "hide_view", [this] { cam_tut_spankys->set_active(false); });
    }
    hide({hud::fire, hud::right, hud::left, hud::power_ups, hud::pause, hud::zoom, hud::swap});
    forbid_power_ups();
    // Hollow bullets are allowed already, although their button stays hidden until the second
    // question.
    sniper->allow_spankys = sniper->allow_hollows = true;
    lend_one_if_out_of(save_key::slow_motion);
    lend_one_if_out_of(save_key::hollow_bullets);
    sniper->update_powers_from_secretbox();
    sniper->open_question_powerups = false;
    watch_humans();
}

void ModeTutorial::ask_for_slow_motion() {
    hold_time(true);
    show_panel(Panel::slow_motion);
    show({hud::fire, hud::power_ups, hud::slow_motion});
    hide({hud::dog, hud::hollow_bullets, hud::radar, hud::pause});
    // The wait for the next question starts at this release, not at the start of the lesson, so a
    // slow player still gets the full 30 seconds between them.
    hook(hud::slow_motion, &Button::released, [this] {
        show({hud::pause, hud::zoom, hud::swap});
        hold_time(false);
        show_panel(Panel::slow_motion, false);
        after(seconds_before_hollow_bullets, "ask_for_hollow_bullets", &ModeTutorial::ask_for_hollow_bullets);
    });
}

void ModeTutorial::ask_for_hollow_bullets() {
    // Unlike the other two questions, this one freezes animations and leaves the time scale alone.
    hold_scene(true);
    show_panel(Panel::hollow_bullets);
    hide({hud::pause, hud::slow_motion});
    show({hud::hollow_bullets});
    hook(hud::hollow_bullets, &Button::released, [this] {
        show({hud::pause, hud::slow_motion});
        hold_scene(false);
        show_panel(Panel::hollow_bullets, false);
    });
}

void ModeTutorial::teach_radar() {
    after(1, "ask_for_radar", &ModeTutorial::ask_for_radar);
    hide({hud::right, hud::left, hud::power_ups, hud::pause, hud::zoom, hud::swap});
    forbid_power_ups();
    sniper->allow_radar = true;
    lend_one_if_out_of(save_key::radar_cells);
    sniper->update_powers_from_secretbox();
    sniper->open_question_powerups = false;
    move_secret_boxes({-17, -3, 19});
    watch_humans(0.1f);
}

void ModeTutorial::ask_for_radar() {
    show({hud::power_ups, hud::radar});
    hold_time(true);
    show_panel(Panel::radar);
    hook(hud::radar, &Button::released, [this] {
        hold_time(false);
        show_panel(Panel::radar, false);
        show({hud::pause});
        // The radar gives the zoom back when it is put away, but a finger that slid off never started it.
        if (!sniper->bool_radar) show({hud::zoom});
    });
}

// Adds to the permissions already given instead of resetting them, and asks for no press, so play
// is not held.
void ModeTutorial::offer_dog_and_radar() {
    show({hud::dog, hud::radar});
    sniper->allow_dogs = sniper->allow_radar = true;
    lend_one_if_out_of(save_key::dogs);
    sniper->update_powers_from_secretbox();
    check_zoomed_shot(true);
}

}  // namespace ashfall
