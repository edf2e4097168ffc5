/*
 * Shows and changes the values of the character being edited, and aims the camera that films its
 * preview. The step methods alter `selected_person` and then call `check_ui_character`, which
 * settles the values and refreshes the rows. A change of body goes another way: it updates the
 * lock first and then rebuilds the preview, which refreshes the panel in its turn. The lock
 * depends on the list of permitted bodies held by `server_maps()`.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "core/state/game_state.h"
#include "core/text/language.h"
#include "editor/level_store.h"
#include "editor/local/local_editor.h"
#include "editor/widgets/character_steps.h"
#include "platform/base/text.h"
#include "platform/host/host.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/picking.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

namespace ashfall {
namespace {

using namespace character_steps;

// For a preview at (10, 0, 10) the camera stands at (10, 6, 5), and `check_ui_character` aims it a
// little above the preview's own position.
const Vec3 character_camera_offset{0, 6, -5};
constexpr Color save_tint{0.93333334f, 0.39607844f, 0, 1};
// This is 60 / 255, used for both the locked button and its sprite.
constexpr float locked_alpha = 0.23529412f;

/// The word for a kind of zombie.
std::string kind_name(int kind) {
    // The kind is the index, so the empty first entry keeps kind 1 at TURNING and kind 4 at LYING.
    // Other kinds give an empty text without reading the array.
    constexpr std::array<std::string_view, 5> keys{"", "TURNING", "WALKING", "EATING", "LYING"};
    return kind > 0 && kind < std::ssize(keys) ? load_language().gettext(keys[kind]) : "";
}

}  // namespace

void ModeEditorLocal::check_ui_character() {
    MissionPerson& person = selected_person;
    const std::size_t points = points_selected.size();
    // Runs before the rows are filled, so that they show the values it leaves in
    // `selected_person`.
    settle(person, points);

    show_row(ui_character_zombiestatus, ui_character_zombiestatus_text, iszombie, kind_name(person.kind));
    // The rows follow the path's length: a lone start has no speed or waits, two points bring the
    // first wait, three the second and four the third.
    show_row(ui_character_initialspeed, ui_character_initialspeed_text, points >= 2, decimal(person.speed));
    show_row(ui_character_initialwaittime, ui_character_initialwaittime_text, points >= 2,
             person.walk_delay <= least_moving ? "0" : decimal(person.walk_delay));
    show_row(ui_character_waittime1, ui_character_waittime1_text, points >= 2, decimal(person.waits[0]));
    show_row(ui_character_waittime2, ui_character_waittime2_text, points >= 3, decimal(person.waits[1]));
    show_row(ui_character_waittime3, ui_character_waittime3_text, points >= 4, decimal(person.waits[2]));
    show_row(ui_character_starttoup, ui_character_starttoup_text, rises(person.kind),
             decimal(person.rise_delay));
    if (ui_character_body_text) ui_character_body_text->set_number(person.body);
    if (ui_character_rotation_text) ui_character_rotation_text->set_text(decimal(person.rotation));

    if (zombie_character_selected) {
        CamCharacter->set_position(zombie_character_selected->position() + character_camera_offset);
        CamCharacter->look_at(zombie_character_selected->position() + axis::up);
        frame_character();
    } else {
        disable_cam_character();
    }
}

void ModeEditorLocal::on_late_update() {
    // Repeated as long as there is a preview, because the panel can move or be hidden without a
    // call to `check_ui_character`.
    if (zombie_character_selected) frame_character();
}

void ModeEditorLocal::frame_character() {
    // The panel is laid out for each screen, so the camera's viewport follows its frame, and goes with it.
    const bool is_framed = character_frame && character_frame->object().is_active();
    CamCharacter->set_active(is_framed);
    // `is_framed` is also false when there is no frame at all, so this return protects the
    // dereference below.
    if (!is_framed) return;
    fit_viewport(*CamCharacter->component<Camera>(), *character_frame);
}

void ModeEditorLocal::change_initial_speed_up() {
    speed(selected_person, 1);
    set_status(type_status::changespeed);
    check_ui_character();
}

void ModeEditorLocal::change_initial_speed_down() {
    speed(selected_person, -1);
    check_ui_character();
}

void ModeEditorLocal::change_wait(int which, float step) {
    wait(selected_person, which, step);
    check_ui_character();
}

void ModeEditorLocal::change_body_up() {
    int& body = selected_person.body;
    // Ordinary bodies climb to `last_body`; from there a zombie goes on to `first_super` and a
    // human returns to `first_body`. Super bodies climb to `ultimo_id_superzombie`, and whatever
    // is left, including that last one, returns to `first_body`.
    if (body < last_body) {
        ++body;
    } else if (body == last_body) {
        body = iszombie ? first_super : first_body;
    } else if (body >= first_super && body < cinderwake().ultimo_id_superzombie) {
        ++body;
    } else {
        body = first_body;
    }
    // Needs the new body, so it follows the change in both directions.
    check_if_zombie_blocked();
    create_zombie_character();
}

void ModeEditorLocal::change_body_down() {
    selected_person.body = body_below(selected_person.body, iszombie);
    check_if_zombie_blocked();
    create_zombie_character();
}

void ModeEditorLocal::check_zombies_blocked() {
    // Emptied first, so that a repeated call does not list bodies twice. The last id is included,
    // and a last id below `first_super` leaves the list empty.
    server_maps().superzombies_permitted.clear();
    for (int body = first_super; body <= cinderwake().ultimo_id_superzombie; ++body)
        server_maps().superzombies_permitted.push_back(body);
}

void ModeEditorLocal::check_if_zombie_blocked() {
    const int body = selected_person.body;
    // Ordinary bodies are never blocked, whatever the list holds; a higher one is blocked until it
    // is in the list, so an unfilled list locks them all.
    const bool blocked =
        body > last_ordinary_body && std::ranges::count(server_maps().superzombies_permitted, body) == 0;
    ui_candado_superzombie->set_active(blocked);
    if (const Ref<Button> button = btn_savezombie->component_in_children<Button>(true)) {
        blocked ? button->switch_off(locked_alpha) : button->switch_on();
    }
    if (const Ref<Sprite> sprite = btn_savezombie->component<Sprite>())
        sprite->color = Color{save_tint.r, save_tint.g, save_tint.b, blocked ? locked_alpha : 1};
}

}  // namespace ashfall
