/*
 * Brings the game straight to a mission, a mode or a gift by setting the state that its scenes
 * read and then loading the scene. State is set before the load, and frames are played after it.
 */
#include "drive/shortcuts.h"

#include <stdexcept>

#include "core/missions/mission_record.h"
#include "core/save/save_keys.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "drive/hands.h"
#include "drive/outfitter.h"
#include "frontend/startup/first_install.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"

namespace ashfall {

void install_game() {
    load_language().check_language();
    if (preferences().has(preference_key::install_date)) return;
    // A copy of what the script has set, written back over the defaults so that the script's
    // values win.
    const Preferences::Entries set_by_script = preferences().entries();
    write_first_install_defaults();
    for (const auto& [key, value] : set_by_script) preferences().set(key, value);
}

void open_mission(int region, int type, int number, bool equipped) {
    install_game();
    load_mission().load_regions_names();
    load_mission().busca_misiones_existentes(region);
    // Regions count from 1, titles from 0.
    load_mission().actual_map_title = load_mission().maps_titles[region - 1];
    load_mission().last_type_mission_selected = type;
    // The mission also becomes the last one unlocked of its type.
    load_mission().last_mission_number_selected = load_mission().last_unlocked_of_type(type) = number;
    if (!load_mission().carga_mision("", region, type, number))
        throw std::runtime_error("there is no such mission");
    // Needs the mission loaded above, and runs before its scene is.
    if (equipped) equip_as_recommended();
    load_scene(load_mission().scenename);
    play_frame();
}

void open_mode(std::string_view mode, int region) {
    // Each flag is assigned, so the modes left from an earlier call are switched off.
    cinderwake().MODE_CUTSCENE = mode == "cutscene";
    cinderwake().MODE_TRAILER = mode == "trailer";
    cinderwake().MODE_BONUS = mode == "bonus";
    cinderwake().MODE_SCENEPREVIEW = mode == "preview";
    cinderwake().MODE_MULTIPLAYER = cinderwake().MODE_MULTIPLAYER_ISZOMBIE = mode == "zombie";
    cinderwake().SCENEPREVIEW = cinderwake().region_multiplayer = region;
    // A cutscene ignores the region and plays over the first campaign mission.
    if (cinderwake().MODE_CUTSCENE) return open_mission(1, MissionType::campaign, 1);

    install_game();
    // Region 1 has no number in its scene's name: 1 gives room, 3 gives room3.
    load_scene(region == 1 ? "room" : format("room{}", region));
    play_frame();
}

void push_gift(std::string_view code) {
    cinderwake().PUSH_GIFT = code;
    cinderwake().PUSH_active = true;
    load_scene("main");
    play_frame();
    play_frame();
}

}  // namespace ashfall
