#pragma once

#include <string>
#include <vector>

#include "core/missions/mission_person.h"
#include "editor/widgets/placed_character.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace ashfall {

class Line;
class ScrollArea;
class Text;
class Widget;

/// What both level editors share for their characters: the spawn boxes that paths run over, the
/// characters saved and the one being drawn, the objects of the scene that show them, and the steps
/// that make those objects and save an edit. The rows of the list of characters call the editor
/// through it. Each editor keeps the order of its own steps around these.
class CharacterEditor : public Component {
public:
    using Character = PlacedCharacter;

    static void describe(Schema& schema);

    virtual void select_character(int unique_idlist, bool iszombielist) = 0;
    virtual void delete_character(int unique_idlist) = 0;
    /// Where both editors are loaded, the rows call the players'.
    virtual bool is_players_editor() const { return false; }

    void new_zombie_line();
    void new_human_line();
    /// Starts drawing a character of the kind in `iszombie`.
    virtual void new_character_line() = 0;

    void colour_box(int spawn, Color color);

    // The steps of the character panel that both editors take alike; each shows the panel again.
    void change_zombie_status_up();
    void change_zombie_status_down();
    void change_rotation_up();
    void change_rotation_down();
    void change_initial_waittime_up();
    void change_initial_waittime_down();
    void change_timeup_up();
    void change_timeup_down();
    /// Shows the character panel as the character being drawn stands.
    virtual void check_ui_character() = 0;

    std::vector<Character> characters;
    std::vector<Ref<Object>> spawns;  ///< The boxes: index i is spawn i.
    bool creating_new_zombie_state = false;

    // The character being made or edited.
    std::vector<int> points_selected;
    int uniqueID_selected = 0;
    bool iszombie = true;
    MissionPerson selected_person;  ///< Its path is `points_selected`.
    Ref<Object> zombie_character_selected;

    Ref<Object> spawn_container, ui_zombielist_parameters;

protected:
    /// `last_plain_model` is the last plain body that the editor has a model for; the superzombies have
    /// theirs in both.
    explicit CharacterEditor(int last_plain_model) : last_plain_model(last_plain_model) {}

    /// A box of the spawn points' under `spawn_container`, in their order; the templates are hidden.
    void create_spawn_boxes();
    /// Where the spawn's box stands; the origin for a spawn that the map lacks.
    Vec3 box_position(int spawn) const;
    /// The place in `characters` of the character `unique_id`; their number when there is none.
    std::size_t index_of(int unique_id) const;
    /// The colour of a character's line and start box, `chosen` while it is being drawn.
    Color path_colour(bool zombie, bool chosen) const;

    /// The model of `person` on its start; none when its body has no model here or its start is off the map.
    Ref<Object> make_preview(const MissionPerson& person) const;
    /// Puts the model of the character being drawn on its first point, in place of any before it.
    void create_zombie_character();
    virtual Ref<Object> make_start_box(int id, int spawn, bool zombie);
    Ref<Object> make_row(int index, int id, bool zombie);
    /// Keeps what the edit drew as `person`: over the saved character being edited, whose start box
    /// follows its start, or as a new character with a start box and a row of the list. The edit's line
    /// and model then belong to the character.
    void keep_edit(const MissionPerson& person);
    /// Drops what the edit drew: a saved character being edited shows again as it was saved, and the
    /// next character starts afresh.
    void drop_edit();
    /// Writes to the debug log how long each zombie takes to walk its path.
    void create_zombies_times() const;
    /// Shows or hides a row of the character panel, with its value.
    static void show_row(const Ref<Object>& row, const Ref<Text>& text, bool shown, const std::string& value);
    /// Turns the model of the character being drawn as it faces.
    void turn_preview();

    Ref<Object> boxspawn, boxspawn_character, box_initials_spawn_container, lineRenderer_container;
    Ref<Line> lineRendererTemplate;
    Ref<Line> lineRendererSelected;  ///< Of the character being drawn.
    Ref<Object> CamCharacter;
    Ref<Widget> character_frame;  ///< Where the character panel shows the character.

    Ref<Object> ui_character_parameters, ui_middleleft_menu_container, ui_character_created_container,
        ui_character_created_template;
    Ref<ScrollArea> ui_contentzombies_scrollArea;
    Ref<Object> ui_character_zombiestatus, ui_character_initialspeed, ui_character_initialwaittime,
        ui_character_waittime1, ui_character_waittime2, ui_character_waittime3, ui_character_starttoup;
    Ref<Text> ui_character_zombiestatus_text, ui_character_initialspeed_text,
        ui_character_initialwaittime_text, ui_character_waittime1_text, ui_character_waittime2_text,
        ui_character_waittime3_text, ui_character_starttoup_text, ui_character_body_text,
        ui_character_rotation_text;

    Color BoxColorDefault{1, 1, 1, 1};
    Color BoxColorZombie{1, 0, 0, 1};
    Color BoxColorZombieSelected{1, 0, 0, 1};
    Color BoxColorHuman{0, 1, 0, 1};
    Color BoxColorHumanSelected{0, 1, 0, 1};

    /// Where a new character faces, in degrees.
    static constexpr float reset_facing = 180;
    /// The most points of a character's path, its start included.
    static constexpr int longest_path = 5;
    /// How far above the boxes a path's line runs.
    static constexpr float line_lift = 0.5f;

    int editing_index = -1;  ///< The saved character being edited, if one is.
    int counter = 0;         ///< Of the ids given out.
    bool ui_menu_character_replegado = true;

private:
    int last_plain_model;
};

}  // namespace ashfall
