/*
 * Registers the weapon controller's fields and message handlers under string names, so that they
 * can be filled in and called from outside the class. One entry point takes the general fields and
 * passes the same schema on to three helpers for the screen, the effects and the messages. What
 * changes during play, such as `yaw`, `pitch`, `drag` or the recoil, is not registered here. The
 * methods in the other sources use many of these references without checking them, so a template
 * has to supply them.
 */
#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "weapon/controller/weapon_controller.h"
#include "weapon/hud/critical_hit_banner.h"
#include "weapon/hud/power_up_button.h"

namespace ashfall {

// The string is given separately from the member: renaming the member in code leaves the
// registered name as it was, whereas changing the string breaks whatever refers to the old one.
void AutoFireCS::describe(Schema& schema) {
    // The object that `on_update` moves and `moveCam` turns.
    schema.field("player", &AutoFireCS::player);
    schema.field("weapon_offset", &AutoFireCS::weapon_offset);
    schema.field("weapon_models", &AutoFireCS::weapon_models);
    schema.field("weapon_zoomINOUT", &AutoFireCS::weapon_zoomINOUT);
    // Gives the winning shot's bullet and its muzzle explosion both position and rotation.
    schema.field("spawnPoint", &AutoFireCS::spawnPoint);
    schema.field("spawnMisilPoint", &AutoFireCS::spawnMisilPoint);
    // The mask for the ray that looks for a target under the crosshair; a layer left out of it is
    // not found by that ray.
    schema.field("HitLayers", &AutoFireCS::HitLayers);
    schema.field("CamMordido", &AutoFireCS::CamMordido);
    // The local rotation set in the template matters: `activarCamMordido` reads it, detaches the
    // object and applies it again, so it becomes the angle from which a bite is seen.
    schema.field("CamMordido_obj", &AutoFireCS::CamMordido_obj);
    schema.field("CamMordido_triangle", &AutoFireCS::CamMordido_triangle);
    // The helpers are called from nowhere else, so a new one has to be added here to take effect.
    describe_hud(schema);
    describe_effects(schema);
    describe_messages(schema);
}

void AutoFireCS::describe_hud(Schema& schema) {
    schema.field("cameragui", &AutoFireCS::cameragui);
    schema.field("camara_action_obj", &AutoFireCS::camara_action_obj);
    schema.field("camaraUI_actioncam", &AutoFireCS::camaraUI_actioncam);
    // `final` disables this one through `set_enabled`, whereas `crosshuman` below is switched as a
    // whole object.
    schema.field("gui_mirilla", &AutoFireCS::gui_mirilla);
    schema.field("gui_zoom_mirilla", &AutoFireCS::gui_zoom_mirilla);
    schema.field("crosshuman", &AutoFireCS::crosshuman);
    schema.field("zoom_panel", &AutoFireCS::zoom_panel);
    // Its value is saved at the end of a mission, in bonus mode too.
    schema.field("scrollzoombar", &AutoFireCS::scrollzoombar);
    schema.field("scroolzoomtext", &AutoFireCS::scroolzoomtext);
    schema.field("gui_bullets_remain", &AutoFireCS::gui_bullets_remain);
    schema.field("btn_fire", &AutoFireCS::btn_fire);
    schema.field("button_fire_sprite", &AutoFireCS::button_fire_sprite);
    schema.field("btn_zoom", &AutoFireCS::btn_zoom);
    schema.field("button_zoom_sprite", &AutoFireCS::button_zoom_sprite);
    schema.field("btn_recargarmanual", &AutoFireCS::btn_recargarmanual);
    schema.field("btn_cambiarweapon", &AutoFireCS::btn_cambiarweapon);
    schema.field("btn_panelbalas", &AutoFireCS::btn_panelbalas);
    schema.field("btn_pausa", &AutoFireCS::btn_pausa);
    schema.field("btn_move_left", &AutoFireCS::btn_move_left);
    schema.field("btn_move_right", &AutoFireCS::btn_move_right);
    // Both counters come as a pair: the object is what pulses or is hidden, the counter is what
    // receives the number.
    schema.field("zombies_uipanel_obj", &AutoFireCS::zombies_uipanel_obj);
    schema.field("zombies_uipanel_counter", &AutoFireCS::zombies_uipanel_counter);
    schema.field("humans_uipanel_obj", &AutoFireCS::humans_uipanel_obj);
    schema.field("humans_uipanel_counter", &AutoFireCS::humans_uipanel_counter);
    // Enabled by `mensaje`; the timer set there disables it and empties its text after 3 seconds.
    schema.field("ui_sms", &AutoFireCS::ui_sms);
    // Shown by `wound` after a critical hit, whether or not that shot ends the mission.
    schema.field("criticalhitUI", &AutoFireCS::criticalhitUI);
    schema.field("panel_pause_template", &AutoFireCS::panel_pause_template);

    schema.field("spanky_btn", &AutoFireCS::spanky_btn);
    schema.field("bullets_btn", &AutoFireCS::bullets_btn);
    schema.field("dog_btn", &AutoFireCS::dog_btn);
    schema.field("radar_btn", &AutoFireCS::radar_btn);
    // Switched off by `final`, so the effect does not stay on once the mission is over.
    schema.field("fx_freeze", &AutoFireCS::fx_freeze);
    schema.field("open_question_powerups", &AutoFireCS::open_question_powerups);
    schema.field("ui_aceptar_powerup", &AutoFireCS::ui_aceptar_powerup);
    schema.field("aceptar_powerup_text", &AutoFireCS::aceptar_powerup_text);
    schema.field("ui_comprar_mas", &AutoFireCS::ui_comprar_mas);
    schema.field("ui_comprar_mas_title", &AutoFireCS::ui_comprar_mas_title);
    schema.field("ui_comprar_mas_gold_icon", &AutoFireCS::ui_comprar_mas_gold_icon);
    schema.field("ui_comprar_mas_gold_value", &AutoFireCS::ui_comprar_mas_gold_value);
    schema.field("ui_comprar_mas_money_icon", &AutoFireCS::ui_comprar_mas_money_icon);
    schema.field("ui_comprar_mas_money_value", &AutoFireCS::ui_comprar_mas_money_value);
}

void AutoFireCS::describe_effects(Schema& schema) {
    schema.field("muzzleFlashFront", &AutoFireCS::muzzleFlashFront);
    schema.field("explosionFX", &AutoFireCS::explosionFX);
    // Used for the winning shot of a weapon that is not automatic, unless the shot is an arrow,
    // which has a fixed path of its own. The template must carry a `BulletFlight` component on its
    // root, because the caller dereferences it right away.
    schema.field("bulletwithCamprefab", &AutoFireCS::bulletwithCamprefab);
    // The same requirement holds here; an automatic weapon takes this one, and that choice comes
    // before the one for arrows.
    schema.field("bulletSecundariawithCamprefab", &AutoFireCS::bulletSecundariawithCamprefab);
    schema.field("MisilwithCamprefab", &AutoFireCS::MisilwithCamprefab);
    schema.field("bloodsplatter", &AutoFireCS::bloodsplatter);
    schema.field("concretesplatter", &AutoFireCS::concretesplatter);
    schema.field("glassplatter", &AutoFireCS::glassplatter);
    // Only the template: `show_headshot` animates `fx_headshot`, a separate member.
    schema.field("fx_headshot_template", &AutoFireCS::fx_headshot_template);

    schema.field("disparo_sound", &AutoFireCS::disparo_sound);
    schema.field("disparo_clip", &AutoFireCS::disparo_clip);
    schema.field("disparo_ametralladora_clip", &AutoFireCS::disparo_ametralladora_clip);
    schema.field("disparo_rpg_clip", &AutoFireCS::disparo_rpg_clip);
    schema.field("crossbow_clip", &AutoFireCS::crossbow_clip);
    schema.field("cartridge_clip", &AutoFireCS::cartridge_clip);
    schema.field("cartridge_clip_out", &AutoFireCS::cartridge_clip_out);
    schema.field("pestillo_clip", &AutoFireCS::pestillo_clip);
    schema.field("cambia_zoom_sound", &AutoFireCS::cambia_zoom_sound);
    schema.field("radar_soundclip", &AutoFireCS::radar_soundclip);
    // This clip and the next replace the mission's music after the end, so they matter only where
    // `music` is set.
    schema.field("clip_final_ok", &AutoFireCS::clip_final_ok);
    schema.field("clip_final_failed", &AutoFireCS::clip_final_failed);
}

void AutoFireCS::describe_messages(Schema& schema) {
    schema.message("StartMoveLeft", &AutoFireCS::StartMoveLeft);
    schema.message("StartMoveRight", &AutoFireCS::StartMoveRight);
    // Can arrive without a slide in progress, in which case it does nothing.
    schema.message("StopMove", &AutoFireCS::StopMove);
    schema.message("cambiazoom", &AutoFireCS::cambiazoom);
    schema.message("scroll_zoom", &AutoFireCS::scroll_zoom);
    schema.message("start_dispara", &AutoFireCS::start_dispara);
    schema.message("stop_dispara", &AutoFireCS::stop_dispara);
    schema.message("recarga_manual", &AutoFireCS::recarga_manual);
    schema.message("swap_weapon", &AutoFireCS::swap_weapon);
    // Also the target of the timer that `try_kill_camera` starts, so the kill camera can be ended
    // by either route.
    schema.message("desactiveBulletCam", &AutoFireCS::desactiveBulletCam);
    schema.message("pause", &AutoFireCS::pause);
    schema.message("activate_spanky", &AutoFireCS::activate_spanky);
    schema.message("activate_bullet_hollow", &AutoFireCS::activate_bullet_hollow);
    schema.message("activate_dog_helper", &AutoFireCS::activate_dog_helper);
    schema.message("activate_radar", &AutoFireCS::activate_radar);
    schema.message("activate_powerup", &AutoFireCS::activate_powerup);
    schema.message("no_activate_powerup", &AutoFireCS::no_activate_powerup);
    schema.message("comprar_una_mas", &AutoFireCS::comprar_una_mas);
}

}  // namespace ashfall
