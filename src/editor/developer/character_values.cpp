#include <algorithm>
#include <cmath>

#include "core/state/game_state.h"
#include "editor/developer/mode_editor.h"
#include "platform/base/text.h"
#include "platform/host/host.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/ui/picking.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

namespace ashfall {
namespace {

constexpr float speed_step = 0.1f;
constexpr float fastest = 3;
constexpr float delay_step = 0.5f;
constexpr float least_moving = 0.1f;  ///< Speed and walk delay of a character with a path.
constexpr float default_speed = 0.5f;
constexpr float default_rise = 3;
constexpr float facing_step = 45;
constexpr int first_body = 2, last_body = 8, last_plain_body = 12, first_super = 21;
const Vec3 character_camera_offset{0, 5.5f, -5};

bool rises(int kind) {
    return kind == PersonKind::underground || kind == PersonKind::lying;
}

std::string decimal(float value) {
    return format("{}", std::round(value * 100) / 100);
}

}  // namespace

void ModeEditor::show_row(const Ref<Object>& row, const Ref<Text>& text, bool shown,
                          const std::string& value) {
    row->set_active(shown);
    text->set_text(value);
}

void ModeEditor::check_ui_character() {
    MissionPerson& person = selected_person;
    const std::size_t points = points_selected.size();
    // A fifth point leaves the rows as the fourth set them.
    if (points <= 4) {
        if (points >= 2 && person.speed == 0) person.speed = default_speed;
        if (rises(person.kind)) {
            if (person.rise_delay == 0) person.rise_delay = default_rise;
        } else {
            person.rise_delay = 0;
        }
        if (points >= 2) {
            person.speed = std::max(person.speed, least_moving);
            person.walk_delay = std::max(person.walk_delay, least_moving);
        } else {
            person.speed = person.walk_delay = 0;
        }
        person.speed = static_cast<float>(round_to_int(person.speed * 10)) / 10;
        ui_character_zombiestatus->set_active(iszombie);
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
        CamCharacter->set_position(zombie_character_selected->position() + character_camera_offset);
        CamCharacter->look_at(zombie_character_selected->position() + axis::up);
        frame_character();
    } else {
        CamCharacter->set_position({1000, 1000, 1000});
    }
}

void ModeEditor::frame_character() {
    // The panel is laid out for each screen, so the camera's viewport follows its frame.
    const Rect frame = character_frame->rect();
    const auto corner_a = screen_point(character_frame->object(), {frame.min, frame.min});
    const auto corner_b = screen_point(character_frame->object(), {frame.max, frame.max});
    if (!corner_a || !corner_b) return;
    const Vec2 screen(host().screen_size().width, host().screen_size().height);
    const Vec2 low = glm::min(*corner_a, *corner_b) / screen;
    const Vec2 high = glm::max(*corner_a, *corner_b) / screen;
    CamCharacter->component<Camera>()->viewport = {low.x, low.y, high.x - low.x, high.y - low.y};
}

void ModeEditor::turn_preview() {
    if (zombie_character_selected) zombie_character_selected->set_euler({0, selected_person.rotation, 0});
}

void ModeEditor::change_initial_speed_up() {
    selected_person.speed = std::min(selected_person.speed + speed_step, fastest);
    check_ui_character();
}

void ModeEditor::change_initial_speed_down() {
    selected_person.speed = std::max(selected_person.speed - speed_step, 0.0f);
    check_ui_character();
}

void ModeEditor::change_initial_waittime_up() {
    selected_person.walk_delay += delay_step;
    check_ui_character();
}

void ModeEditor::change_initial_waittime_down() {
    selected_person.walk_delay = std::max(selected_person.walk_delay - delay_step, 0.0f);
    check_ui_character();
}

void ModeEditor::change_wait(int which, int direction) {
    float& wait = selected_person.waits.at(which);
    wait = std::max(wait + delay_step * static_cast<float>(direction), 0.0f);
    check_ui_character();
}

void ModeEditor::change_timeup_up() {
    selected_person.rise_delay += delay_step;
    check_ui_character();
}

void ModeEditor::change_timeup_down() {
    selected_person.rise_delay = std::max(selected_person.rise_delay - delay_step, 0.0f);
    check_ui_character();
}

void ModeEditor::change_rotation_up() {
    float& facing = selected_person.rotation;
    facing += facing_step;
    if (facing >= 360) facing = 0;
    turn_preview();
    check_ui_character();
}

void ModeEditor::change_rotation_down() {
    float& facing = selected_person.rotation;
    facing -= facing_step;
    if (facing <= 0) facing = 360;
    turn_preview();
    check_ui_character();
}

void ModeEditor::change_zombie_status_up() {
    int& kind = selected_person.kind;
    kind = kind >= PersonKind::lying || kind < PersonKind::turning ? PersonKind::turning : kind + 1;
    create_zombie_character();
    check_ui_character();
}

void ModeEditor::change_zombie_status_down() {
    int& kind = selected_person.kind;
    kind = kind <= PersonKind::turning || kind > PersonKind::lying ? PersonKind::lying : kind - 1;
    create_zombie_character();
    check_ui_character();
}

void ModeEditor::change_body_up() {
    // The developers reach bodies that players cannot, 9 to 12 among them.
    int& body = selected_person.body;
    if (body < last_plain_body) {
        ++body;
    } else if (body == last_plain_body) {
        body = iszombie ? first_super : first_body;
    } else if (body >= first_super && body < Cinderwake::ultimo_id_superzombie) {
        ++body;
    } else if (body >= Cinderwake::ultimo_id_superzombie) {
        body = first_body;
    }
    create_zombie_character();
    check_ui_character();
}

void ModeEditor::change_body_down() {
    int& body = selected_person.body;
    if (body > first_body && body <= 19) {
        --body;
    } else if (body <= first_body) {
        body = iszombie ? Cinderwake::ultimo_id_superzombie : last_body;
    } else if (body > first_super && body <= Cinderwake::ultimo_id_superzombie) {
        --body;
    } else {
        body = last_body;
    }
    create_zombie_character();
    check_ui_character();
}

}  // namespace ashfall
