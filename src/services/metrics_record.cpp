/*
 * Keeps two text files: one line per mission or purchase in the metrics file, and a short list of
 * keys and values in the statistics file. A single table of counters drives the header, the
 * mission line and the reset, which keeps names and values in the same order. The metrics file
 * grows line by line, whereas the statistics file is rewritten whole from Datos. The folder is
 * looked up again before each file is used.
 */
#include <algorithm>
#include <array>
#include <variant>

#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/storage/files.h"
#include "services/metrics.h"

namespace ashfall {
namespace {

// Holds which member to use, not its value, so the same entry can read a counter for the file and
// clear it in resetall. The variant lets whole and fractional counters share one table.
struct Column {
    std::string_view name;
    std::variant<int Metricas::*, float Metricas::*> counter;
};

// The order here is the order in the file. A header is written only once, so moving or inserting
// an entry puts new lines out of step with a file that already exists.
constexpr std::array columns{
    Column{"region", &Metricas::played_region},
    Column{"type_mission", &Metricas::played_type_mission},
    Column{"mission_number", &Metricas::played_mission_number},
    Column{"mission_completada", &Metricas::played_mission_completada},
    Column{"tiempousado", &Metricas::played_tiempousado},
    Column{"arma_primaria_usada", &Metricas::played_arma_primaria_usada},
    Column{"arma_secundaria_usada", &Metricas::played_arma_secundaria_usada},
    Column{"balas_primarias_gastadas", &Metricas::played_balas_primarias_gastadas},
    Column{"balas_secundarias_gastadas", &Metricas::played_balas_secundarias_gastadas},
    Column{"disparos_alcanzados_primaria", &Metricas::played_disparos_alcanzados_primaria},
    Column{"disparos_alcanzados_secundaria", &Metricas::played_disparos_alcanzados_secundaria},
    Column{"zombies_matados_primaria", &Metricas::played_zombies_matados_primaria},
    Column{"zombies_matados_secundaria", &Metricas::played_zombies_matados_secundaria},
    Column{"monedas_ganadas", &Metricas::played_monedas_ganadas},
    Column{"headshots_primaria", &Metricas::played_headshots_primaria},
    Column{"headshots_secundaria", &Metricas::played_headshots_secundaria},
    Column{"potencia_arma_primaria", &Metricas::played_potencia_arma_primaria},
    Column{"potencia_recomendada", &Metricas::played_potencia_recomendada},
    Column{"estabilidad_arma_primaria", &Metricas::played_estabilidad_arma_primaria},
    Column{"estabilidad_recomendada", &Metricas::played_estabilidad_recomendada},
    Column{"zoom_arma_primaria", &Metricas::played_zoom_arma_primaria},
    Column{"zoom_recomendada", &Metricas::played_zoom_recomendada},
    Column{"capacidad_arma_primaria", &Metricas::played_capacidad_arma_primaria},
    Column{"capacidad_recomendada", &Metricas::played_capacidad_recomendada},
    Column{"spankys_consumidos", &Metricas::played_spankys_consumidos},
    Column{"bulletshollows_consumidos", &Metricas::played_bulletshollows_consumidos},
    Column{"secretboxs_encontrados", &Metricas::played_secretbox_encontrados},
    Column{"secretbox_abierto", &Metricas::played_secretbox_abierto},
    Column{"secretbox_contenido", &Metricas::played_secretbox_contenido},
    Column{"secretbox_tipo", &Metricas::played_secretbox_tipo},
};

std::string header_line() {
    std::vector<std::string> names;
    for (const Column& column : columns) names.emplace_back(column.name);
    return join(names, ";") + "\n";
}

std::string mission_line() {
    std::vector<std::string> values;
    for (const Column& column : columns) {
        values.push_back(
            std::visit([](auto counter) { return format("{}", metricas().*counter); }, column.counter));
    }
    return join(values, ";");
}

/// The file is only ever appended to, so one that cannot be read keeps what it holds.
void append_line(std::string_view line, bool has_header = false) {
    if (!cinderwake().REGISTRY_METRICAS_LOCALLY) return;
    metricas().checkpath();
    const std::string path = metricas().filepath + metricas().myfilename;
    try {
        // Must be asked before the append, after which the file exists. The header flag therefore
        // counts only for the line that starts the file.
        const bool is_new = !file_exists(path);
        if (is_new) log_debug("Archivo inicial no existe");
        append_file(path, format("{}{}\n", is_new && has_header ? header_line() : "", line));
        log_debug("{}", metricas().myfilename);
    } catch (const FileError& error) {
        // A failed write loses its line but does not interrupt the game.
        log_error("{}", error.what());
    }
}

}  // namespace

void Metricas::resetall() {
    for (const Column& column : columns)
        std::visit([this](auto counter) { this->*counter = 0; }, column.counter);
    // These two have no entry in the table, so the loop above does not reach them. Another counter
    // kept out of the table would need its own line here too.
    played_dogs_consumidos = 0;
    played_radar_consumidos = 0;
}

void Metricas::checkpath() {
    filepath = data_path();
}

void Metricas::add_datos_to_file() {
    append_line(mission_line(), true);
}

void Metricas::add_mejora_to_file(std::string_view weapon, std::string_view stat, int level, int cost) {
    // Shares the file with the mission lines but not their columns; the first field, "arma", tells
    // a reader which kind of line it is.
    append_line(format("arma;{};mejora;{};nivel;{};coste;{}", weapon, stat, level, cost));
}

void Metricas::add_refill_energy_to_file() {
    append_line("FULL REFILL ENERGY");
}

void Metricas::add_compra_arma_to_file(std::string_view weapon, int cost) {
    append_line(format("arma_comprada;{};coste;{}", weapon, cost));
}

void Metricas::estadisticas_resetall() {
    // Whatever else the list held is dropped, and the save that follows replaces the file's
    // contents as well.
    Datos = {{"zombies_killed", "0"}};
    estadisticas_save_to_file();
}

void Metricas::estadisticas_save_to_file() {
    checkpath();
    std::string text;
    // Gives "zombies_killed;0=" for the starting list. A key or value must not contain ";" or "=",
    // because loading splits on both.
    for (const auto& [key, value] : Datos) text += format("{};{}=", key, value);
    log_debug("{}{}: {}", filepath, estadisticas_filename, text);
    try {
        write_file(filepath + estadisticas_filename, text);
    } catch (const FileError&) {
        log_error("Archivo estadisticas.txt no se puede guardar");
    }
}

void Metricas::estadisticas_load_from_file() {
    estadisticas_loaded = false;
    // With the switch off, the list is left alone and the loaded flag stays false. A file that
    // cannot be read also leaves the list alone, but still counts as loaded.
    if (!cinderwake().REGISTRY_METRICAS_LOCALLY) return;
    checkpath();
    if (const std::optional<std::string> text = read_file(filepath + estadisticas_filename)) {
        Datos.clear();
        for (const std::string& entry : split(*text, '=')) {
            const std::vector<std::string> parts = split(entry, ';');
            const auto is_same = [&](const auto& known) { return known.first == parts[0]; };
            // The size is tested first, so is_same runs only on a proper pair, and an empty piece
            // after the last "=" is dropped. From "a;1=a;2=b=" only a with 1 is kept.
            if (parts.size() == 2 && std::ranges::none_of(Datos, is_same))
                Datos.emplace_back(parts[0], parts[1]);
        }
    }
    estadisticas_loaded = true;
}

}  // namespace ashfall
