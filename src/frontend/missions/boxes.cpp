/*
 * Dialog boxes of the mission screen: one that takes its message as text, and those that step in
 * when the weapon falls short of a mission's recommendations. Each raises is_ui_window_opened on
 * creation, and MissionControl's play() and atras() do nothing while it is up. The flag lives in
 * the shared game state, so the exits of WeakWeaponBox lower it before they change scene or
 * destroy the box.
 */
#include "frontend/missions/boxes.h"

#include "core/state/game_state.h"
#include "frontend/missions/mission_select.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr float tag_spacing = 25;

}  // namespace

void ui_box_changetext::describe(Schema& schema) {
    schema.field("texto", &ui_box_changetext::texto);
    schema.field("texto2", &ui_box_changetext::texto2);
    schema.message("changetext", &ui_box_changetext::changetext);
    schema.message("changetext2", &ui_box_changetext::changetext2);
}

void ui_box_changetext::on_create() {
    cinderwake().is_ui_window_opened = true;
}

void ui_box_changetext::changetext(const std::string& text) {
    if (texto) texto->set_text(text);
}

void ui_box_changetext::changetext2(const std::string& text) {
    if (texto2) texto2->set_text(text);
}

void WeakWeaponBox::describe(Schema& schema) {
    schema.field("refpos", &WeakWeaponBox::refpos);
    schema.message("press_gotoweaponimprove", &WeakWeaponBox::press_gotoweaponimprove);
    schema.message("press_gotoweaponstore", &WeakWeaponBox::press_gotoweaponstore);
    schema.message("press_close", &WeakWeaponBox::press_close);
}

void WeakWeaponBox::on_create() {
    cinderwake().is_ui_window_opened = true;
    missioncontrol = find_component<MissionControl>();
    after(0, "updatedatos", &WeakWeaponBox::updatedatos);
}

void WeakWeaponBox::updatedatos() {
    float width = 0;
    // Copies the unmet tags already drawn on the mission screen, so their texts and colors need no
    // second calculation.
    for (const Ref<Object>& tag : missioncontrol->ui_NOT_recomended) {
        duplicate(*tag, refpos)->set_local_position(axis::right * width);
        width += tag_spacing;
    }
    // Moves the row left by half its width: three tags stand at 0, 25 and 50, width ends at 75,
    // and refpos shifts by 37.5.
    refpos->set_local_position(refpos->local_position() - axis::right * width / 2.0f);
}

void WeakWeaponBox::press_gotoweaponimprove() {
    cinderwake().is_ui_window_opened = false;
    load_scene("improveweapon");
}

void WeakWeaponBox::press_gotoweaponstore() {
    cinderwake().is_ui_window_opened = false;
    load_scene("tienda");
}

void WeakWeaponBox::press_close() {
    cinderwake().is_ui_window_opened = false;
    object().destroy();
}

void ui_box_aceptarmision::describe(Schema& schema) {
    WeakWeaponBox::describe(schema);
    schema.message("press_accept", &ui_box_aceptarmision::press_accept);
}

// The box closes first because play() refuses while the window flag is up. The count is zeroed
// because play() would otherwise open this box again.
void ui_box_aceptarmision::press_accept() {
    press_close();
    missioncontrol->no_recomended_values = 0;
    missioncontrol->play();
}

void ui_box_aceptarmision::press_gotoweaponstore() {
    cinderwake().shop_show_best_weapon = true;
    WeakWeaponBox::press_gotoweaponstore();
}

}  // namespace ashfall
