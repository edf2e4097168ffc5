#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/process_state.h"

namespace ashfall {

/// The counters of the mission being played, the analytics events made from them, and two files that
/// only developers read. A mission's set-up clears the record and its results screen reports it.
struct Metricas {
    /// Clears all but the two clock readings.
    void resetall();

    // Events. None is sent before analytics has started.

    /// "mision": how the mission went. The extreme mode is not reported.
    void sendMissionToFlurry();
    void OpenNews(std::string_view id);
    void WatchAds(std::string_view origin, int isforced);
    /// "mission_2_1_07".
    std::string formatMission(int region, int type, int number);
    std::string nivel_completado_to_string(int outcome);

    // Moments that screens announce, for which no event is defined.

    void sendInitialMissionToFlurry() { flurry_logInicioJugada(); }
    void flurry_logInicioJugada() {}
    void flurry_start_session() {}
    void flurry_logScene(std::string_view /*scene*/) {}
    void flurry_logRegionCompletada(std::string_view /*region*/) {}
    void flurry_logDailyReward() {}
    void flurry_logCreateLevelEditor() {}
    void flurry_logDownloadLevelEditor() {}
    void flurry_logShareLevelEditor() {}
    void flurry_logOfertaOneTime() {}
    void flurry_logUnlockMapGold() {}
    void flurry_logRefillEnergy() {}
    void flurry_logCompraArma() {}
    void flurry_logMejoraArma() {}
    void flurry_logMejoraArmaNow() {}
    void flurry_logErrorEncrypted() {}
    void flurry_logErrorBackup() {}
    void flurry_logEvent() {}
    void flurry_endTimedEvent() {}

    // Lines of the metrics file, written only while `cinderwake().REGISTRY_METRICAS_LOCALLY` is on.

    void checkpath();
    void add_datos_to_file();
    void add_mejora_to_file(std::string_view weapon, std::string_view stat, int level, int cost);
    void add_refill_energy_to_file();
    void add_compra_arma_to_file(std::string_view weapon, int cost);

    // The statistics file. It is written whatever that switch says, and read only while it is on.

    void estadisticas_resetall();
    void estadisticas_save_to_file();
    /// A key that occurs twice keeps its first value.
    void estadisticas_load_from_file();

    int played_region = 0;
    int played_type_mission = 0;
    int played_mission_number = 0;
    int played_mission_completada = 0;  ///< A MissionOutcome; 0 while it is played.
    float played_tiempo_inicial = 0;    ///< Game time.
    float played_tiempo_final = 0;
    float played_tiempousado = 0;

    int played_arma_primaria_usada = 0;
    int played_arma_secundaria_usada = 0;
    int played_balas_primarias_gastadas = 0;
    int played_balas_secundarias_gastadas = 0;
    int played_disparos_alcanzados_primaria = 0;
    int played_disparos_alcanzados_secundaria = 0;
    int played_zombies_matados_primaria = 0;
    int played_zombies_matados_secundaria = 0;
    int played_monedas_ganadas = 0;
    int played_headshots_primaria = 0;
    int played_headshots_secundaria = 0;

    // The weapon's scores beside those that the mission recommends.
    float played_potencia_arma_primaria = 0;
    float played_potencia_recomendada = 0;
    float played_estabilidad_arma_primaria = 0;
    float played_estabilidad_recomendada = 0;
    float played_zoom_arma_primaria = 0;
    float played_zoom_recomendada = 0;
    float played_capacidad_arma_primaria = 0;
    float played_capacidad_recomendada = 0;

    int played_spankys_consumidos = 0;
    int played_bulletshollows_consumidos = 0;
    int played_dogs_consumidos = 0;
    int played_radar_consumidos = 0;

    int played_secretbox_encontrados = 0;
    int played_secretbox_abierto = 0;  ///< 1 when the box was opened, 2 when it was left shut.
    int played_secretbox_contenido = 0;
    int played_secretbox_tipo = 0;

    std::vector<std::pair<std::string, std::string>> Datos;  ///< The statistics, in their order.
    bool estadisticas_loaded = false;
    std::string filepath;
    std::string myfilename = "metricas.txt";
    std::string estadisticas_filename = "estadisticas.txt";
};

/// The process's one `Metricas`, made when it is first asked for.
inline Metricas& metricas() {
    return process_wide<Metricas>();
}

}  // namespace ashfall
