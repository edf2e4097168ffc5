/*
 * Refills the weapon in hand and swaps between primary and secondary. action_recarga shuts the
 * buttons, starts the first clips and sets two timers: recarga_animation_in before the end, and
 * next_action_recarga at the end, which restores the zoom or the buttons and fills the count.
 * These steps share is_reloading, zoom_after_recarga and bullets_remain. swap_weapon likewise
 * brings its buttons back by timer.
 */
#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"
#include "platform/animation/clip_player.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

// `cinderwake().tutorial_status` while the player is asked to swap, and once he has tried.
constexpr int swap_lesson = 7;
constexpr int swap_lesson_done = 8;

float reload_seconds(int missing_rounds) {
    const int weapon = weapons_manager().id_arma_selected;
    const float seconds = weapons_manager().time_next_recarga[weapon];
    // Weapons loaded round by round take the table's time once per missing round, plus 0.25: at
    // 0.5 each, 4 missing rounds take 2.25. Others take the same time however many are missing.
    if (weapons_manager().tipo_recarga[weapon] != ReloadType::bullet_by_bullet) return seconds;
    return seconds * static_cast<float>(missing_rounds) + 0.25f;
}

}  // namespace

void AutoFireCS::recarga_manual() {
    if (cinderwake().status_game != GameStatus::playing) return;
    stop_dispara();
    action_recarga();
}

void AutoFireCS::action_recarga() {
    if (cinderwake().status_game != GameStatus::playing) return;
    desactivaButtonFire();
    desactivaButtonZoom();
    if (allow_radar) enable_button(PowerUp::radar, false);
    btn_recargarmanual->set_active(false);
    if (cinderwake().iszoom) {
        zoom_after_recarga = true;
        run(cambiazoom());
    }
    btn_cambiarweapon->set_active(false);

    if (bullets_limited) store_missiles();
    // With nothing left to load there are no clips and no wait. The final step is called directly,
    // with the zoom request dropped, so that it gives the buttons back.
    if (bullets_limited && bullets_remain <= 0) {
        zoom_after_recarga = false;
        return next_action_recarga();
    }

    recarga_animation_out();
    const float seconds = reload_seconds(weapons_manager().selected_actual_capacity - bullets_remain);
    // Moves the time of the last shot on by the whole reload and a margin: a reload of 2 adds 2.7
    // when the zoom is to return, else 2.3.
    time_last_fire += seconds + (zoom_after_recarga ? 0.7f : 0.3f);
    is_reloading = true;
    after(seconds, "next_action_recarga", &AutoFireCS::next_action_recarga);
    // The closing clips start 1 before the end, or 1.5 with a recarga_recamara clip: in a reload
    // of 2.25, at 1.25 or 0.75.
    after(seconds - (rifle_animation->has_clip("recarga_recamara") ? 1.5f : 1), "recarga_animation_in",
          &AutoFireCS::recarga_animation_in);
}

void AutoFireCS::store_missiles() const {
    // Those of a lent launcher are not the player's own.
    if (!load_mission().armamento_especifico) SaveLoadData::saveInt(save_key::missiles, bullets_remain);
}

void AutoFireCS::recarga_animation_out() {
    if (play_clips("recarga_out", "recarga_dragunov_out")) {
        run(play_after(0.4f * rifle_animation->clip_length("recarga_out"), cartridge_clip_out));
    } else if (play_clips("recarga_bala_out", "recarga_bala_out")) {
        const int rounds = weapons_manager().selected_actual_capacity - bullets_remain;
        const float each =
            rifle_animation->has_clip("recarga_bala") ? rifle_animation->clip_length("recarga_bala") : 0.5f;
        // One sound and one queued clip per missing round: a capacity of 5 with 2 left gives 3 of
        // both.
        run(play_after(each, pestillo_clip, rounds));
        for (int round = 0; round < rounds; ++round) queue_clips("recarga_bala", "recarga_bala_one");
    } else {
        play_clips("pistol_reload_out", "recarga_pistol_out");
    }
}

void AutoFireCS::recarga_animation_in() {
    if (play_clips("recarga_in", "recarga_dragunov_in")) {
        run(play_after(0.4f * rifle_animation->clip_length("recarga_out"), cartridge_clip));
        return;
    }
    if (queue_clips("recarga_recamara", "recarga_recamara") ||
        queue_clips("recarga_bala_in", "recarga_bala_in") ||
        play_clips("pistol_reload_in", "recarga_pistol_in")) {
        return;
    }
    if (play_clips("recarga_rpg", "recarga_rpg")) {
        run(play_after(0.6f * rifle_animation->clip_length("recarga_rpg"), cartridge_clip));
        after(1, "create_misil", &AutoFireCS::create_misil);
    } else {
        play_clips("recarga_arc", "recarga_rpg");
    }
}

Routine AutoFireCS::play_after(float seconds, SoundClip clip, int times) {
    for (; times > 0; --times) {
        // The wait comes first, so 3 times at 0.5 sound at 0.5, 1 and 1.5.
        co_await wait(seconds);
        play_effect(clip);
    }
}

void AutoFireCS::next_action_recarga() {
    set_time_scale(cinderwake().TimeScaleGame);
    // Cleared before enable_button below, which refuses the radar during a reload.
    is_reloading = false;
    // The exchange drops the request even if the zoom is not possible now, so it cannot carry over
    // to a later reload.
    if (std::exchange(zoom_after_recarga, false) && can_change_zoom() && !cinderwake().iszoom) {
        run(cambiazoom());
    } else {
        activaButtonFire();
        activaButtonZoom();
        enable_button(PowerUp::radar, true);
        show_swap_button();
    }
    // Limited ammunition keeps its count, as a reload adds no rounds to it.
    if (!bullets_limited) bullets_remain = weapons_manager().selected_actual_capacity;
    update_gui_text();
}

void AutoFireCS::swap_weapon() {
    if (cinderwake().tutorial_status == swap_lesson) cinderwake().tutorial_status = swap_lesson_done;
    // The blast takes its power and its range from the weapon in hand.
    if (!can_change_zoom() || isfiring || missile_in_flight || cinderwake().iszoom ||
        !btn_cambiarweapon->is_active())
        return;

    // Hiding the button also blocks a second swap until the timers below bring it back, since the
    // check above needs it active.
    btn_cambiarweapon->set_active(false);
    (holds_primary() ? bullets_remain_primaria : bullets_remain_secundaria) = bullets_remain;
    // Comes after the count is stored, because bullets_remain still belongs to the weapon being
    // put away.
    weapons_manager().id_arma_selected =
        holds_primary() ? weapons_manager().id_arma_secundaria : weapons_manager().id_arma_primaria;
    desactivaButtonZoom();
    desactivaButtonFire();
    weapon_zoomINOUT->play("weaponChange");
    after(0.2f, "getweaponmodel", &AutoFireCS::getweaponmodel);
    after(0.5f, "show_btn_cambiarweapon", &AutoFireCS::show_btn_cambiarweapon);
}

void AutoFireCS::show_btn_cambiarweapon() {
    after(0.1f, "show_btn_cambiarweapon_2", &AutoFireCS::show_swap_button);
    if (!cinderwake().iszoom) activaButtonZoom();
    activaButtonFire();
    if (bullets_remain <= weapons_manager().selected_actual_capacity) btn_recargarmanual->set_active(true);
}

}  // namespace ashfall
