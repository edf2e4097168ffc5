/*
 * Makes, edits and deletes the characters of a level as paths over the map's spawn boxes, the
 * first point being the start. While a character is open, `points_selected` holds its path, and
 * the boxes' colours, the line and the lettered markers are kept in step with it. Its other values
 * live in `selected_person` until `save_character_line` hands both over. `editing_index` is -1 for
 * a new character and otherwise points into `characters`, so it must be right whenever
 * `clean_temp` runs.
 */
#include <algorithm>
#include <cmath>

#include "editor/local/local_editor.h"
#include "editor/widgets/camera_touch_actions.h"
#include "editor/widgets/character_path.h"
#include "editor/widgets/character_pieces.h"
#include "editor/widgets/path_marker.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/math/random.h"
#include "platform/render/line.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

// Indexed by a point's place counted from 1, so the leading 0 is only a filler: place 2 gives B
// and place 3 gives C.
constexpr std::string_view point_letters = "0ABCDEFGHI";
constexpr float human_line_shift = 0.2f;  // So that a human's line does not hide a zombie's.
constexpr float marker_lift = 0.5f;

}  // namespace

bool ModeEditorLocal::is_path_point(int spawn) const {
    return std::ranges::find(points_selected, spawn) != points_selected.end();
}

void ModeEditorLocal::new_character_line() {
    // An unfinished character is cleared away while its path is still known, since the lines below
    // empty it.
    if (creating_new_zombie_state) clean_temp();
    spawn_container->set_active(true);
    Deactivate_collider_boxplayers();
    set_status(type_status::nuevozombie);
    creating_new_zombie_state = true;
    // The markers need a number before the character is saved. `counter` itself is not advanced
    // here.
    uniqueID_selected = counter + 1;
    editing_index = -1;
    points_selected.clear();
    box_points_selected.clear();
    selected_person = MissionPerson{.rotation = reset_facing};
    if (lineRendererSelected) lineRendererSelected->object().destroy();
    lineRendererSelected = new_line({}, iszombie, path_colour(iszombie, true));
    check_ui_character();
}

void ModeEditorLocal::tap_spawn(int spawn) {
    // Protects the indexing of `spawns` in `add_point`.
    if (spawn < 0 || spawn >= std::ssize(spawns)) return;
    const auto found = std::ranges::find(points_selected, spawn);
    if (found != points_selected.end()) {
        if (found == points_selected.begin()) return;  // The start goes only with the whole character.
        remove_point(static_cast<std::size_t>(found - points_selected.begin()));
        return check_ui_character();
    }
    // A full path takes no more points, but the tap still goes on to report the maximum.
    if (std::ssize(points_selected) < longest_path) add_point(spawn);
    // One point here means that the start was just added, since a tap on a point already in the
    // path has returned above.
    if (points_selected.size() == 1) {
        set_status(type_status::puntoinicial);
        show_ui_character_parameters();
        new_zombie_character_selected();
    } else if (points_selected.size() > 1) {
        set_status(std::ssize(points_selected) >= longest_path ? type_status::maximopuntos
                                                               : type_status::otrospuntos);
        // Runs for every tap that gets here, not just the second point, so a rotation set by hand
        // gives way to the direction of the first leg.
        face_first_leg();
    }
    check_ui_character();
}

void ModeEditorLocal::add_point(int spawn) {
    colour_box(spawn, path_colour(iszombie, true));
    // Both lists grow together and keep the same order. The push comes before the redraw and the
    // label, which rely on the new length: the second point gets place 2, letter B.
    points_selected.push_back(spawn);
    box_points_selected.push_back(spawns[spawn]);
    update_line_renderer_selected();
    label(spawn, static_cast<int>(points_selected.size()), true);
}

void ModeEditorLocal::remove_point(std::size_t position) {
    const int spawn = points_selected[position];
    // `position` counts from 0 and labels from 1, hence the added 1. The letter is taken off while
    // the point's old place is still known.
    label(spawn, static_cast<int>(position) + 1, false);
    colour_box(spawn, BoxColorDefault);
    points_selected.erase(points_selected.begin() + static_cast<std::ptrdiff_t>(position));
    box_points_selected.erase(box_points_selected.begin() + static_cast<std::ptrdiff_t>(position));
    update_line_renderer_selected();
    set_status(points_selected.size() == 1 ? type_status::puntoinicial : type_status::otrospuntos, false);
    // Later points move up one letter. For character 3 with path 4, 7, 9, 12, removing 7 turns 9
    // from 3C into 3B and 12 from 3D into 3C. After the erase, the old place is `later + 2` and
    // the new one `later + 1`.
    for (std::size_t later = position; later < points_selected.size(); ++later) {
        label(points_selected[later], static_cast<int>(later) + 2, false);
        label(points_selected[later], static_cast<int>(later) + 1, true);
    }
}

void ModeEditorLocal::label(int spawn, int position, bool add) {
    // The start gets no letter, and a place beyond the letters is ignored, so callers may pass the
    // whole range of places.
    if (position <= 1 || position >= std::ssize(point_letters)) return;
    const std::string text = format("{}{}", uniqueID_selected, point_letters[position]);
    const std::string name = format("puntointermedio{}", spawn);
    // A spawn has one marker, shared by the characters that pass through it, which is why texts
    // carry the character's number. The `contains` test keeps a mere lookup from adding an empty
    // entry to the map.
    Ref<puntointermedio> marker = markers.contains(spawn) ? markers[spawn] : Ref<puntointermedio>();
    if (!marker) {
        if (!add || spawn < 0 || spawn >= std::ssize(spawns)) return;
        const Ref<Object> made = duplicate(*ui_puntosintermedio_template, lineRenderer_container);
        made->set_position(box_position(spawn) + axis::up * marker_lift);
        made->set_name(name);
        made->set_active(true);
        marker = markers[spawn] = made->component<puntointermedio>();
    }
    log_debug("{}{} {}", add ? "añadir:" : "quitar:", name, text);
    add ? marker->addtexto(text, iszombie) : marker->deletetexto(text, iszombie);
}

void ModeEditorLocal::remove_labels(int unique_id, const std::vector<int>& path) {
    // `label` builds its text from `uniqueID_selected`, so the other character's number is lent to
    // it and the previous one put back afterwards.
    const int previous = std::exchange(uniqueID_selected, unique_id);
    for (const int spawn : path) {
        // Asks for every place's letter to be taken off each spawn, not just the one that its
        // order in the path gives.
        for (int position = 0; position <= longest_path; ++position) label(spawn, position, false);
    }
    uniqueID_selected = previous;
}

void ModeEditorLocal::unlabel_path() {
    remove_labels(uniqueID_selected, points_selected);
}

void ModeEditorLocal::colour_path_boxes(Color color) {
    for (const int spawn : points_selected) colour_box(spawn, color);
}

void ModeEditorLocal::draw_line(Line& line, const std::vector<int>& path, bool zombie, Color color) const {
    line.points.clear();
    // A human's line is moved by 0.2 along both x and z, while a zombie's runs straight over the
    // boxes.
    const Vec3 shift = zombie ? Vec3() : Vec3(human_line_shift, 0, human_line_shift);
    for (const int spawn : path) line.points.push_back(box_position(spawn) + axis::up * line_lift + shift);
    line.color = line.end_color = color;
}

Ref<Line> ModeEditorLocal::new_line(const std::vector<int>& path, bool zombie, Color color) {
    const Ref<Object> made = duplicate(lineRendererTemplate->object(), lineRenderer_container);
    made->set_active(true);
    const Ref<Line> line = made->component<Line>();
    draw_line(*line, path, zombie, color);
    return line;
}

void ModeEditorLocal::update_line_renderer_selected() {
    if (lineRendererSelected)
        draw_line(*lineRendererSelected, points_selected, iszombie, path_colour(iszombie, true));
}

void ModeEditorLocal::face_first_leg() {
    // Needs at least two points. The yaw is measured from +z towards +x and rounded up to a whole
    // degree: a leg of 1 in x and 2 in z gives about 26.57, stored as 27.
    const Vec3 leg = box_position(points_selected[1]) - box_position(points_selected[0]);
    const float yaw = wrap_angle(degrees(std::atan2(leg.x, leg.z)));
    selected_person.rotation = std::ceil(yaw);
    turn_preview();
}

void ModeEditorLocal::new_zombie_character_selected() {
    constexpr int first_body = 2, last_body = 8;
    selected_person.kind = iszombie ? PersonKind::zombie : PersonKind::human;
    selected_person.body = random_int(first_body, last_body + 1);
    // The text is the handle by which `save_character_line` and `clean_temp` cancel this delayed
    // call, so it must be the same in all three.
    after(0.1f, "create_zombie_character", &ModeEditorLocal::create_zombie_character);
}

void ModeEditorLocal::create_zombie_character() {
    CharacterEditor::create_zombie_character();
    // The panel is refreshed after the model is made, because the camera is aimed at the new
    // preview.
    check_ui_character();
}

Ref<Object> ModeEditorLocal::make_start_box(int id, int spawn, bool zombie) {
    const Ref<Object> box = CharacterEditor::make_start_box(id, spawn, zombie);
    if (const Ref<Text> number = box->component_in_children<Text>(true)) number->color = Color{1, 1, 1, 1};
    return box;
}

void ModeEditorLocal::save_character_line() {
    if (points_selected.empty()) return;
    // A character saved at once after its first point would otherwise have no model.
    cancel("create_zombie_character");
    // The delayed call has been cancelled, so the model it would have made is made here, at once.
    if (!zombie_character_selected) create_zombie_character();
    creating_new_zombie_state = false;
    set_status(type_status::guardando_zombie);
    activate_bnt_savemission();

    const MissionPerson person = with_path(selected_person, points_selected);

    const bool zombie = person.kind != PersonKind::human;
    lineRendererSelected->color = lineRendererSelected->end_color = path_colour(zombie, false);
    // The character is handed over before `clean_temp` at the end, which drops whatever is still
    // being edited.
    keep_edit(person);

    update_list_ui_character();
    update_zombies_objetive_and_humans(iszombie);
    hide_ui_character_parameters();
    // The button that saves the level is brought up here only once there are two characters.
    if (characters.size() >= 2) ui_btn_savemission->set_active(true);
    clean_temp();
}

void ModeEditorLocal::clean_temp() {
    // A first tap may have left a preview waiting to be made, which must not appear after its path
    // is gone.
    cancel("create_zombie_character");
    spawn_container->set_active(false);
    activate_collider_boxplayers();
    // Reads `points_selected`, so the path must still be there, as it must for the markers below.
    colour_path_boxes(BoxColorDefault);
    if (editing_index >= 0) {
        // An edit that is dropped leaves the saved character's markers as they were too.
        unlabel_path();
        const std::vector<int> saved = path_of(characters[editing_index].person);
        // Starts at 1 because the start has no letter; index 1 is place 2, so it gets B again.
        for (std::size_t position = 1; position < saved.size(); ++position)
            label(saved[position], static_cast<int>(position) + 1, true);
    }
    drop_edit();
    box_points_selected.clear();
    hide_ui_character_parameters();
    disable_cam_character();
    creating_new_zombie_state = false;
}

// Only resets the state and the panels. Both callers have run `clean_temp` before it, directly or
// through `delete_at`.
void ModeEditorLocal::end_as_cancelled() {
    creating_new_zombie_state = false;
    activate_bnt_savemission();
    set_status(type_status::esperandonuevozombie);
    hide_ui_character_parameters();
    update_list_ui_character();
    update_zombies_objetive_and_humans(false);
}

void ModeEditorLocal::cancelar_change_character_line() {
    // Cancelling while a saved character is open deletes that character. Opening another one or
    // starting a new one is what drops the edit and keeps it.
    if (editing_index >= 0) {
        delete_at(static_cast<std::size_t>(editing_index));
    } else {
        // `clean_temp` takes markers away only for a saved character, so those of a new one must
        // go first.
        unlabel_path();
        clean_temp();
    }
    end_as_cancelled();
}

void ModeEditorLocal::select_character(int unique_idlist, bool iszombielist) {
    const std::size_t index = index_of(unique_idlist);
    // An unknown id gives an index past the end, and nothing is changed.
    if (index >= characters.size()) return;
    // Closes the previous edit while the fields still describe it; the assignments below would
    // overwrite the path that its boxes and markers are restored from.
    clean_temp();
    deactivate_bnt_savemission();
    spawn_container->set_active(true);
    Deactivate_collider_boxplayers();
    log_debug("select character:{}", unique_idlist);

    Character& character = characters[index];
    editing_index = static_cast<int>(index);
    uniqueID_selected = unique_idlist;
    iszombie = iszombielist;
    selected_person = character.person;
    points_selected = path_of(character.person);
    box_points_selected.clear();
    for (const int spawn : points_selected) box_points_selected.push_back(spawns[spawn]);
    // The edit works on copies, so that dropping it leaves the saved character whole.
    character.hide_while_edited();
    lineRendererSelected = new_line(points_selected, iszombie, path_colour(iszombie, true));
    zombie_character_selected = make_preview(selected_person);
    colour_path_boxes(path_colour(iszombie, true));
    mytouchactions->FlyTo(box_position(character.person.start));
    // Set for a saved character too, so that taps on the map change its path instead of selecting
    // another character.
    creating_new_zombie_state = true;
    show_ui_character_parameters();
    check_ui_character();
    set_status(type_status::zombie_seleccionado);
    fold_list_and_toggle();
}

void ModeEditorLocal::delete_character(int unique_idlist) {
    const std::size_t index = index_of(unique_idlist);
    if (index >= characters.size()) return;
    set_status(type_status::zombie_eliminado, false);
    delete_at(index);
    // Whatever was being edited has gone with it, so the editor waits for a new character.
    end_as_cancelled();
}

void ModeEditorLocal::delete_at(std::size_t index) {
    const bool was_edited = editing_index == static_cast<int>(index);
    if (was_edited) {
        unlabel_path();
        // Cleared before `clean_temp`, which would otherwise put back the markers of the character
        // that is about to go.
        editing_index = -1;
    }
    // Must precede the erase: if another character is being edited, `editing_index` still refers
    // to the list as it is now.
    clean_temp();
    Character& character = characters[index];
    remove_labels(character.uniqueID, path_of(character.person));
    // `character` refers into the vector, so everything that needs it is done before the erase.
    character.remove_from_map();
    characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(index));
    for (const Ref<Object>& box : spawns) colour_sprites(*box, BoxColorDefault);
}

}  // namespace ashfall
