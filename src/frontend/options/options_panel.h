#pragma once

#include <span>
#include <string_view>

#include "services/developer/cheats.h"

namespace ashfall {

class Text;
class TextInput;

/// Each in its own language, so that a player can find the way back from one that they cannot read.
struct LanguageCaptions {
    std::string_view name, apply;
};
/// In the order of the language codes.
std::span<const LanguageCaptions> own_language_captions();

/// The main menu's settings: the sensitivity, the language, the credits and the reset. Each on/off switch
/// on it looks after itself.
class options : public CheatEntries {
public:
    static void describe(Schema& schema);

    void update_ui();
    void invert_eje();
    void aumenta_sensibilidad();
    void reduce_sensiblidad();

    void select_language_plus() { select_language(1); }
    void select_language_minus() { select_language(-1); }
    void change_language();

    void show_credits();
    void hide_credits() { container->set_active(true); }
    void show_uiconfigurator() { uiconfigurator->set_active(true); }

    void CheckGooglePlayLogin();
    Routine LoginINOUT_GooglePlay();

    // Entries whose buttons show only in developer mode.
    void reset_bundles();
    void aditional_cam_mas() { step_camera_size(0.05f); }
    void aditional_cam_menos() { step_camera_size(-0.05f); }
    void daily_to_seconds();
    void open_hack();
    void execute_hack();

private:
    void on_start() override;
    void on_enable() override;
    void draw_axis_caption();
    void draw_sensitivity(float value);
    void select_language(int step);
    void draw_language();
    void ask_to_reset() { reset_question->set_active(true); }
    void keep_game() { reset_question->set_active(false); }
    void add_developer_panel();
    void step_camera_size(float step);
    void draw_camera_size();

    Ref<Object> container, uiconfigurator, reset_question;
    Ref<Object> sensibilidad_container, apply_button, games_service_button;
    Ref<Text> axis_text, sensitivity_text, language_text, apply_text, games_service_text;
    Ref<Object> developer_entries;
    Ref<TextInput> touch_keyboard_input;  ///< None until a cheat word is asked for.
    Ref<Text> aditional_cam_text;

    int indicelanguage = 0;
    float sensi = 0;
};

}  // namespace ashfall
