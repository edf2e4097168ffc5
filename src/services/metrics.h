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
    static void resetall();

    // Events. None is sent before analytics has started.

    /// "mision": how the mission went. The extreme mode is not reported.
    static void sendMissionToFlurry();
    static void OpenNews(std::string_view id);
    static void WatchAds(std::string_view origin, int isforced);
    /// "mission_2_1_07".
    static std::string formatMission(int region, int type, int number);
    static std::string nivel_completado_to_string(int outcome);

    // Moments that screens announce, for which no event is defined.

    static void sendInitialMissionToFlurry() { flurry_logInicioJugada(); }
    static void flurry_logInicioJugada() {}
    static void flurry_start_session() {}
    static void flurry_logScene(std::string_view /*scene*/) {}
    static void flurry_logRegionCompletada(std::string_view /*region*/) {}
    static void flurry_logDailyReward() {}
    static void flurry_logCreateLevelEditor() {}
    static void flurry_logDownloadLevelEditor() {}
    static void flurry_logShareLevelEditor() {}
    static void flurry_logOfertaOneTime() {}
    static void flurry_logUnlockMapGold() {}
    static void flurry_logRefillEnergy() {}
    static void flurry_logCompraArma() {}
    static void flurry_logMejoraArma() {}
    static void flurry_logMejoraArmaNow() {}
    static void flurry_logErrorEncrypted() {}
    static void flurry_logErrorBackup() {}
    static void flurry_logEvent() {}
    static void flurry_endTimedEvent() {}

    // Lines of the metrics file, written only while `cinderwake().REGISTRY_METRICAS_LOCALLY` is on.

    static void checkpath();
    static void add_datos_to_file();
    static void add_mejora_to_file(std::string_view weapon, std::string_view stat, int level, int cost);
    static void add_refill_energy_to_file();
    static void add_compra_arma_to_file(std::string_view weapon, int cost);

    // The statistics file. It is written whatever that switch says, and read only while it is on.

    static void estadisticas_resetall();
    static void estadisticas_save_to_file();
    /// A key that occurs twice keeps its first value.
    static void estadisticas_load_from_file();

    /// The fields as a new process has them, to which `reset_process_state` puts them back. A field is
    /// added here, and below under the record's name.
    struct Values {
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
    static inline Values& values = process_wide<Values>();

    static inline auto& played_region = values.played_region;
    static inline auto& played_type_mission = values.played_type_mission;
    static inline auto& played_mission_number = values.played_mission_number;
    static inline auto& played_mission_completada = values.played_mission_completada;
    static inline auto& played_tiempo_inicial = values.played_tiempo_inicial;
    static inline auto& played_tiempo_final = values.played_tiempo_final;
    static inline auto& played_tiempousado = values.played_tiempousado;
    static inline auto& played_arma_primaria_usada = values.played_arma_primaria_usada;
    static inline auto& played_arma_secundaria_usada = values.played_arma_secundaria_usada;
    static inline auto& played_balas_primarias_gastadas = values.played_balas_primarias_gastadas;
    static inline auto& played_balas_secundarias_gastadas = values.played_balas_secundarias_gastadas;
    static inline auto& played_disparos_alcanzados_primaria = values.played_disparos_alcanzados_primaria;
    static inline auto& played_disparos_alcanzados_secundaria = values.played_disparos_alcanzados_secundaria;
    static inline auto& played_zombies_matados_primaria = values.played_zombies_matados_primaria;
    static inline auto& played_zombies_matados_secundaria = values.played_zombies_matados_secundaria;
    static inline auto& played_monedas_ganadas = values.played_monedas_ganadas;
    static inline auto& played_headshots_primaria = values.played_headshots_primaria;
    static inline auto& played_headshots_secundaria = values.played_headshots_secundaria;
    static inline auto& played_potencia_arma_primaria = values.played_potencia_arma_primaria;
    static inline auto& played_potencia_recomendada = values.played_potencia_recomendada;
    static inline auto& played_estabilidad_arma_primaria = values.played_estabilidad_arma_primaria;
    static inline auto& played_estabilidad_recomendada = values.played_estabilidad_recomendada;
    static inline auto& played_zoom_arma_primaria = values.played_zoom_arma_primaria;
    static inline auto& played_zoom_recomendada = values.played_zoom_recomendada;
    static inline auto& played_capacidad_arma_primaria = values.played_capacidad_arma_primaria;
    static inline auto& played_capacidad_recomendada = values.played_capacidad_recomendada;
    static inline auto& played_spankys_consumidos = values.played_spankys_consumidos;
    static inline auto& played_bulletshollows_consumidos = values.played_bulletshollows_consumidos;
    static inline auto& played_dogs_consumidos = values.played_dogs_consumidos;
    static inline auto& played_radar_consumidos = values.played_radar_consumidos;
    static inline auto& played_secretbox_encontrados = values.played_secretbox_encontrados;
    static inline auto& played_secretbox_abierto = values.played_secretbox_abierto;
    static inline auto& played_secretbox_contenido = values.played_secretbox_contenido;
    static inline auto& played_secretbox_tipo = values.played_secretbox_tipo;
    static inline auto& Datos = values.Datos;
    static inline auto& estadisticas_loaded = values.estadisticas_loaded;
    static inline auto& filepath = values.filepath;
    static inline auto& myfilename = values.myfilename;
    static inline auto& estadisticas_filename = values.estadisticas_filename;
};

}  // namespace ashfall
