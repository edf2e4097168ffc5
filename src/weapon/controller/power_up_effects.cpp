/*
 * Carries out what the power-ups do to the scene, the hands and the HUD. Slow motion and hollow
 * bullets have one method each for both on and off, a dog is sent once, and the radar opens and
 * closes through two routines that undo each other's work. activate_powerup starts these effects
 * after spend() has charged for them, and the countdown's end reverses those that last.
 */
#include "core/state/game_state.h"
#include "mission/controller/scene_controller.h"
#include "mission/markers/radar.h"
#include "mission/person/dog.h"
#include "mission/person/person.h"
#include "mission/vehicles/driven_car.h"
#include "mission/vehicles/helicopter.h"
#include "platform/animation/clip_player.h"
#include "weapon/controller/power_up_rules.h"

namespace ashfall {
namespace {

constexpr float hollow_bullet_damage = 8.1f;

/// Using a power-up moves the tutorial on to the step after their lesson.
void pass_power_up_lesson() {
    constexpr int step_after_lesson = 6;
    // The maximum keeps a later lesson: 4 becomes 6, while 8 stays 8.
    cinderwake().tutorial_status = std::max(cinderwake().tutorial_status, step_after_lesson);
}

}  // namespace

void AutoFireCS::set_slow_motion(bool on) {
    mycreatemutantes->UpdateSpeedAllanimations(on);
    if (helicopter_controller)
        on ? helicopter_controller->slowmotion_ON() : helicopter_controller->slowmotion_OFF();
    if (car_controller) on ? car_controller->slowmotion_ON() : car_controller->slowmotion_OFF();
    // Switching off ends in this branch, so the freeze effect and the tutorial step belong to
    // switching on.
    if (!on) {
        mycreatemutantes->desactivarSpankyMatZombies();
        mycreatemutantes->UNfreeze_rain();
        return;
    }
    mycreatemutantes->activarSpankyMatZombies();
    mycreatemutantes->freeze_rain();
    fx_freeze->set_active(true);
    fx_freeze->send("activafreeze");
    pass_power_up_lesson();
}

void AutoFireCS::set_hollow_bullets(bool on) {
    allow_golpe_critico = on;
    cinderwake().multiplier_bullet_hollow = on ? hollow_bullet_damage : 1;
    if (!on) return;
    fx_freeze->set_active(true);
    fx_freeze->send("activared");
    pass_power_up_lesson();
}

void AutoFireCS::createDog() {
    const Ref<PersonControl2> zombie = mycreatemutantes->zombieMasPeligrosoParaPerro();
    // No dog is created without a target, or when the target is human.
    if (!zombie || zombie->ishuman) return;
    dogControl& dog =
        *instantiate("Prefabs/dog", dogControl::starting_point(*zombie), {})->component<dogControl>();
    mycreatemutantes->add_dog(dog);
    dog.send_after(*zombie);
}

// spend() has already set bool_radar, but the countdown starts here, once the device is in hand,
// so the opening pause does not eat into the radar's time.
Routine AutoFireCS::post_activate_radar() {
    if (cinderwake().iszoom) quitarzoomya();
    mycreatemutantes->freezeAllanimations();
    mycreatemutantes->activarRadarMatPersons();
    mycreatemutantes->freezeSceneAnimations();
    mycreatemutantes->freeze_rain();
    clear_hud_for_radar(true);
    weapon_zoomINOUT->play("weaponChange");
    if (myradarcontrol) myradarcontrol->activarRadar();

    co_await wait(0.1f);
    hold_radar(true);
    start_countdown(PowerUpRules::of(PowerUp::radar));
}

void AutoFireCS::desactivar_radar_from_radar() {
    if (!bool_radar) return;
    // An opening still in its wait must not go on to raise the device and start a countdown after
    // the closing. A closing under way is stopped too, so a second press restarts it instead of
    // running two.
    stop_routines("post_activate_radar");
    stop_routines("desactivar_radar");
    run(desactivar_radar(), "desactivar_radar");
}

Routine AutoFireCS::desactivar_radar() {
    cancel(PowerUpRules::of(PowerUp::radar).countdown_timer);
    weapon_zoomINOUT->play("weaponChange");
    mycreatemutantes->UnfreezeAllanimations();
    mycreatemutantes->desactivarRadarMatPersons();
    mycreatemutantes->unfreezeSceneAnimations();
    mycreatemutantes->UNfreeze_rain();

    co_await wait(0.25f);
    if (myradarcontrol) myradarcontrol->desactivarRadar();
    // Cleared before update_extrapowers reads it to draw the button.
    bool_radar = false;
    hold_radar(false);
    clear_hud_for_radar(false);
    update_extrapowers();
}

void AutoFireCS::clear_hud_for_radar(bool cleared) {
    // The radar's own button is left out, because pressing it again is how the player closes the
    // radar.
    for (const PowerUp other : {PowerUp::slow_motion, PowerUp::hollow_bullets, PowerUp::dog})
        enable_button(other, !cleared);
    for (const Ref<Object>& part : {btn_fire, btn_zoom, btn_recargarmanual, btn_panelbalas})
        part->set_active(!cleared);
    btn_cambiarweapon->set_active(!cleared && allow_swap_weapon);
}

void AutoFireCS::hold_radar(bool held) {
    if (weapon_object_radar) weapon_object_radar->set_active(held);
    if (misil_created) misil_created->set_active(!held);
    model_in_hand()->set_active(!held);  // With its hands: the device has a pair of its own.
    if (!held) play_idle_pose();
}

}  // namespace ashfall
