/*
 * Turns the mission record and a few screen actions into analytics events, each held back until
 * analytics has started. The mission event reads the counters as they stand, so it must be sent
 * before resetall clears them.
 */
#include "core/save/save_keys.h"
#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/sdk/analytics_service.h"
#include "platform/storage/preferences.h"
#include "services/metrics.h"

namespace ashfall {
namespace {

/// The reports have always had superzombie days and daily missions the other way round.
std::string_view reported_type(int type) {
    switch (type) {
        case MissionType::campaign: return "1";
        case MissionType::superzombie: return "4";
        case MissionType::special: return "3";
        case MissionType::daily: return "2";
        case MissionType::player_made: return "5";
        // An unknown type leaves its place empty, so region 2 and number 7 give "mission_2__07".
        default: return "";
    }
}

bool is_analytics_on() {
    log_debug("analytics is {}", cinderwake().firebaseStarted ? "on" : "off");
    return cinderwake().firebaseStarted;
}

}  // namespace

std::string Metricas::formatMission(int region, int type, int number) {
    // Numbers are padded to two digits, 7 becoming "07" and 123 staying whole. Player-made
    // missions drop theirs, so region 2 gives "mission_2_5_local".
    return format("mission_{}_{}_{}", region, reported_type(type),
                  type == MissionType::player_made ? "local" : format("{:02}", number));
}

std::string Metricas::nivel_completado_to_string(int outcome) {
    switch (outcome) {
        // The record holds 0 until the mission has an outcome, so this is the name for one that is
        // just starting.
        case 0: return "comienza";
        case MissionOutcome::completed: return "completado_con_exito";
        case MissionOutcome::shot_a_human: return "humano_disparado";
        case MissionOutcome::failed: return "humano_mordidos";
        case MissionOutcome::abandoned: return "sale_sin_completar";
        default: return "";
    }
}

void Metricas::sendMissionToFlurry() {
    const std::string mission = formatMission(played_region, played_type_mission, played_mission_number);
    if (!is_analytics_on() || cinderwake().MODE_EXTREME) return;
    // The weapon number indexes the name table directly, so it must be a valid one. The power
    // difference is negative for a weapon below the recommendation: 120 against 150 gives minus
    // 30.
    analytics_service().log_event(
        "mision", {{"mision", mission},
                   {"resultado", nivel_completado_to_string(played_mission_completada)},
                   {"sesion_de_juego", std::to_string(preferences().get_int(preference_key::game_starts))},
                   {"arma_primaria", weapons_manager().arma_name[played_arma_primaria_usada]},
                   {"diferencia_potencia_jugador",
                    format("{}", played_potencia_arma_primaria - played_potencia_recomendada)},
                   {"spankys_usados", std::to_string(played_spankys_consumidos)},
                   {"hollowbullets_usados", std::to_string(played_bulletshollows_consumidos)},
                   {"radar_usados", std::to_string(played_radar_consumidos)}});
    log_debug("{}", mission);
}

void Metricas::OpenNews(std::string_view id) {
    // The id is part of the event's name as well as a parameter, so each news item is counted as
    // an event of its own.
    if (is_analytics_on())
        analytics_service().log_event(format("OpenNews_{}", id), {{"id", std::string(id)}});
}

void Metricas::WatchAds(std::string_view origin, int isforced) {
    if (!is_analytics_on()) return;
    // The flag is sent as a number, while the origin goes as text.
    analytics_service().log_event(
        "watchAds", {{"origin", std::string(origin)}, {"isforced", static_cast<double>(isforced)}});
}

}  // namespace ashfall
