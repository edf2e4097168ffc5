/*
 * Ties the names used for the editor's references and actions to the members behind them. describe
 * first lets the base class add its own entries, then registers object references as fields and
 * parameterless methods as messages. The strings are separate from the C++ identifiers, so
 * renaming a member does not rename its entry. The handlers named here work on the referenced
 * objects, several of which they use without a null check.
 */
#include "editor/local/local_editor.h"

#include "editor/widgets/camera_touch_actions.h"
#include "mission/vehicles/helicopter.h"
#include "platform/render/line.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"
#include "weapon/controller/player_spawn.h"

namespace ashfall {

// References that the editor looks up for itself are not listed: on_create finds mycreatemutantes,
// Starting1 fills spawnplayervalues and open_mission finds myhelicoptero. The level's values are
// not listed either, since open_mission takes them from the loaded mission.
void ModeEditorLocal::describe(Schema& schema) {
    using Self = ModeEditorLocal;
    CharacterEditor::describe(schema);
    schema.field("mypanelinfo", &Self::mypanelinfo);
    // Starting1 copies this reference to the public CamEditorTBPan, so both names lead to the same
    // camera control.
    schema.field("mytouchactions", &Self::mytouchactions);
    schema.field("lineRendererHelicoptero", &Self::lineRendererHelicoptero);
    schema.field("ui_puntosintermedio_template", &Self::ui_puntosintermedio_template);
    // Stands for the player at the chosen spawn. Starting1 takes it out of its parent, and its
    // position and angles are then set from the level's values.
    schema.field("boxPlayerEditor", &Self::boxPlayerEditor);

    schema.field("ui_character_parameters_parent", &Self::ui_character_parameters_parent);
    // Needs a child called "body": folding the panel hides that child and leaves the rest showing.
    schema.field("ui_player_parameters", &Self::ui_player_parameters);
    // This subpanel and the next take turns, switched by whether the helicopter number is above 0.
    schema.field("ui_player_player_subpanel", &Self::ui_player_player_subpanel);
    schema.field("ui_player_helicopter_subpanel", &Self::ui_player_helicopter_subpanel);
    // The object whose button panels.cpp lights and dims. btn_savemission below is a separate
    // reference, kept with those that the tutorial switches.
    schema.field("ui_btn_savemission", &Self::ui_btn_savemission);
    schema.field("btn_savezombie", &Self::btn_savezombie);
    schema.field("ui_candado_superzombie", &Self::ui_candado_superzombie);
    // Read at two moments: by update_levelname, and again by create_mission_file, which prefers
    // its text to the stored name.
    schema.field("textinput", &Self::textinput);
    // Shown from on_create until open_mission has finished, with the mission's description as its
    // text.
    schema.field("loading_obj", &Self::loading_obj);
    schema.field("loading_text", &Self::loading_text);
    // This text and the others down to text_yaw are written by update_ui_player_parameters without
    // a null check, so each must be set before the first refresh. icon_weather may stay empty.
    schema.field("text_zombies_objetive", &Self::text_zombies_objetive);
    schema.field("text_humans_permitted", &Self::text_humans_permitted);
    schema.field("text_weather", &Self::text_weather);
    schema.field("icon_weather", &Self::icon_weather);
    schema.field("text_helicopter", &Self::text_helicopter);
    schema.field("text_helicopter_time", &Self::text_helicopter_time);
    schema.field("text_spawn", &Self::text_spawn);
    schema.field("text_offset", &Self::text_offset);
    schema.field("text_pitch", &Self::text_pitch);
    schema.field("text_yaw", &Self::text_yaw);
    schema.field("btn_addzombie", &Self::btn_addzombie);
    schema.field("btn_addhuman", &Self::btn_addhuman);
    schema.field("btn_savecharacter", &Self::btn_savecharacter);
    schema.field("btn_cancelsavecharacter", &Self::btn_cancelsavecharacter);
    schema.field("btn_back", &Self::btn_back);
    schema.field("btn_savemission", &Self::btn_savemission);
    schema.field("ui_infopanel", &Self::ui_infopanel);

    // The table's type admits just methods that take nothing and return nothing. That is why steps
    // with an argument, such as change_spawn(1), are reached through small wrappers like
    // change_posID_up. Some entries, change_timeup_up among them, are not declared in this class
    // but inherited; a pointer to a base's member converts to one of the derived class. A new
    // button action needs its line here as well as its declaration.
    for (const auto& [name, method] : std::initializer_list<std::pair<const char*, void (Self::*)()>>{
             {"show_hide_ui_character_parameters", &Self::show_hide_ui_character_parameters},
             {"show_hide_ui_player_parameters", &Self::show_hide_ui_player_parameters},
             {"show_hide_characters_list", &Self::show_hide_characters_list},
             {"save_character_line", &Self::save_character_line},
             {"cancelar_change_character_line", &Self::cancelar_change_character_line},
             {"change_body_up", &Self::change_body_up},
             {"change_body_down", &Self::change_body_down},
             {"change_zombie_status_up", &Self::change_zombie_status_up},
             {"change_zombie_status_down", &Self::change_zombie_status_down},
             {"change_rotation_up", &Self::change_rotation_up},
             {"change_rotation_down", &Self::change_rotation_down},
             {"change_initial_speed_up", &Self::change_initial_speed_up},
             {"change_initial_speed_down", &Self::change_initial_speed_down},
             {"change_initial_waittime_up", &Self::change_initial_waittime_up},
             {"change_initial_waittime_down", &Self::change_initial_waittime_down},
             {"change_waittime1_up", &Self::change_waittime1_up},
             {"change_waittime1_down", &Self::change_waittime1_down},
             {"change_waittime2_up", &Self::change_waittime2_up},
             {"change_waittime2_down", &Self::change_waittime2_down},
             {"change_waittime3_up", &Self::change_waittime3_up},
             {"change_waittime3_down", &Self::change_waittime3_down},
             {"change_timeup_up", &Self::change_timeup_up},
             {"change_timeup_down", &Self::change_timeup_down},
             {"update_levelname", &Self::update_levelname},
             {"change_zombiesobjetive_up", &Self::change_zombiesobjetive_up},
             {"change_zombiesobjetive_down", &Self::change_zombiesobjetive_down},
             {"change_human_permitted_up", &Self::change_human_permitted_up},
             {"change_human_permitted_down", &Self::change_human_permitted_down},
             {"change_weather", &Self::change_weather},
             {"change_helicopter_plus", &Self::change_helicopter_plus},
             {"change_helicopter_minus", &Self::change_helicopter_minus},
             {"change_helicopter_time_add", &Self::change_helicopter_time_add},
             {"change_helicopter_time_no", &Self::change_helicopter_time_no},
             {"change_posID_up", &Self::change_posID_up},
             {"change_posID_down", &Self::change_posID_down},
             {"change_Offset_up", &Self::change_Offset_up},
             {"change_Offset_down", &Self::change_Offset_down},
             {"change_rotation_x_up", &Self::change_rotation_x_up},
             {"change_rotation_x_down", &Self::change_rotation_x_down},
             {"change_rotation_y_up", &Self::change_rotation_y_up},
             {"change_rotation_y_down", &Self::change_rotation_y_down},
             {"create_mission_file", &Self::create_mission_file},
             {"back", &Self::back},
         })
        schema.message(name, method);
}

}  // namespace ashfall
