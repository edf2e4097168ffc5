#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/state/constants.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace ashfall {

class Button;
class NoteSlot;
class Sprite;
class Text;
class btn_missionbox;
class ui_loading_scene;
struct Swipe;

/// Mission select: a page for each region, with the next mission of each type and what it asks of the
/// player's weapon. Each group of operations has the source file that its heading names.
class MissionControl : public Component {
public:
    static void describe(Schema& schema);

    // region_page.cpp
    void update_mission();
    void previous_region();
    void next_region();
    void press_diary_days() { choose_type(MissionType::campaign); }
    void press_zombies_days() { choose_type(MissionType::superzombie); }
    void press_special_days() { choose_type(MissionType::special); }
    void press_daily_days() { choose_type(MissionType::daily); }

    // locked_region.cpp
    void press_unlockMap();
    void show_notes();
    void show_note_1() { show_note(1); }
    void show_note_2() { show_note(2); }
    void show_note_3() { show_note(3); }
    void show_note_4() { show_note(4); }

    // exits.cpp
    void play();
    void atras();
    void show_best_weapon();
    void load_mejora_scene();
    void load_mymissions();
    void load_zombies_room();
    void load_scenepreview();
    void mode_editor();
    /// Uses up the day's mission of the region shown. False when it has been played.
    bool take_daily_mission() const;

    int region = 1;  ///< On the extreme mode's page, the number of regions.
    int region_unlocked = 0;
    int mission_selected_id = 0;
    std::vector<Ref<Object>> ui_recomended;
    std::vector<Ref<Object>> ui_NOT_recomended;  ///< The tags that the weapon falls short of.
    int no_recomended_values = 0;

private:
    /// One stat that a mission asks for, in the units that the player sees.
    struct Recommendation {
        std::string_view name;
        std::string_view title;  ///< A key of the language tables.
        float wanted = 0;
        float actual = 0;
        std::string suffix;
    };

    void on_start() override;
    void on_update() override;

    // mission_select.cpp
    void enter_extreme_mode();
    static void load_catalogue();
    void check_unlock_notes();
    void choose_first_region();
    void announce_new_type();
    void congratulate(const std::string& news);
    void check_editor_button();

    // region_page.cpp
    bool is_region_open() const { return region_unlocked == 1 || region == 1; }
    btn_missionbox& button_of(int type) const;
    void on_swipe(const Swipe& swipe);
    void turn_to(int target);
    void show_extreme_page();
    void show_missions(bool shown);
    void choose_type(int type);
    int playable_type() const;
    void update_type_buttons();
    void show_objective();

    // locked_region.cpp
    /// None unless gold can open the region shown.
    std::optional<int> unlock_price() const;
    void show_locked_page();
    void update_notes();
    void show_note(int place);

    // equipment.cpp
    void show_equipment();
    void show_lent_weapon();
    void show_recommendations();
    void create_recomended_tag(float offset, const Recommendation& recommendation);
    void suggest_remedy();

    // exits.cpp
    const Template& box_for_weak_weapon() const;
    void load_game_scene();

    Template upper_menu, message_box;
    Template ui_box_recomended, ui_box_obligatoriobetterweapon, ui_box_accept, ui_box_aceptar_con_shop;

    Ref<Text> title;
    Ref<Sprite> backdrop;
    Ref<Object> previous_arrow, next_arrow;
    Ref<btn_missionbox> diary_btn, zombieday_btn, specialday_btn, dailyday_btn;
    Ref<Button> play_button;
    Ref<Text> play_caption;

    Ref<Object> details, see_superzombies, see_place;
    Ref<Text> objective_text, description_text, reward_text;
    Ref<Object> lent_panel, lent_anchor;
    Ref<Text> lent_name;
    Ref<Object> recommendation_panel, tag_template, primary_icon, secondary_icon;
    Ref<Text> recommendation_heading;
    Ref<Object> improve_button, best_weapon_button;
    Ref<Text> best_weapon_name;

    Ref<Object> locked_panel, unlock_button;
    Ref<Text> locked_text, unlock_price_text;
    Ref<Sprite> notes_background;
    std::vector<Ref<NoteSlot>> note_slots;

    Ref<Object> level_editor_entry, developer_editor_entry, editor_lock;
    Ref<Button> editor_button;
    Ref<Text> editor_caption, editor_counter;
    Ref<Object> showcase, showcase_anchor;

    Ref<ui_loading_scene> myloader;
    std::shared_ptr<SceneLoad> async;  // Only when there is no loading overlay.
    Ref<Object> armamento_prefab;      // The lent weapon's model.
    Ref<Object> WEAPON26;              // The extreme mode's prize.
    bool has_mission = false;          ///< The page shows a mission that may be played.
    bool pressplay = false;
    bool loadinggame = false;
};

}  // namespace ashfall
