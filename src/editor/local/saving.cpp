/*
 * Checks the level and writes it to its local file, then leaves for the list of levels.
 * create_mission_file gathers the lines in server_maps in a fixed order, the level's two lines and
 * then one for each character, and stores them with a single call. Preferences tied to the old
 * content are cleared after that call succeeds. If it fails, the editor stays open with a notice.
 */
#include <algorithm>

#include "core/missions/mission_record.h"
#include "core/text/language.h"
#include "editor/level_store.h"
#include "editor/local/local_editor.h"
#include "frontend/loading_overlay.h"
#include "frontend/widgets/notice.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text_input.h"
#include "services/social/social_record.h"

namespace ashfall {

// Recounts both kinds as well as judging them. A level needs at least one of each: 3 zombies and
// no human do not pass.
bool ModeEditorLocal::is_mission_check() {
    total_zombies = static_cast<int>(std::ranges::count_if(characters, &Character::is_zombie));
    total_humans = static_cast<int>(characters.size()) - total_zombies;
    log_debug("uniqueIDs{}   person_type:{}", characters.size(), characters.size());
    return total_zombies > 0 && total_humans > 0;
}

void ModeEditorLocal::create_mission_file() {
    const bool is_valid = is_mission_check();
    log_debug("Es la mission correcta:{}", is_valid);
    if (!is_valid) return;
    // The instructions are left alone here; the failure branch below refreshes them.
    set_status(type_status::guardando_mision, false);

    // Clears lines gathered by an earlier attempt, which would otherwise be saved along with the
    // new ones.
    server_maps().reset_local_lines();
    // A player without a user id is written as "0".
    const std::string social_id = fb_parameters().userId.empty() ? "0" : fb_parameters().userId;
    const std::string typed = server_maps().storable(textinput->text());
    // The text field wins over the stored name, which serves when the field gives nothing
    // storable.
    const std::string name = typed.empty() ? nombremision : typed;
    log_debug("GUARDA MISION:{}", typed);
    constexpr int control_version = 1;
    server_maps().local_add_line_1(load_mission().localfilename, load_mission().localuserid, name, mapa_id,
                                   rec_power, zombies_objetive, humans_permitted, weather, social_id,
                                   control_version);
    server_maps().local_add_line_2(posOffset, PlayerRotation, PlayerPosId, helicopter, helicopterTime);
    for (const Character& character : characters) server_maps().local_add_line_zombie(character.person);

    if (!server_maps().save_local_mission(load_mission().localfilename)) {
        // The level stays open, so that nothing is lost.
        set_status(type_status::inicio);
        Notice::show(load_language().gettext("The level could not be saved."));
        return;
    }
    // Reached just after a successful write, so a failed save keeps the tested mark of the level
    // still on disk.
    const std::string tested = level_key::tested(load_mission().localfilename);
    if (preferences().has(tested)) preferences().remove(tested);
    // A level's share code is kept under its bare name, which a file from elsewhere could share with
    // one of the game's own values: only the names that this device gives its levels are cleared.
    if (server_maps().is_own_level_name(load_mission().localfilename) &&
        preferences().has(load_mission().localfilename))
        preferences().remove(load_mission().localfilename);
    log_debug("FILE MODIFICADO:{}", tested);
    back();
}

void ModeEditorLocal::back() {
    ui_loading_scene::find_or_create()->LoadScene("ServerMaps");
}

}  // namespace ashfall
