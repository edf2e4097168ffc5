#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace ashfall {

class Model;
class Sprite;
class Text;

/// The card of one mission type in mission select. The screen fills in its state and has it drawn.
class btn_missionbox : public Component {
public:
    static void describe(Schema& schema);

    /// Also makes the daily mission playable again when enough others have been played.
    void update_button();

    bool button_blocked = false;
    bool button_selected = false;
    int number_region = 0;
    int type_mission = 0;
    int number_mission = 0;  ///< The next to play; 0 when blocked.
    int number_total_missions = 0;
    bool couldplay = false;  ///< The daily mission is ready.
    int tipo_de_mision_secundaria = 0;

    Ref<Sprite> btn_box_sprite;

private:
    void update_daily();
    void name_special_mission();
    void show_progress();
    void show_superzombie();

    int alphavalue = 70;  // Of 255, for the texts of a completed type.
    Color color_blocked{1, 1, 1, 90 / 255.0f};
    Color color_selected{1, 1, 1, 1};
    Color color_not_selected{197 / 255.0f, 197 / 255.0f, 197 / 255.0f, 1};

    Ref<Object> btn_description, blocked_object, selected_object;
    Ref<Text> text_description, tipo_misionsecundaria, btn_actual_mission_number;
    Ref<Text> contador_tiempo;  // When the daily mission can be played.

    bool change_sprite_zombie = false;
    Ref<Model> portrait;
    Ref<Text> zombienametext;
};

}  // namespace ashfall
