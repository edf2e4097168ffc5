/*
 * Opens the results screen and fills it in from the finished mission's state. Start01 brings the
 * upper menu and schedules Start02, which chooses between the layout for a player-made level and
 * the one for an ordinary mission. The layouts work out totalmoney and raise the due flags; the
 * crediting itself happens in contarmoney and credit_rank. In an ordinary mission the outcome must
 * be shown before the pay is added up, because show_outcome sets the reward that the sum uses.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/utility/activity_log.h"
#include "economy/energy_bar.h"
#include "economy/offers/offers.h"
#include "economy/rank.h"
#include "economy/upper_menu.h"
#include "editor/level_store.h"
#include "platform/animation/tween.h"
#include "platform/base/text.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "services/metrics.h"
#include "weapon/results/results_screen.h"

namespace ashfall {
namespace {

constexpr float pay_delay = 0.25f;
constexpr float perfect_factor = 1.2f;
constexpr std::array paid_difficulties{50, 100, 150, 200};

int outcome() {
    // Completion is tested first, so a completed mission counts as won even if
    // has_disparado_humano is set.
    if (cinderwake().iscompleted) return MissionOutcome::completed;
    return cinderwake().has_disparado_humano ? MissionOutcome::shot_a_human : MissionOutcome::failed;
}

std::string outcome_title() {
    switch (outcome()) {
        case MissionOutcome::completed: return load_language().gettext("MISION COMPLETADA");
        case MissionOutcome::shot_a_human: return load_language().gettext("HAS DISPARADO A UN HUMANO");
        default: return load_language().gettext("MISION FALLIDA");
    }
}

std::string_view outcome_for_log() {
    switch (outcome()) {
        case MissionOutcome::completed: return "MISION COMPLETADA ";
        case MissionOutcome::shot_a_human: return "MISION NO COMPLETADA HUMANO DISPARADO ";
        default: return "MISION NO COMPLETADA HUMANO MORDIDO ";
    }
}

/// The loss icon shows what lost the mission: a human shot, or a zombie's bite.
const Ref<Object>& outcome_icon(const Ref<Object>& won, const Ref<Object>& lost,
                                const Ref<Object>& shot_human) {
    switch (outcome()) {
        case MissionOutcome::completed: return won;
        // A layout without an icon of its own for a shot human falls back to the plain loss icon.
        case MissionOutcome::shot_a_human: return shot_human ? shot_human : lost;
        default: return lost;
    }
}

void stamp(const Ref<Object>& icon) {
    // Layouts may leave an icon out; then there is nothing to stamp.
    if (!icon) return;
    icon->set_active(true);
    tween_scale_from(*icon, {1.2f, 1.2f, 1}, {.time = 0.45f, .delay = 0.05f, .ease = Ease::spring});
}

}  // namespace

void ui_resultado::Start01() {
    show_upper_menu(uiuppermenu_prefab);
    after(opening_delay, "Start02", &ui_resultado::Start02);
}

void ui_resultado::Start02() {
    // Both the timer and on_background lead here. A second pass would raise money_is_due again and
    // pay the mission twice.
    if (std::exchange(unavez, true)) return;
    uiFINAL->set_active(true);
    if (cinderwake().iscompleted) cinderwake().MODE_CUTSCENE = false;
    final_text->set_text(outcome_title());
    ui_resultado_normal->set_active(!cinderwake().MODE_TEST_LOCALMISSION);
    ui_resultado_localmission->set_active(cinderwake().MODE_TEST_LOCALMISSION);
    cinderwake().MODE_TEST_LOCALMISSION ? lay_out_player_level() : lay_out_mission();

    // A video multiplies the pay, so it is not offered for none.
    btn_multiplierBonus->set_active(cinderwake().iscompleted && totalmoney > 0);
    // The delay lets the screen appear before the money moves. Leaving sooner loses nothing, since
    // settle calls contarmoney itself.
    if (money_is_due) after(pay_delay, "contarmoney", &ui_resultado::contarmoney);
}

void ui_resultado::lay_out_player_level() {
    // With no local map selected, an empty mapainfo stands in, so the tests below read its default
    // values.
    const ServerMaps::mapainfo level = server_maps().local_map_selected.value_or(ServerMaps::mapainfo{});
    const bool won = cinderwake().iscompleted;
    cinderwake().money_objetivo = 0;
    ui_levelname_txt->set_text(load_mission().mission_description);
    ui_zombies_txt->set_text(
        format("{}/{}", cinderwake().zombies_died, load_mission().mission_zombies_objetive));
    btn_comparte_fb->set_active(won && !level.iscreatedbyuser);
    stamp(outcome_icon(ui_result_icon_ok, ui_result_icon_nook, level_shot_human_icon));
    activar_boton_siguiente();
    won ? desactivar_boton_reiniciar() : activar_boton_reiniciar();
    // Remembers the win under the level's file name: "abc" sets "abc_tested" to 1.
    if (won && !load_mission().localfilename.empty())
        preferences().set_int(load_mission().localfilename + "_tested", 1);

    // Pay is due for a win on someone else's level that is not yet marked as tested. No rank is
    // raised here, so rank_is_due keeps its initial false.
    money_is_due = won && !level.istestedOK && !level.iscreatedbyuser;
    // The difficulty is itself the amount: 100 pays 100. A value outside the list, such as 120,
    // leaves totalmoney at 0, and contarmoney then pays nothing and stays silent.
    if (money_is_due && std::ranges::count(paid_difficulties, level.difficult) > 0)
        totalmoney = level.difficult;
    ui_dinerolocal_obj->set_active(money_is_due);
    ui_dinerolocal_txt->set_number(totalmoney);
}

void ui_resultado::lay_out_mission() {
    myrankcontrol = find_component<rankcontrol>();
    heartscontrol = find_component<HeartsControl>();
    SaveLoadData::saveIntIncremental("partidasjugadas");
    SaveLoadData::saveIntIncremental(save_key::missions_finished(load_mission().mission_map));
    show_outcome();
    add_up_pay();
    // Starts the chain of lines. It is scheduled ahead of the guarded extras so that it does not
    // depend on them.
    after(line_delay, "paso1", &ui_resultado::paso1);

    // Nothing that goes wrong with these may cost the player the pay.
    guarded("the offers", [this] { offer_lent_weapon(); });
    guarded("the mission's report", [this] { report_mission(); });
}

void ui_resultado::show_outcome() {
    const bool won = cinderwake().iscompleted;
    desactivar_boton_siguiente();
    desactivar_boton_reiniciar();
    // Only noted here; paso4 brings the retry button in once the total is shown. A win or a lent
    // weapon gives no retry button at that point.
    activara_btn_reiniciar = !won && !cinderwake().es_arma_cedida;
    stamp(outcome_icon(ui_result_main_icon_ok, ui_result_main_icon_nook, shot_human_icon));
    load_mission().last_mission_completado_played = outcome();

    cinderwake().money_objetivo = won ? load_mission().mission_reward : 0;
    description_mission_text->set_text(load_language().gettext(load_mission().mission_description));
    objetivo_text->set_number(cinderwake().money_objetivo);
    // Blanked so that the paso steps can fill the lines in one after the other. safehumans_text
    // stays blank, as nothing calls paso3.
    for (const Ref<Text>& line : {zombiesdied_text, headshots_text, safehumans_text, total_text})
        line->set_text("");
}

void ui_resultado::add_up_pay() {
    // The multiplier covers the whole sum: a reward of 100, 5 zombies at 10 and 2 headshots at 20
    // make 190, or 380 with a multiplier of 2. A lost mission has a reward of 0 but still pays for
    // zombies and headshots.
    totalmoney =
        cinderwake().multiplier_coins *
        (cinderwake().money_objetivo + cinderwake().zombies_died * cinderwake().money_for_each_extra +
         cinderwake().headshots * cinderwake().money_for_headshot);
    money_is_due = true;
    // Including myrankcontrol in the condition is what lets credit_rank use it without a check of
    // its own.
    rank_is_due = cinderwake().iscompleted && myrankcontrol;

    // Perfect means a win with no more shots than zombies in the goal: 5 shots for a goal of 5
    // qualify, 6 do not.
    bPerfet = cinderwake().iscompleted && cinderwake().disparos <= load_mission().mission_zombies_objetive;
    if (bPerfet) {
        // The factor applies after the multiplier, and the cast drops the fraction: 101 becomes
        // 121.
        totalmoney = static_cast<int>(static_cast<float>(totalmoney) * perfect_factor);
        ui_resultado_perfect->set_active(true);
        ui_resultado_perfect_zombies->set_text(
            format("{} {}!", load_language().counted("zombies", load_mission().mission_zombies_objetive),
                   load_language().counted("shots", cinderwake().disparos)));
        ui_resultado_perfect_total->set_number(totalmoney);
    }
    // Shown only: the box paid when it was opened.
    if (cinderwake().secretbox_dinero_conseguido != 0 && secretbox_obj) {
        secretbox_obj->set_active(true);
        secretbox_text->set_number(cinderwake().secretbox_dinero_conseguido);
    }
}

void ui_resultado::offer_lent_weapon() {
    offertoshow = offers_manager().load_and_pick();
    if (!cinderwake().es_arma_cedida) return;
    id_weapon = load_mission().temporal_arma_cedida_id;
    const AshfallOffer* offer = offers_manager().GetOfferToShow();
    // An offer for the very weapon that was lent takes the place of the plain box, so the two do
    // not appear together.
    if (offer && offer->WeaponID == id_weapon) {
        instantiate("Prefabs/ui_ontimeoffer");
    } else {
        // The box must be a child of this object, because it sends its request for the shop to its
        // parent.
        instantiate(ui_arma_cedida_prefab, object());
    }
}

void ui_resultado::report_mission() {
    metricas().played_tiempo_final = game_time();
    metricas().played_tiempousado = metricas().played_tiempo_final - metricas().played_tiempo_inicial;
    metricas().played_mission_completada = outcome();
    // The bare pay, without the secret box. BonusMultiplier overwrites it if a video is watched
    // later.
    metricas().played_monedas_ganadas = totalmoney;
    if (heartscontrol) heartscontrol->check_energy_flurry();
    metricas().sendMissionToFlurry();
    metricas().add_datos_to_file();
    if (cinderwake().iscompleted) {
        if (load_mission().unblock_next_type == UnlockCode::extreme_mode)
            metricas().flurry_logScene("ModoExtreme");
        // A nonzero next map marks the end of a region, and the region reported is the one just
        // finished, not the one unlocked.
        if (load_mission().unblock_next_map != 0)
            metricas().flurry_logRegionCompletada(std::to_string(load_mission().mission_map));
    }
    screen_capture().logger_add_line(
        format("{}{}", outcome_for_log(),
               metricas().formatMission(metricas().played_region, metricas().played_type_mission,
                                        metricas().played_mission_number)));
}

}  // namespace ashfall
