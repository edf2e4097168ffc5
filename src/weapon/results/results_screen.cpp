/*
 * Runs the results screen over time: it starts the opening, reveals the pay line by line and
 * credits money and rank. The paso steps form a chain of timers that show figures already worked
 * out by the layout. Crediting is separate from showing: contarmoney and credit_rank each consume
 * a due flag, so timers, buttons and a switch to the background can call them in any order without
 * paying twice.
 */
#include "weapon/results/results_screen.h"

#include <utility>

#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "economy/prize.h"
#include "economy/rank.h"
#include "frontend/widgets/interface_sound.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/ad_handler.h"

namespace ashfall {
namespace {

constexpr std::string_view missions_played_key = "num_played_missions";
constexpr float rank_up_delay = 0.5f;
// About 0.24, so a switched-off button looks faded rather than gone.
constexpr float switched_off_alpha = 60 / 255.0f;

}  // namespace

void ui_resultado::describe(Schema& schema) {
    schema.field("uiFINAL", &ui_resultado::uiFINAL);
    schema.field("final_text", &ui_resultado::final_text);
    schema.field("ui_resultado_normal", &ui_resultado::ui_resultado_normal);
    schema.field("ui_result_main_icon_ok", &ui_resultado::ui_result_main_icon_ok);
    schema.field("ui_result_main_icon_nook", &ui_resultado::ui_result_main_icon_nook);
    schema.field("shot_human_icon", &ui_resultado::shot_human_icon);
    schema.field("description_mission_text", &ui_resultado::description_mission_text);
    schema.field("objetivo_text", &ui_resultado::objetivo_text);
    schema.field("zombiesdied_text", &ui_resultado::zombiesdied_text);
    schema.field("headshots_text", &ui_resultado::headshots_text);
    schema.field("safehumans_text", &ui_resultado::safehumans_text);
    schema.field("total_text", &ui_resultado::total_text);
    schema.field("ui_resultado_perfect", &ui_resultado::ui_resultado_perfect);
    schema.field("ui_resultado_perfect_zombies", &ui_resultado::ui_resultado_perfect_zombies);
    schema.field("ui_resultado_perfect_total", &ui_resultado::ui_resultado_perfect_total);
    schema.field("secretbox_obj", &ui_resultado::secretbox_obj);
    schema.field("secretbox_text", &ui_resultado::secretbox_text);
    schema.field("ui_doble_coins", &ui_resultado::ui_doble_coins);
    schema.field("ui_resultado_localmission", &ui_resultado::ui_resultado_localmission);
    schema.field("ui_result_icon_ok", &ui_resultado::ui_result_icon_ok);
    schema.field("ui_result_icon_nook", &ui_resultado::ui_result_icon_nook);
    schema.field("level_shot_human_icon", &ui_resultado::level_shot_human_icon);
    schema.field("ui_levelname_txt", &ui_resultado::ui_levelname_txt);
    schema.field("ui_zombies_txt", &ui_resultado::ui_zombies_txt);
    schema.field("ui_dinerolocal_obj", &ui_resultado::ui_dinerolocal_obj);
    schema.field("ui_dinerolocal_txt", &ui_resultado::ui_dinerolocal_txt);
    schema.field("btn_comparte_fb", &ui_resultado::btn_comparte_fb);
    schema.field("btn_reiniciar", &ui_resultado::btn_reiniciar);
    schema.field("btn_siguiente", &ui_resultado::btn_siguiente);
    schema.field("btn_retry_video", &ui_resultado::btn_retry_video);
    schema.field("btn_multiplierBonus", &ui_resultado::btn_multiplierBonus);
    schema.field("ad_reward_obj", &ui_resultado::ad_reward_obj);
    schema.field("ad_reward_txt", &ui_resultado::ad_reward_txt);
    schema.field("extra_premio_title_text", &ui_resultado::extra_premio_title_text);
    schema.field("uiuppermenu_prefab", &ui_resultado::uiuppermenu_prefab);
    schema.field("ui_arma_cedida_prefab", &ui_resultado::ui_arma_cedida_prefab);
    schema.field("multiplierBonus", &ui_resultado::multiplierBonus);
    // Other objects reach these methods by the registered text, as the lent weapon's box does with
    // "go_to_weapon_shop". Renaming a string here breaks its senders without a compile error.
    schema.message("reiniciar", &ui_resultado::reiniciar);
    schema.message("go_to_main_menu", &ui_resultado::go_to_main_menu);
    schema.message("go_to_weapon_shop", &ui_resultado::go_to_weapon_shop);
    schema.message("go_to_improve_weapon", &ui_resultado::go_to_improve_weapon);
    schema.message("TryToBonusMultiplier", &ui_resultado::TryToBonusMultiplier);
    schema.message("TryToRetry", &ui_resultado::TryToRetry);
    schema.message("go_video_reward", &ui_resultado::go_video_reward);
    schema.field("pay_sound", &ui_resultado::pay_sound);
}

void ui_resultado::on_start() {
    // May be empty; request_video checks it before use.
    uads = ironSourceAdsHandler::Instance();
    after(opening_delay, "Start01", &ui_resultado::Start01);
}

// The game may never come back, and the mission already counts as played.
void ui_resultado::on_background(bool in_background) {
    if (!in_background) return;
    // Runs the opening at once instead of waiting for its timers. Start02 has to come before the
    // crediting, because the layout raises the due flags. Timers that fire later find unavez set
    // and the flags cleared, so they neither lay out nor pay again.
    Start01();
    Start02();
    contarmoney();
    credit_rank();
}

void ui_resultado::paso1() {
    // Rank is credited with the first line, unless on_background or settle has done so already.
    credit_rank();
    zombiesdied_text->set_number(cinderwake().zombies_died * cinderwake().money_for_each_extra);
    after(line_delay, "paso2", &ui_resultado::paso2);
}

void ui_resultado::paso2() {
    headshots_text->set_number(cinderwake().headshots * cinderwake().money_for_headshot);
    after(line_delay, "paso4", &ui_resultado::paso4);
}

// Humans kept safe are not paid for, so no step leads here.
void ui_resultado::paso3() {
    safehumans_text->set_number(cinderwake().safehumans * cinderwake().money_for_each_extra);
}

void ui_resultado::paso4() {
    // The secret box is added for display; contarmoney pays totalmoney alone. A pay of 380 and a
    // box of 50 show 430 but credit 380 here.
    total_text->set_number(totalmoney + cinderwake().secretbox_dinero_conseguido);
    ui_doble_coins->set_active(cinderwake().multiplier_coins > 1);
    // Counts ordinary missions whose lines get this far. Player-made levels never start the chain,
    // so they are not counted.
    preferences().set_int(missions_played_key, preferences().get_int(missions_played_key) + 1);
    if (activara_btn_reiniciar) activar_boton_reiniciar();
    after(line_delay, "paso5", &ui_resultado::paso5);
}

void ui_resultado::paso5() {
    // Adds nothing but a pause. The five delays of 0.2 seconds bring the next button to life about
    // one second after the mission is laid out.
    after(line_delay, "paso6", &ui_resultado::paso6);
}

void ui_resultado::paso6() {
    activar_boton_siguiente();
}

void ui_resultado::contarmoney() {
    // The flag is cleared before paying, so a later call returns here. A pay of 0 also uses it up,
    // but without the sound.
    if (!std::exchange(money_is_due, false)) return;
    pay_prize(Prize::money, totalmoney);
    if (totalmoney > 0) play_interface_sound(pay_sound);
}

void ui_resultado::credit_rank() {
    // myrankcontrol needs no check: add_up_pay raises the flag only when it was found.
    if (std::exchange(rank_is_due, false)) myrankcontrol->suma(load_mission().aumento_rank, rank_up_delay);
}

void ui_resultado::settle() {
    // Can be called repeatedly, as leaving often does. The level-up is settled last so that it
    // takes in any rank credited just before. A player-made level has no myrankcontrol and skips
    // that part.
    contarmoney();
    credit_rank();
    if (myrankcontrol) myrankcontrol->settle_level_up();
}

void ui_resultado::activar_boton_reiniciar() {
    // Undoes both halves of desactivar_boton_reiniciar, which switches the button off and also
    // hides it.
    btn_reiniciar->switch_on();
    btn_reiniciar->object().set_active(true);
    btn_retry_video->set_active(true);
}

void ui_resultado::desactivar_boton_reiniciar() {
    btn_reiniciar->switch_off(switched_off_alpha);
    ActivateResultForWin();
}

void ui_resultado::ActivateResultForWin() {
    // Hides the retry button and its video twin together, since neither makes sense without the
    // other.
    btn_reiniciar->object().set_active(false);
    btn_retry_video->set_active(false);
}

void ui_resultado::activar_boton_siguiente() {
    btn_siguiente->switch_on();
}

void ui_resultado::desactivar_boton_siguiente() {
    // Unlike the retry button, this one stays visible while it is off, so the player can see that
    // a way on is coming.
    btn_siguiente->switch_off(switched_off_alpha);
}

}  // namespace ashfall
