/*
 * Manages the mission folder on the device: it builds paths, lists mission files and copies the
 * built-in missions there. Paths come from `full_path`, which refreshes `filepath` through
 * `checkpath` on each call, so no set-up call is needed.
 */
#include "core/missions/mission_files.h"
#include "core/missions/mission_source.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/text_asset.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/storage/files.h"

namespace ashfall {
namespace {

constexpr int highest_copied_number = 80;

void copy_if_missing(const std::string& name) {
    const std::string path = save_missions().full_path(name + ".txt");
    // The built-in text is looked for first because most callers' numbers are mere guesses from a
    // range; an existing file is left alone to keep what was edited in it.
    if (!text_asset_exists(name) || file_exists(path)) return;
    log_debug("Escribe en?:{}", path);
    write_file(path, text_asset(name));
}

}  // namespace

void SaveMissions::checkpath() {
    filepath = data_path();
}

std::string SaveMissions::full_path(std::string_view filename) {
    checkpath();
    return filepath + std::string(filename);
}

bool SaveMissions::existfile(std::string_view filename) {
    return file_exists(full_path(filename));
}

void SaveMissions::getFilesfromFolder(int map, int tipo, bool onlyread) {
    // Cleared before anything can return, so a missing folder gives an empty list and not the
    // previous folder's names.
    filesFromPath.clear();
    // Map 2 and type 1 lead to "scenes/2/1" in the mission folder; a 0 leaves its part out.
    std::string folder = full_path(map != 0 ? format("scenes/{}", map) : "");
    if (tipo != 0) folder += format("/{}", tipo);

    if (!file_exists(folder)) {
        if (onlyread) {
            log_debug("no hay directorio!!");
            return;
        }
        log_debug("creado directorio:{}", folder);
        create_folder(folder);
    }
    for (const std::string& name : list_files(folder, ".txt")) {
        log_debug("file {}", name);
        filesFromPath.push_back(name);
    }
    if (filesFromPath.empty()) log_debug("no hay ficheros!!");
}

void SaveMissions::copy_built_in_missions_once() {
    constexpr std::string_view copied_key = "isCopyScenes";
    if (SaveLoadData::loadInt(copied_key) == 1) return;
    copyResourcesToDocuments();
    // Saved only after the copying. If a write throws, the next call tries again and passes over
    // the files that are already there.
    SaveLoadData::saveInt(copied_key, 1);
}

void SaveMissions::copyResourcesToDocuments() {
    log_debug("copiando ficheros de REsources a Documents!");
    for (int region = 1; region <= cinderwake().numero_regiones; ++region) {
        for (const int type : official_mission_types) {
            for (int number = 1; number <= highest_copied_number; ++number) {
                copy_if_missing(mission_name(region, type, number));
            }
        }
    }
}

}  // namespace ashfall
