/*
 * Keeps the choices for a new level in plain fields, which start at map 0, mode 1, no helicopter
 * and the tutorial not hidden. Both mode buttons hand set_difficulty the neighbouring number
 * without limiting it first: from the starting 1, mode_down passes 0 and mode_up passes 2.
 */
#pragma once

#include "editor/browser/browser_dialog.h"

namespace ashfall {

class TextInput;
class ToggleGroup;

/// Asks for a new level's title, map and difficulty, and opens the editor on it.
class ui_create_level : public BrowserDialog {
public:
    static void describe(Schema& schema);

    void change_helicopter();
    void mode_up() { set_difficulty(mode_ID_selected + 1); }
    void mode_down() { set_difficulty(mode_ID_selected - 1); }
    void update_map();
    void update_levelname();
    void update_show_tutorial();
    void create_level();

private:
    void on_start() override;
    void set_difficulty(int step);
    void draw_switches();

    Ref<TextInput> textinput;
    Ref<Text> empty_text, mode_text;
    Ref<ToggleGroup> map_toggle;
    Ref<Object> btn_helicopter_si, btn_helicopter_no, showtut_on, showtut_off;

    int mode_ID_selected = 1;
    int dificultadfinal = ServerMaps::difficulty_step;
    int map_ID_selected = 0;
    int helicopter = 0;
    bool hidetutorial = false;
};

}  // namespace ashfall
