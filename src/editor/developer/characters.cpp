/*
 * Creates, edits, lists and deletes the characters of the developers' map. An edit lives in shared
 * fields, chiefly selected_person, points_selected and lineRendererSelected, apart from the saved
 * characters. new_character_line or select_character opens it, tap_spawn changes its path,
 * save_character_line stores it through keep_edit, and clean_temp drops it. During an edit
 * creating_new_zombie_state is true for new and saved characters alike, and a negative
 * editing_index tells that the character is new.
 */
#include <algorithm>
#include <cmath>

#include "core/text/language.h"
#include "editor/developer/mode_editor.h"
#include "editor/widgets/camera_touch_actions.h"
#include "editor/widgets/character_path.h"
#include "editor/widgets/character_pieces.h"
#include "editor/widgets/character_row.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/math/random.h"
#include "platform/render/line.h"
#include "platform/scene/scene.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr float row_step = 8;
const Vec3 list_folded{120, 0, 0};  ///< Off the right edge, under its tab.

}  // namespace

void ModeEditor::clear_characters() {
    // The open edit ends before the characters it may refer to are removed. The ids then start
    // again, so the next opened character gets 1.
    clean_temp();
    for (const Character& character : characters) character.remove_from_map();
    characters.clear();
    counter = 0;
}

void ModeEditor::add_opened_character(const MissionPerson& person) {
    const int id = ++counter;
    const bool zombie = person.kind != PersonKind::human;
    Character character{.uniqueID = id, .person = person};
    // A mission file may name a spawn that this map lacks: the character is kept as it was read.
    const std::vector<int> path = path_of(person);
    const bool on_map =
        std::ranges::all_of(path, [&](int spawn) { return spawn >= 0 && spawn < std::ssize(spawns); });
    // The line, model and start box need real spawns, so they stay empty for a path that leaves
    // the map. The row is made regardless, which keeps the character in the list.
    if (on_map) {
        character.line = new_line(path, path_colour(zombie, true));
        character.model = make_preview(person);
        character.start_box = make_start_box(id, person.start, zombie);
    }
    // The size before push_back is the index that the character is about to take.
    character.row = make_row(static_cast<int>(characters.size()), id, zombie);
    characters.push_back(std::move(character));
}

void ModeEditor::new_character_line() {
    // The kind is set aside and put back after clean_temp, so ending the previous edit cannot
    // change what is being created.
    const bool zombie = iszombie;
    clean_temp();
    iszombie = zombie;
    status = type_status::nuevozombie;
    show_new_character_buttons(false);
    // The whole map is wanted for the path.
    show_only_panel({});
    ui_panel_tabs->set_active(false);
    ui_touchfirstbutton->set_active(true);
    ui_touchfirst_text->set_text(load_language().gettext(iszombie ? "INDICA UN PUNTO PARA CREAR AL ZOMBIE"
                                                                  : "INDICA UN PUNTO PARA CREAR AL HUMANO"));
    // This has to follow clean_temp, which sets it to false. Until it is true, tap_spawn ignores
    // every tap.
    creating_new_zombie_state = true;
    // The id is one ahead of counter, which is not advanced here.
    uniqueID_selected = counter + 1;
    editing_index = -1;
    selected_person =
        MissionPerson{.rotation = reset_facing, .kind = iszombie ? PersonKind::zombie : PersonKind::human};
    lineRendererSelected = new_line({}, path_colour(iszombie, true));
    check_ui_character();
}

void ModeEditor::new_human_random_line() {
    if (spawns.empty()) return;
    // Opens the edit first, since the tap below would otherwise be ignored. Going through
    // tap_spawn gives the random human the same start, body and preview as one placed by hand.
    new_human_line();
    // The upper bound is one past the last index: five spawns give random_int(0, 5) for indices 0
    // to 4.
    const int spawn = random_int(0, static_cast<int>(spawns.size()));
    tap_spawn(spawn);
    CamEditorTBPan->FlyTo(box_position(spawn));
}

void ModeEditor::tap_spawn(int spawn) {
    if (!creating_new_zombie_state || spawn < 0 || spawn >= std::ssize(spawns)) return;
    const auto found = std::ranges::find(points_selected, spawn);
    // A tap on a spawn already in the path takes it out, so tapping cannot put the same spawn in
    // twice.
    if (found != points_selected.end()) {
        if (found == points_selected.begin()) return;  // The start goes only with the whole character.
        remove_point(static_cast<std::size_t>(found - points_selected.begin()));
        return check_ui_character();
    }
    // A full path accepts no more points, though tapping one of its own still removes it.
    if (std::ssize(points_selected) >= longest_path) return check_ui_character();
    add_point(spawn);
    // The first point makes the character itself: it opens the parameters, allows saving and draws
    // a body from 2 to 8. Later points only extend the path and turn the character.
    if (points_selected.size() == 1) {
        status = type_status::puntoinicial;
        ui_touchfirstbutton->set_active(false);
        show_ui_character_parameters();
        ui_btn_savecharacter->set_active(true);
        constexpr int first_body = 2, last_body = 8;
        selected_person.body = random_int(first_body, last_body + 1);
        create_zombie_character();
    } else {
        status = type_status::otrospuntos;
        face_first_leg();
    }
    check_ui_character();
}

void ModeEditor::add_point(int spawn) {
    colour_box(spawn, path_colour(iszombie, true));
    points_selected.push_back(spawn);
    draw_line(*lineRendererSelected, points_selected, path_colour(iszombie, true));
}

// The position must not be 0, which tap_spawn ensures, so at least the start remains. The box is
// recoloured before the erase, while the position still names its spawn.
void ModeEditor::remove_point(std::size_t position) {
    colour_box(points_selected[position], BoxColorDefault);
    points_selected.erase(points_selected.begin() + static_cast<std::ptrdiff_t>(position));
    draw_line(*lineRendererSelected, points_selected, path_colour(iszombie, true));
    status = points_selected.size() == 1 ? type_status::puntoinicial : type_status::otrospuntos;
}

void ModeEditor::draw_line(Line& line, const std::vector<int>& path, Color color) const {
    line.points.clear();
    // The points are raised by line_lift, so the line runs above the centres of the boxes.
    for (const int spawn : path) line.points.push_back(box_position(spawn) + axis::up * line_lift);
    line.color = line.end_color = color;
}

Ref<Line> ModeEditor::new_line(const std::vector<int>& path, Color color) {
    const Ref<Object> made = duplicate(lineRendererTemplate->object(), lineRenderer_container);
    made->set_active(true);
    const Ref<Line> line = made->component<Line>();
    draw_line(*line, path, color);
    return line;
}

// Needs at least two points and uses only the first two. The angle is measured from +z towards +x:
// a leg of (0, 0, 4) gives 0 and one of (3, 0, 0) gives 90, before wrapping and rounding up to a
// whole degree.
void ModeEditor::face_first_leg() {
    const Vec3 leg = box_position(points_selected[1]) - box_position(points_selected[0]);
    selected_person.rotation = std::ceil(wrap_angle(degrees(std::atan2(leg.x, leg.z))));
    turn_preview();
}

void ModeEditor::save_character_line() {
    // There is nothing to save without an open edit that has at least its start.
    if (!creating_new_zombie_state || points_selected.empty()) return;
    status = type_status::guardando_zombie;
    const MissionPerson person = with_path(selected_person, points_selected);

    const bool zombie = person.kind != PersonKind::human;
    // Noted before keep_edit, so the later test for a new character does not depend on what
    // happens to editing_index.
    const bool is_new = editing_index < 0;
    draw_line(*lineRendererSelected, points_selected, path_colour(zombie, false));
    keep_edit(person);

    // The list and the counts are refreshed after keep_edit, so they include the character just
    // saved.
    update_list_ui_character();
    recount_objectives(iszombie);
    show_new_character_buttons(true);
    ui_btn_savecharacter->set_active(false);
    hide_ui_character_parameters();
    // Saving the mission is offered once a new character brings the total to two or more; saving
    // an edited one leaves the button as it is.
    if (is_new && characters.size() >= 2) ui_btn_savemission->set_active(true);
    // This comes last because it drops the working copies that the steps above still read.
    clean_temp();
}

void ModeEditor::recount_objectives(bool newzombie) {
    // Whoever is not a zombie counts as human: seven characters with four zombies leave three
    // humans.
    const int zombies = static_cast<int>(std::ranges::count_if(characters, &Character::is_zombie));
    hold_objectives(zombies, static_cast<int>(characters.size()) - zombies, newzombie, zombies_objetive,
                    humans_permitted);
    refresh_texts();
}

void ModeEditor::clean_temp() {
    // The boxes are recoloured before drop_edit, while points_selected still names the path.
    for (const int spawn : points_selected) colour_box(spawn, BoxColorDefault);
    drop_edit();
    CamCharacter->set_position({1000, 1000, 1000});
    CamCharacter->set_active(false);
    // The panels are reset only if an edit was open, so callers may use this at any time without
    // disturbing them. The flag is cleared after this test, which depends on it.
    if (creating_new_zombie_state) {
        hide_ui_character_parameters();
        ui_touchfirstbutton->set_active(false);
        ui_btn_savecharacter->set_active(false);
        show_new_character_buttons(true);
        status = type_status::esperandonuevozombie;
    }
    creating_new_zombie_state = false;
}

void ModeEditor::select_character(int unique_idlist, bool iszombielist) {
    // The argument is a lasting id and not a place in the list. An unknown id yields an index past
    // the end, and the current edit is left alone.
    const std::size_t index = index_of(unique_idlist);
    if (index >= characters.size()) return;
    clean_temp();
    status = type_status::zombie_seleccionado;
    log_debug("select character:{}", unique_idlist);
    Character& character = characters[index];
    editing_index = static_cast<int>(index);
    uniqueID_selected = unique_idlist;
    iszombie = iszombielist;
    selected_person = character.person;
    points_selected = path_of(character.person);
    // Spawns that this map lacks are dropped, because the line and the boxes are looked up by
    // index. With 20 spawns, a path of 3, 40, 7 becomes 3, 7, and saving the edit stores the
    // shorter path.
    std::erase_if(points_selected, [&](int spawn) { return spawn < 0 || spawn >= std::ssize(spawns); });
    // The edit works on copies, so that going back leaves the saved character whole.
    character.hide_while_edited();
    lineRendererSelected = new_line(points_selected, path_colour(iszombie, true));
    zombie_character_selected = make_preview(selected_person);
    for (const int spawn : points_selected) colour_box(spawn, path_colour(iszombie, true));
    show_new_character_buttons(false);
    ui_btn_savecharacter->set_active(true);
    CamEditorTBPan->FlyTo(box_position(character.person.start));
    // Set only after clean_temp has cleared it. From here taps and saving work as they do for a
    // new character, but editing_index points at the saved one.
    creating_new_zombie_state = true;
    show_ui_character_parameters();
    check_ui_character();
}

void ModeEditor::delete_character(int unique_idlist) {
    const std::size_t index = index_of(unique_idlist);
    if (index >= characters.size()) return;
    status = type_status::zombie_eliminado;
    delete_at(index);
    // Erasing moves the later characters down by one, so their rows need new positions and
    // indices.
    update_list_ui_character();
    recount_objectives(false);
    show_new_character_buttons(true);
    ui_btn_savecharacter->set_active(false);
}

void ModeEditor::delete_at(std::size_t index) {
    // Whatever was being edited ends first, so that no copy outlives its character.
    clean_temp();
    characters[index].remove_from_map();
    characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(index));
    // All the boxes return to the default colour, not just those on the deleted path.
    for (const Ref<Object>& box : spawns) colour_sprites(*box, BoxColorDefault);
}

void ModeEditor::update_list_ui_character() {
    // An empty list would be a dark box over the map.
    ui_middleleft_menu_container->set_active(!characters.empty());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (!characters[i].row) continue;
        // The rows are stacked downwards by index, so the third stands at -16. idfromlist is
        // rewritten with it, since a deletion shifts the indices.
        characters[i].row->set_local_position(-axis::up * row_step * static_cast<float>(i));
        characters[i].row->set_active(true);
        characters[i].row->component<EditorCharacter>()->idfromlist = static_cast<int>(i);
    }
    // Ten rows give 10 * 8 * 1.02 = 81.6, slightly more than the rows take up.
    ui_contentzombies_scrollArea->set_content_length(static_cast<float>(characters.size()) * row_step *
                                                     1.02f);
    ui_character_created_template->set_active(false);
}

void ModeEditor::show_hide_characters_list() {
    // The flag is read before it is flipped, so it tells what this press does: true moves the list
    // 120 to the right of its reference point, and false brings it back to that point.
    const Vec3 folded = ui_menu_character_replegado ? list_folded : Vec3();
    ui_middleleft_menu_container->set_local_position(ui_upper_left_ref->local_position() + folded);
    ui_menu_character_replegado = !ui_menu_character_replegado;
}

}  // namespace ashfall
