/*
 * Dialog for a new local level: its handlers keep name, map, difficulty, helicopter and tutorial
 * choice up to date, and create_level() builds the level from them. Only the tutorial choice is
 * kept in the preferences.
 */
#include "editor/browser/create_dialog.h"

#include <algorithm>

#include "core/text/language.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"
#include "platform/ui/toggle.h"
#include "services/metrics.h"

namespace ashfall {

void ui_create_level::describe(Schema& schema) {
    schema.field("textinput", &ui_create_level::textinput);
    schema.field("empty_text", &ui_create_level::empty_text);
    schema.field("mode_text", &ui_create_level::mode_text);
    schema.field("map_toggle", &ui_create_level::map_toggle);
    schema.field("btn_helicopter_si", &ui_create_level::btn_helicopter_si);
    schema.field("btn_helicopter_no", &ui_create_level::btn_helicopter_no);
    schema.field("showtut_on", &ui_create_level::showtut_on);
    schema.field("showtut_off", &ui_create_level::showtut_off);
    schema.message("change_helicopter", &ui_create_level::change_helicopter);
    schema.message("mode_up", &ui_create_level::mode_up);
    schema.message("mode_down", &ui_create_level::mode_down);
    schema.message("update_map", &ui_create_level::update_map);
    schema.message("update_levelname", &ui_create_level::update_levelname);
    schema.message("update_show_tutorial", &ui_create_level::update_show_tutorial);
    schema.message("create_level", &ui_create_level::create_level);
    schema.message("close_ui", &BrowserDialog::close);
}

void ui_create_level::on_start() {
    empty_text->set_text(load_language().gettext("Type Here") + "...");
    map_toggle->select(map_ID_selected);
    set_difficulty(mode_ID_selected);
    hidetutorial = preferences().get_int(level_key::tutorial_hidden) == 1;
    draw_switches();
}

void ui_create_level::draw_switches() {
    btn_helicopter_si->set_active(helicopter == 1);
    btn_helicopter_no->set_active(helicopter == 0);
    showtut_on->set_active(!hidetutorial);
    showtut_off->set_active(hidetutorial);
}

void ui_create_level::change_helicopter() {
    // Flips between 0 and 1. Any other value would leave both switches of draw_switches() dark.
    helicopter = 1 - helicopter;
    draw_switches();
}

void ui_create_level::update_show_tutorial() {
    hidetutorial = !hidetutorial;
    preferences().set_int(level_key::tutorial_hidden, hidetutorial ? 1 : 0);
    draw_switches();
}

// Steps run from 1 to 4 and stop at the ends: 0 becomes 1 and 5 becomes 4. The stored difficulty
// is the step times `difficulty_step`, so both must change together here.
void ui_create_level::set_difficulty(int step) {
    mode_ID_selected = std::clamp(step, 1, 4);
    dificultadfinal = mode_ID_selected * ServerMaps::difficulty_step;
    mode_text->set_text(server_maps().modefrommission(dificultadfinal));
    log_debug("DIFICULTAD (POWER): {}", dificultadfinal);
}

void ui_create_level::update_map() {
    map_ID_selected = map_toggle->selected();
    // A new map also resets the difficulty, overriding an earlier choice: map index 2 gives step
    // 3.
    set_difficulty(map_ID_selected + 1);
}

void ui_create_level::update_levelname() {
    // Writes the storable form back into the field, so the player sees the name that
    // create_level() will read.
    textinput->set_text(server_maps().storable(textinput->text()));
    log_debug("textinput:{}", textinput->text());
}

void ui_create_level::create_level() {
    // An empty field gives the translated default name.
    const std::string levelname =
        textinput->text().empty() ? load_language().gettext("MY MISSION") : textinput->text();
    // The toggles count from 0, regions from 1.
    const int region = map_ID_selected + 1;
    log_debug("create local mission. name:{}    map:{}   difficult:{}", levelname, region, dificultadfinal);
    server_maps().create_empty_local_mision(server_maps().next_level_name(), server_maps().author_id(),
                                            levelname, region, dificultadfinal, helicopter);
    preferences().set_int("mapcreados", preferences().get_int("mapcreados") + 1);
    metricas().flurry_logCreateLevelEditor();
    // Told last, when the level already exists. The check covers a scene in which on_create()
    // found no browser.
    if (browser) browser->create_new_local_mission();
}

}  // namespace ashfall
