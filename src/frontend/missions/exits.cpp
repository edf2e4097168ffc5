/*
 * Handles the ways out of the mission screen, above all play(), which starts a mission. A start
 * passes a chain of checks, takes a heart and waits departure_seconds before load_game_scene()
 * runs. From then on pressplay stops a second start, and loadinggame keeps atras(),
 * show_best_weapon() and load_mejora_scene() from loading another scene during the wait.
 */
#include "core/missions/map_plan.h"
#include "core/missions/mission_files.h"
#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/state/window_flag.h"
#include "core/text/language.h"
#include "core/utility/activity_log.h"
#include "core/weapons/weapon_table.h"
#include "economy/energy_bar.h"
#include "frontend/loading_overlay.h"
#include "frontend/missions/mission_select.h"
#include "platform/base/text.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/metrics.h"

namespace ashfall {
namespace {

/// Long enough to see the unit of energy go.
constexpr float departure_seconds = 0.75f;
constexpr float spent_button_alpha = 0.3f;

// A mission that names no scene is played in "room".
std::string mission_scene() {
    return load_mission().scenename.empty() ? "room" : load_mission().scenename;
}

// Logs the count that show_equipment() stored, since no_recomended_values is already 0 after the
// player has accepted a weak weapon.
void count_mission_start() {
    preferences().set_int(preference_key::mission_starts,
                          preferences().get_int(preference_key::mission_starts) + 1);
    ++cinderwake().partidasjugadas;
    screen_capture().logger_add_line(
        format("START {} REQ NO CUMPLIDOS: {}",
               metricas().formatMission(load_mission().mission_map, load_mission().mission_type,
                                        load_mission().number_mission),
               cinderwake().not_recomended_requeriments_weapon));
}

}  // namespace

// The order of the checks matters: those that merely refuse or open a window come first, and what
// is spent, the daily mission and the heart, comes after them.
void MissionControl::play() {
    if (cinderwake().is_ui_window_opened || !is_region_open() || !has_mission) return;
    const Ref<HeartsControl> heartscontrol = find_component<HeartsControl>();
    if (heartscontrol->presstoplay) return;
    if (heartscontrol->actual_hearts < 1) {
        heartscontrol->show_more_energy();
        return screen_capture().logger_add_line("QUIERES JUGAR PERO NO TIENES MAS VIDAS");
    }
    if (pressplay) return;
    if (no_recomended_values > 0) {
        instantiate(box_for_weak_weapon());
        return;
    }
    // Last of the checks because it uses up the daily mission; a refusal after it would cost the
    // player that mission.
    if (load_mission().last_type_mission_selected == MissionType::daily && !take_daily_mission()) return;

    // The editor loads the same scene through mission_scene(), so a flag left from it has to be
    // cleared for a real game.
    cinderwake().MODE_LEVEL_EDITOR = false;
    pressplay = loadinggame = heartscontrol->presstoplay = true;
    heartscontrol->delete_heart();
    after(departure_seconds, "load_game_scene", &MissionControl::load_game_scene);
    // Nothing of the screen answers until the mission's scene replaces it.
    window_flag().hold(*this);
    play_button->switch_off(spent_button_alpha);
    count_mission_start();
}

// Asks whether the weapon's highest power could reach the recommended one. For a recommended 50, a
// maximum of 60 picks a box of the upgrade kind and a maximum of 40 one of the better-weapon kind.
// Only power is weighed here, even if another recommendation was the unmet one.
const Template& MissionControl::box_for_weak_weapon() const {
    const bool mandatory = load_mission().mission_recomended_obligatorio == 1;
    const int weapon = mandatory ? weapons_manager().id_arma_primaria : weapons_manager().id_arma_selected;
    const bool upgrades_will_do =
        weapons_manager().damageShoot_max[weapon] >= load_mission().mission_recomended_power;
    if (mandatory) return upgrades_will_do ? ui_box_recomended : ui_box_obligatoriobetterweapon;
    return upgrades_will_do ? ui_box_accept : ui_box_aceptar_con_shop;
}

// Returns false when the region's daily mission is not ready, and play() then stops without a
// message. Otherwise it clears the ready mark and notes how many missions were finished at this
// moment.
bool MissionControl::take_daily_mission() const {
    if (SaveLoadData::loadInt(save_key::daily_mission_ready(region)) == 0) return false;
    SaveLoadData::saveInt(save_key::daily_mission_ready(region), 0);
    SaveLoadData::saveInt(save_key::missions_finished_at_daily(load_mission().mission_map),
                          SaveLoadData::loadInt(save_key::missions_finished(region)));
    return true;
}

void MissionControl::load_game_scene() {
    if (myloader)
        myloader->LoadScene(mission_scene());
    else
        async = load_scene_async(mission_scene());
}

void MissionControl::on_update() {
    // async is set only when there is no myloader, so the caption counts progress just in that
    // case. Progress is rounded up: 0.425 shows as 43%.
    if (!async) return;
    play_caption->set_text(
        format("{}... {}%", load_language().gettext("LOADING"), ceil_to_int(async->progress * 100)));
}

void MissionControl::atras() {
    if (cinderwake().is_ui_window_opened || loadinggame) return;
    // Region 1 needs no saved unlock. From a region still locked, going back calls
    // previous_region() instead of leaving for the main menu.
    if (region == 1 || SaveLoadData::loadInt(save_key::region_unlocked(region)) != 0)
        load_scene("main");
    else
        previous_region();
}

void MissionControl::show_best_weapon() {
    if (loadinggame) return;
    cinderwake().shop_show_best_weapon = true;
    load_scene("tienda");
}

void MissionControl::load_mejora_scene() {
    if (!loadinggame) load_scene("improveweapon");
}

void MissionControl::load_mymissions() {
    load_scene("ServerMaps");
}

void MissionControl::load_zombies_room() {
    load_scene("zombies");
}

void MissionControl::load_scenepreview() {
    cinderwake().MODE_SCENEPREVIEW = true;
    cinderwake().SCENEPREVIEW = region;
    load_scene(region_scene(region));
}

void MissionControl::mode_editor() {
    if (cinderwake().is_ui_window_opened) return;
    cinderwake().MODE_LEVEL_EDITOR = true;
    // Done before the scene loads, so that the built-in missions are already copied when the
    // editor opens.
    save_missions().copy_built_in_missions_once();
    load_scene(mission_scene());
}

}  // namespace ashfall
