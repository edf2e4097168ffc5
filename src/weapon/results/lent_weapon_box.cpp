#include "weapon/results/lent_weapon_box.h"

#include "core/missions/mission_record.h"
#include "core/text/language.h"
#include "core/weapons/weapon_table.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace ashfall {

void LentWeaponBox::describe(Schema& schema) {
    schema.field("model_spot", &LentWeaponBox::model_spot);
    schema.field("weapon_name", &LentWeaponBox::weapon_name);
    schema.field("weapon_description", &LentWeaponBox::weapon_description);
    schema.message("close", &LentWeaponBox::close);
    schema.message("visit_shop", &LentWeaponBox::visit_shop);
}

void LentWeaponBox::on_start() {
    const int weapon = LoadMission::temporal_arma_cedida_id;
    instantiate(format("Prefabs/{}_menu", WeaponsManager::arma_prefab_name[weapon]), model_spot);
    weapon_name->set_text(WeaponsManager::arma_name[weapon]);
    weapon_description->set_text(LoadLanguage::gettext(WeaponsManager::weapon_description[weapon]));
}

void LentWeaponBox::visit_shop() {
    object().parent()->send("go_to_weapon_shop");
}

}  // namespace ashfall
