/*
 * Changes the values of the character being edited and shows them in its panel. Each handler
 * alters selected_person and then calls check_ui_character, which settles the values, chooses the
 * visible rows and rewrites all the texts. A new body also needs a new preview model, which is
 * made before that refresh because the refresh aims the character camera at it.
 */
#include <algorithm>
#include <cmath>

#include "core/state/game_state.h"
#include "editor/developer/mode_editor.h"
#include "editor/widgets/character_steps.h"
#include "platform/base/text.h"
#include "platform/host/host.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/ui/picking.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

namespace ashfall {
namespace {

using namespace character_steps;

constexpr int last_plain_body = 12;
const Vec3 character_camera_offset{0, 5.5f, -5};

}  // namespace

void ModeEditor::check_ui_character() {
    MissionPerson& person = selected_person;
    const std::size_t points = points_selected.size();
    // A fifth point leaves the rows as the fourth set them.
    if (points <= 4) {
        // Runs before the texts are written, so they show the values it leaves in the person.
        settle(person, points);
        ui_character_zombiestatus->set_active(iszombie);
        // The rows grow with the path. One point shows no speed or waits, two show the speed, the
        // initial wait and the first wait, and the third and fourth points add one wait each. The
        // rise row depends on the kind alone.
        ui_character_initialspeed->set_active(points >= 2);
        ui_character_initialwaittime->set_active(points >= 2);
        ui_character_waittime1->set_active(points >= 2);
        ui_character_waittime2->set_active(points >= 3);
        ui_character_waittime3->set_active(points >= 4);
        ui_character_starttoup->set_active(rises(person.kind));
    }
    ui_character_zombiestatus_text->set_number(person.kind);
    ui_character_initialspeed_text->set_text(decimal(person.speed));
    ui_character_initialwaittime_text->set_text(decimal(person.walk_delay));
    ui_character_waittime1_text->set_text(decimal(person.waits[0]));
    ui_character_waittime2_text->set_text(decimal(person.waits[1]));
    ui_character_waittime3_text->set_text(decimal(person.waits[2]));
    ui_character_starttoup_text->set_text(decimal(person.rise_delay));
    ui_character_body_text->set_number(person.body);
    ui_character_rotation_text->set_text(decimal(person.rotation));

    CamCharacter->set_active(bool(zombie_character_selected));
    if (zombie_character_selected) {
        // The camera is moved before it is turned, since the direction to the character depends on
        // where the camera stands.
        CamCharacter->set_position(zombie_character_selected->position() + character_camera_offset);
        CamCharacter->look_at(zombie_character_selected->position() + axis::up);
        frame_character();
    } else {
        // Without a preview the camera is switched off and parked far from the map.
        CamCharacter->set_position({1000, 1000, 1000});
    }
}

void ModeEditor::frame_character() {
    // The panel is laid out for each screen, so the camera's viewport follows its frame.
    fit_viewport(*CamCharacter->component<Camera>(), *character_frame);
}

void ModeEditor::change_initial_speed_up() {
    speed(selected_person, 1);
    check_ui_character();
}

void ModeEditor::change_initial_speed_down() {
    speed(selected_person, -1);
    check_ui_character();
}

// The direction is a factor on the step, so 1 lengthens the wait by delay_step and -1 shortens it.
void ModeEditor::change_wait(int which, int direction) {
    wait(selected_person, which, delay_step * static_cast<float>(direction));
    check_ui_character();
}

void ModeEditor::change_body_up() {
    // The developers reach bodies that players cannot, 9 to 12 among them.
    int& body = selected_person.body;
    // Plain bodies run up to 12. From there a zombie goes on to first_super and a human returns to
    // first_body, while the last super body returns to first_body for both. A number above 12 that
    // is below both first_super and the last super body is left unchanged.
    if (body < last_plain_body) {
        ++body;
    } else if (body == last_plain_body) {
        body = iszombie ? first_super : first_body;
    } else if (body >= first_super && body < cinderwake().ultimo_id_superzombie) {
        ++body;
    } else if (body >= cinderwake().ultimo_id_superzombie) {
        body = first_body;
    }
    // The preview is rebuilt first, because check_ui_character reads its position for the camera.
    create_zombie_character();
    check_ui_character();
}

void ModeEditor::change_body_down() {
    selected_person.body = body_below(selected_person.body, iszombie);
    create_zombie_character();
    check_ui_character();
}

}  // namespace ashfall
