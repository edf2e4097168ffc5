/*
 * Shows how much of one consumable the save holds. The flags choose the save key, and nothing is
 * cached, so whoever changes a stock must call `update_all` or send "update_values" for the text
 * to follow.
 */
#include "economy/consumable_counter.h"

#include "core/save/save_store.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr int low_stock = 1;

}  // namespace

void ui_consumibles::describe(Schema& schema) {
    schema.field("spankys", &ui_consumibles::spankys);
    schema.field("hollow_bullets", &ui_consumibles::hollow_bullets);
    schema.field("missiles", &ui_consumibles::missiles);
    schema.field("dogs", &ui_consumibles::dogs);
    schema.field("radarcells", &ui_consumibles::radarcells);
    schema.field("ui_value", &ui_consumibles::ui_value);
    schema.field("activawarningifzero", &ui_consumibles::activawarningifzero);
    schema.field("warningzero", &ui_consumibles::warningzero);
    schema.message("update_values", &ui_consumibles::update_values);
}

void ui_consumibles::update_all() {
    for (const Ref<ui_consumibles>& counter : find_components<ui_consumibles>()) counter->update_values();
}

int ui_consumibles::stock() const {
    const bool owns_launcher =
        SaveLoadData::loadInt(save_key::weapon_unlocked(WeaponId::missile_launcher)) != 0;
    // The first flag that returns wins. `missiles` without the launcher falls through to the flags
    // below, and with none of those set the stock is 0.
    if (radarcells) return SaveLoadData::loadInt(save_key::radar_cells);
    if (dogs) return SaveLoadData::loadInt(save_key::dogs);
    if (missiles && owns_launcher) return SaveLoadData::loadInt(save_key::missiles);
    if (hollow_bullets) return SaveLoadData::loadInt(save_key::hollow_bullets);
    return spankys ? SaveLoadData::loadInt(save_key::slow_motion) : 0;
}

void ui_consumibles::update_values() {
    const int value = stock();
    ui_value->set_number(value);
    // The warning object is optional, unlike the text. It shows at a stock of 1 as well as 0, and
    // goes away again at 2.
    if (warningzero) warningzero->set_active(activawarningifzero && value <= low_stock);
}

}  // namespace ashfall
