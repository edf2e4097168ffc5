/*
 * Keeps the saved characters of a level apart from the one being drawn. The edit lives in
 * `selected_person`, `points_selected`, `lineRendererSelected` and `zombie_character_selected`,
 * and `editing_index` tells whether it replaces a saved character or adds one. keep_edit hands the
 * line and model over to `characters`, while drop_edit destroys them and resets the edit. Spawn
 * numbers are positions in `spawns`, so create_spawn_boxes has to run before anything is placed or
 * coloured.
 */
#include "editor/widgets/character_editor.h"

#include <algorithm>

#include "core/state/game_state.h"
#include "editor/widgets/character_path.h"
#include "editor/widgets/character_pieces.h"
#include "editor/widgets/character_steps.h"
#include "platform/base/log.h"
#include "platform/render/line.h"
#include "platform/scene/scene.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

namespace ashfall {
namespace {

// Raises the start box above the spawn box it marks; used both when it is made and when it is
// moved.
constexpr float start_box_lift = 0.5f;

}  // namespace

using namespace character_steps;

void CharacterEditor::describe(Schema& schema) {
    using Self = CharacterEditor;
    schema.field("boxspawn", &Self::boxspawn);
    schema.field("boxspawn_character", &Self::boxspawn_character);
    schema.field("spawn_container", &Self::spawn_container);
    schema.field("box_initials_spawn_container", &Self::box_initials_spawn_container);
    schema.field("lineRenderer_container", &Self::lineRenderer_container);
    schema.field("lineRendererTemplate", &Self::lineRendererTemplate);
    schema.field("CamCharacter", &Self::CamCharacter);
    schema.field("character_frame", &Self::character_frame);
    schema.field("ui_character_parameters", &Self::ui_character_parameters);
    schema.field("ui_zombielist_parameters", &Self::ui_zombielist_parameters);
    schema.field("ui_middleleft_menu_container", &Self::ui_middleleft_menu_container);
    schema.field("ui_character_created_container", &Self::ui_character_created_container);
    schema.field("ui_character_created_template", &Self::ui_character_created_template);
    schema.field("ui_contentzombies_scrollArea", &Self::ui_contentzombies_scrollArea);
    schema.field("ui_character_zombiestatus", &Self::ui_character_zombiestatus);
    schema.field("ui_character_initialspeed", &Self::ui_character_initialspeed);
    schema.field("ui_character_initialwaittime", &Self::ui_character_initialwaittime);
    schema.field("ui_character_waittime1", &Self::ui_character_waittime1);
    schema.field("ui_character_waittime2", &Self::ui_character_waittime2);
    schema.field("ui_character_waittime3", &Self::ui_character_waittime3);
    schema.field("ui_character_starttoup", &Self::ui_character_starttoup);
    schema.field("ui_character_zombiestatus_text", &Self::ui_character_zombiestatus_text);
    schema.field("ui_character_initialspeed_text", &Self::ui_character_initialspeed_text);
    schema.field("ui_character_initialwaittime_text", &Self::ui_character_initialwaittime_text);
    schema.field("ui_character_waittime1_text", &Self::ui_character_waittime1_text);
    schema.field("ui_character_waittime2_text", &Self::ui_character_waittime2_text);
    schema.field("ui_character_waittime3_text", &Self::ui_character_waittime3_text);
    schema.field("ui_character_starttoup_text", &Self::ui_character_starttoup_text);
    schema.field("ui_character_body_text", &Self::ui_character_body_text);
    schema.field("ui_character_rotation_text", &Self::ui_character_rotation_text);
    schema.field("BoxColorDefault", &Self::BoxColorDefault);
    schema.field("BoxColorZombie", &Self::BoxColorZombie);
    schema.field("BoxColorZombieSelected", &Self::BoxColorZombieSelected);
    schema.field("BoxColorHuman", &Self::BoxColorHuman);
    schema.field("BoxColorHumanSelected", &Self::BoxColorHumanSelected);
    // Only these two commands are messages here; the change_ steps of the panel are plain methods.
    schema.message("new_zombie_line", &Self::new_zombie_line);
    schema.message("new_human_line", &Self::new_human_line);
}

void CharacterEditor::new_zombie_line() {
    // Set before the call, because new_character_line takes the kind from this flag.
    iszombie = true;
    new_character_line();
}

void CharacterEditor::new_human_line() {
    iszombie = false;
    new_character_line();
}

// The order of the children of "spawns" decides the spawn numbers: the fourth child becomes spawn
// 3. Reordering them in the scene would shift the paths of characters that refer to spawns by
// number.
void CharacterEditor::create_spawn_boxes() {
    spawns.clear();
    if (const Ref<Object> points = find_object("spawns")) {
        for (const Ref<Object>& point : points->children()) {
            const Ref<Object> box = duplicate(*boxspawn, spawn_container);
            box->set_position(point->position());
            box->set_rotation(point->rotation());
            // The copied name matters: the tutorial reads the spawn number from it.
            box->set_name(point->name());
            // Each copy is switched on explicitly, so it shows even if the template was already
            // inactive.
            box->set_active(true);
            spawns.push_back(box);
        }
    }
    boxspawn->set_active(false);
    boxspawn_character->set_active(false);
}

// Numbers off the map are ignored, among them the -1 that the tutorial passes for a box without a
// numeric name.
void CharacterEditor::colour_box(int spawn, Color color) {
    if (spawn >= 0 && spawn < std::ssize(spawns)) colour_sprites(*spawns[spawn], color);
}

Vec3 CharacterEditor::box_position(int spawn) const {
    return spawn >= 0 && spawn < std::ssize(spawns) ? spawns[spawn]->position() : Vec3();
}

// Compare the result with characters.size() before using it as an index, since an unknown id gives
// exactly that.
std::size_t CharacterEditor::index_of(int unique_id) const {
    const auto found = std::ranges::find(characters, unique_id, &Character::uniqueID);
    return static_cast<std::size_t>(found - characters.begin());
}

Color CharacterEditor::path_colour(bool zombie, bool chosen) const {
    if (zombie) return chosen ? BoxColorZombieSelected : BoxColorZombie;
    return chosen ? BoxColorHumanSelected : BoxColorHuman;
}

// Two ranges of bodies have a model: 0 to `last_plain_model`, and those above `last_ordinary_body`
// up to `ultimo_id_superzombie`. A body between the ranges gets no preview.
Ref<Object> CharacterEditor::make_preview(const MissionPerson& person) const {
    const bool has_model =
        (person.body >= 0 && person.body <= last_plain_model) ||
        (person.body > last_ordinary_body && person.body <= cinderwake().ultimo_id_superzombie);
    // The start is checked here because box_position would answer the origin for a bad one, and
    // the model would stand there.
    if (!has_model || person.start < 0 || person.start >= std::ssize(spawns)) return {};
    return character_preview(person, box_position(person.start));
}

// Does nothing until a first point is chosen. The old preview is destroyed before the new one is
// made, otherwise each change of kind would leave another model on the map.
void CharacterEditor::create_zombie_character() {
    if (points_selected.empty()) return;
    if (zombie_character_selected) zombie_character_selected->destroy();
    selected_person.start = points_selected.front();
    zombie_character_selected = make_preview(selected_person);
    log_debug("creat_charcter_body:{}", selected_person.body);
    // Follows the kind at each rebuild, so a value set elsewhere is overwritten: 0 for a human, 1
    // for any other kind.
    selected_person.is_objective = selected_person.kind != PersonKind::human ? 1 : 0;
}

// Gets the unselected path colour, since the box belongs to a character as saved.
Ref<Object> CharacterEditor::make_start_box(int id, int spawn, bool zombie) {
    return start_box(*boxspawn_character, box_initials_spawn_container, id,
                     box_position(spawn) + axis::up * start_box_lift, path_colour(zombie, false));
}

Ref<Object> CharacterEditor::make_row(int index, int id, bool zombie) {
    return character_row(*ui_character_created_template, ui_character_created_container, index, id, zombie);
}

// Saves the edit in one of two ways. With `editing_index` at 0 or more, the saved character keeps
// its id and gets the new person, line and model; otherwise a new one is added under
// `uniqueID_selected`. `points_selected` and `selected_person` are left as they are; drop_edit
// resets those.
void CharacterEditor::keep_edit(const MissionPerson& person) {
    const bool zombie = person.kind != PersonKind::human;
    if (editing_index >= 0) {
        log_debug("reemplaza zombie existente");
        Character& character = characters[editing_index];
        character.replace(person, lineRendererSelected, zombie_character_selected);
        if (!character.start_box)
            character.start_box = make_start_box(character.uniqueID, person.start, zombie);
        // Moved and coloured even when the box existed before, since the edit may have changed the
        // start or the kind.
        character.start_box->set_position(box_position(person.start) + axis::up * start_box_lift);
        colour_sprites(*character.start_box, path_colour(zombie, false));
    } else {
        ++counter;
        Character character{.uniqueID = uniqueID_selected, .person = person};
        character.line = lineRendererSelected;
        character.model = zombie_character_selected;
        character.start_box = make_start_box(uniqueID_selected, person.start, zombie);
        // The row is made before the character is appended, so the size is its index: with three
        // saved, the new one gets 3.
        character.row = make_row(static_cast<int>(characters.size()), uniqueID_selected, zombie);
        characters.push_back(std::move(character));
    }
    // The line and model now belong to the character. If these references stayed set, a later
    // drop_edit would destroy the saved character's objects.
    lineRendererSelected = {};
    zombie_character_selected = {};
    editing_index = -1;
}

void CharacterEditor::drop_edit() {
    if (editing_index >= 0) {
        // The saved line and model are switched back on, while the edit's own objects are
        // destroyed below. This has to happen before `editing_index` is reset.
        const Character& character = characters[editing_index];
        if (character.line) character.line->object().set_active(true);
        if (character.model) character.model->set_active(true);
    }
    if (lineRendererSelected) lineRendererSelected->object().destroy();
    if (zombie_character_selected) zombie_character_selected->destroy();
    lineRendererSelected = {};
    zombie_character_selected = {};
    points_selected.clear();
    editing_index = -1;
    iszombie = false;
    // Everything else about the person returns to its defaults, with the facing at 180 degrees.
    // `uniqueID_selected` is not touched here.
    selected_person = MissionPerson{.rotation = reset_facing};
}

// Sums the path over the boxes' positions and leaves the waits to arrival_time. Humans are skipped
// but still counted in the index, so with a human first, the first zombie is logged as 1.
void CharacterEditor::create_zombies_times() const {
    for (int index = 0; index < std::ssize(characters); ++index) {
        const MissionPerson& person = characters[index].person;
        if (person.kind == PersonKind::human) continue;
        std::vector<Vec3> points;
        for (const int spawn : path_of(person)) points.push_back(box_position(spawn));
        const float distance = path_length(points);
        log_debug("zombie{} distancia: {} tiempo: {}", index, distance, arrival_time(person, distance));
    }
}

// The kind decides the model, so the preview is rebuilt rather than altered. The panel is
// refreshed last, to show the values after both steps.
void CharacterEditor::change_zombie_status_up() {
    kind(selected_person, 1);
    create_zombie_character();
    check_ui_character();
}

void CharacterEditor::change_zombie_status_down() {
    kind(selected_person, -1);
    create_zombie_character();
    check_ui_character();
}

// Turning keeps the existing model, so no rebuild is needed.
void CharacterEditor::change_rotation_up() {
    facing(selected_person, 1);
    turn_preview();
    check_ui_character();
}

void CharacterEditor::change_rotation_down() {
    facing(selected_person, -1);
    turn_preview();
    check_ui_character();
}

// A delay doesn't show on the model, so only the panel is refreshed; the same holds for the rise
// delay.
void CharacterEditor::change_initial_waittime_up() {
    walk_delay(selected_person, 1);
    check_ui_character();
}

void CharacterEditor::change_initial_waittime_down() {
    walk_delay(selected_person, -1);
    check_ui_character();
}

void CharacterEditor::change_timeup_up() {
    rise_delay(selected_person, 1);
    check_ui_character();
}

void CharacterEditor::change_timeup_down() {
    rise_delay(selected_person, -1);
    check_ui_character();
}

// The text is set even when the row is hidden, so it is current once shown. The row itself must
// exist; the text may be missing.
void CharacterEditor::show_row(const Ref<Object>& row, const Ref<Text>& text, bool shown,
                               const std::string& value) {
    row->set_active(shown);
    if (text) text->set_text(value);
}

// There is no preview before the first point, or when the body has no model. The facing is kept in
// `selected_person` all the same, ready for the next preview.
void CharacterEditor::turn_preview() {
    if (zombie_character_selected) zombie_character_selected->set_euler({0, selected_person.rotation, 0});
}

}  // namespace ashfall
