/*
 * Moves the view into the weapon's zoom and back. cambiazoom() locks the fire and zoom buttons,
 * plays the clip, waits for its length and then unlocks them; is_scroll_zooming is the lock that
 * can_change_zoom() tests meanwhile. show_zoomed_view() and show_normal_view() set the same HUD
 * parts and camera in opposite ways, and scroll_zoom() sets the strength from the slider.
 */
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/weapons/weapon_table.h"
#include "platform/animation/clip_player.h"
#include "platform/base/text.h"
#include "platform/render/camera.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

// The crosshair's size on the HUD.
const Vec2 loose_crosshair{25};
const Vec2 tight_crosshair{17};

/// A single-shot weapon needs this long to steady after a change of view.
constexpr float settling_seconds = 0.15f;

}  // namespace

bool AutoFireCS::can_change_zoom() const {
    return !is_scroll_zooming && !is_reloading && cinderwake().status_game == GameStatus::playing;
}

Routine AutoFireCS::cambiazoom() {
    if (!can_change_zoom()) co_return;
    desactivaButtonFire();
    desactivaButtonZoom();
    is_scroll_zooming = true;
    play_effect(cambia_zoom_sound);

    // Read once before the waits, since iszoom changes on the way: zooming out clears it at once,
    // zooming in sets it after the clip.
    const bool zooms_in = !cinderwake().iszoom;
    if (zooms_in) {
        if (allow_radar) enable_button(PowerUp::radar, false);
        weapon_zoomINOUT->play("weaponZoomIN");
    } else {
        quitarzoomya();
    }
    co_await wait(weapon_zoomINOUT->clip_length(zooms_in ? "weaponZoomIN" : "weaponZoomOUT"));

    if (!zoom_after_recarga) activaButtonZoom();
    // The end of the mission has put the view back, and it must stay so.
    if (zooms_in && cinderwake().status_game != GameStatus::over) show_zoomed_view();
    if (weapons_manager().selected_actual_automatic == 0) co_await wait(settling_seconds);

    if (!zooms_in) enable_button(PowerUp::radar, true);
    // Cleared before the reload test, so that a reload begun during the waits keeps the fire
    // button off but does not leave the zoom locked.
    is_scroll_zooming = false;
    if (is_reloading) co_return;
    activaButtonFire();
    if (!queue_clips("idle", "idle")) queue_clips("idle_pistol", "idle_pistol");
}

void AutoFireCS::show_zoomed_view() {
    const int weapon = weapons_manager().id_arma_selected;
    cinderwake().iszoom = true;
    for (const Ref<Object>& button : {btn_move_left, btn_move_right, btn_cambiarweapon})
        button->set_active(false);

    // A weapon with a scope swaps its model and crosshair for the scope picture and slider;
    // another weapon just gets the smaller crosshair.
    if (weapons_manager().has_mirilla_zoom[weapon] == 1) {
        gui_zoom_mirilla->set_active(true);
        gui_mirilla->set_enabled(false);
        weapon_models->set_active(false);
        zoom_panel->set_active(true);
    } else {
        gui_mirilla->size = tight_crosshair;
    }
    camaraplayer->field_of_view = correctorZoomSpawnPlayer * weapons_manager().zoom_min[weapon] *
                                  cinderwake().multiplier_cam_size_aditional_forzoom;
    // Returns at once without the slider panel, so the field of view set above stands; with a
    // scope it is replaced by the slider's value.
    scroll_zoom();
    // scroll_zoom() may have raised this flag, which makes can_change_zoom() refuse.
    is_scroll_zooming = false;
}

void AutoFireCS::scroll_zoom() {
    if (!zoom_panel->is_active_self()) return;
    is_scroll_zooming = true;
    // A smaller value narrows the view and so magnifies more. With a zoom_min of 10 the weak end
    // of the slider is 12.
    const float weakest = weapons_manager().zoom_min[weapons_manager().id_arma_selected] + 2;
    const float zoom = blend(weapons_manager().selected_actual_zoom, weakest, scrollzoombar->value());
    camaraplayer->field_of_view = correctorZoomSpawnPlayer *
                                  cinderwake().multiplier_cam_size_aditional_forzoom *
                                  multiplicador_cam_rect * cinderwake().multiplier_cam_size_aditional * zoom;
    scroolzoomtext->set_text(with_decimal_mark(format("{:.1f}{}", zoom_score(zoom), zoom_unit())));
}

void AutoFireCS::quitarzoomya() {
    show_normal_view();
    weapon_zoomINOUT->play("weaponZoomOUT");
}

void AutoFireCS::show_normal_view() {
    cinderwake().iszoom = false;
    camaraplayer->field_of_view =
        cinderwake().multiplier_cam_size_aditional * correctorZoomSpawnPlayer * cinderwake().default_cam_size;
    gui_zoom_mirilla->set_active(false);
    zoom_panel->set_active(false);
    gui_mirilla->set_enabled(true);
    gui_mirilla->size = loose_crosshair;
    for (const Ref<Object>& part : {btn_move_left, btn_move_right, weapon_models}) part->set_active(true);
    // show_swap_button() decides about this button, so it is not switched on with the others.
    show_swap_button();
}

}  // namespace ashfall
