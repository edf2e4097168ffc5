/*
 * Leads the player off the results screen, to a retry, the menu, the shop or the upgrade scene,
 * and handles the videos that pay a bonus or a free retry. The ways out end in leave_for, which
 * settles money and rank before loading a scene. Some wait a moment first, so they settle at the
 * press as well; the due flags make the second settling harmless.
 */
#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/utility/activity_log.h"
#include "economy/energy_bar.h"
#include "economy/prize.h"
#include "frontend/widgets/interface_sound.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/ui/text.h"
#include "services/ad_handler.h"
#include "services/metrics.h"
#include "weapon/results/results_screen.h"

namespace ashfall {
namespace {

constexpr float retry_delay = 0.5f;
constexpr float leaving_delay = 0.3f;
constexpr float house_video_delay = 0.1f;

}  // namespace

void ui_resultado::leave_for(const std::string& scene) {
    settle();
    // A box that was opened since the button was pressed goes with the scene.
    cinderwake().is_ui_window_opened = false;
    load_scene(scene);
}

void ui_resultado::load_game_scene() {
    // A mission that names no scene is played in "room".
    leave_for(load_mission().scenename.empty() ? "room" : load_mission().scenename);
}

void ui_resultado::reiniciar() {
    // A retry earned by a video skips the hearts altogether.
    if (!bResetByAd) {
        // lay_out_mission looks this up, but the layout for a player-made level does not, so it
        // may still be unset here.
        if (!heartscontrol) heartscontrol = find_component<HeartsControl>();
        if (!heartscontrol || heartscontrol->presstoplay) return;
        if (heartscontrol->actual_hearts <= 0) {
            heartscontrol->show_more_energy();
            activar_boton_reiniciar();
            activar_boton_siguiente();
            return;
        }
        // Raised before the heart is taken, so a second press during the delay returns above and
        // costs nothing more.
        heartscontrol->presstoplay = true;
        heartscontrol->delete_heart();
    }
    after(retry_delay, "load_game_scene", &ui_resultado::load_game_scene);
}

void ui_resultado::go_to_main_menu() {
    settle();
    if (cinderwake().MODE_TEST_LOCALMISSION) {
        cinderwake().MODE_TEST_LOCALMISSION = false;
        leave_for("ServerMaps");
    } else if (cinderwake().MODE_LEVEL_TEST) {
        // A level under test goes back to its editor: the two modes are swapped before the game
        // scene is loaded again.
        cinderwake().MODE_LEVEL_EDITOR = true;
        cinderwake().MODE_LEVEL_TEST = false;
        load_game_scene();
    } else {
        after(leaving_delay, "go_to_main_menu2", &ui_resultado::go_to_main_menu2);
    }
}

void ui_resultado::go_to_weapon_shop() {
    settle();
    cinderwake().shop_show_id_weapon = id_weapon;
    after(leaving_delay, "go_to_weapon_shop2", &ui_resultado::go_to_weapon_shop2);
}

void ui_resultado::go_to_improve_weapon() {
    leave_for("improveweapon");
}

void ui_resultado::TryToBonusMultiplier() {
    request_video(E_Type_Ads::ENDGAME);
}

void ui_resultado::TryToRetry() {
    request_video(E_Type_Ads::RETRY);
}

void ui_resultado::request_video(E_Type_Ads purpose) {
    // Without an ad handler the press does nothing.
    if (uads) uads->request_rewarded_video(*this, purpose, [this](bool success) { VideoCallback(success); });
}

void ui_resultado::VideoCallback(bool success) {
    if (!success) return log_error("the results screen's video was not watched");
    // The callback carries just success or failure, so the purpose is read back from the handler.
    // Anything other than RETRY pays the bonus.
    uads->selected_Type_Ads == E_Type_Ads::RETRY ? Retry() : BonusMultiplier();
}

void ui_resultado::Retry() {
    bResetByAd = true;
    reiniciar();
}

void ui_resultado::BonusMultiplier() {
    // With a share of 0.5, a pay of 200 earns 100 more. totalmoney itself stays at 200, so the
    // ordinary pay is unaffected if it is still due.
    const int bonus = round_to_int(multiplierBonus * static_cast<float>(totalmoney));
    pay_prize(Prize::money, bonus);
    play_interface_sound(pay_sound);
    btn_multiplierBonus->set_active(false);
    ad_reward_obj->set_active(true);
    ad_reward_txt->set_text(format("+{}", bonus));
    total_text->set_number(totalmoney + bonus + cinderwake().secretbox_dinero_conseguido);
    ui_dinerolocal_txt->set_number(totalmoney + bonus);
    // Replaces the amount that report_mission noted, now with the bonus included.
    metricas().played_monedas_ganadas = totalmoney + bonus;
    metricas().add_datos_to_file();
}

void ui_resultado::go_video_reward() {
    if (cinderwake().is_ui_window_opened) return;
    if (extra_premio_title_text)
        extra_premio_title_text->set_text(load_language().gettext("LOADING VIDEO..."));
    pressRequestVideo = true;
    desactivar_boton_siguiente();
    after(house_video_delay, "show_video", &ui_resultado::show_video);
}

void ui_resultado::show_video() {
    if (!pressRequestVideo) return;
    instantiate("Prefabs/ui_videoAds");
    screen_capture().logger_add_line("QUIERES VER UN VIDEO POR DINERO EXTRA");
}

}  // namespace ashfall
