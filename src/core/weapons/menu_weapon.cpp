/*
 * Poses the menu's weapon models and moves the one on show to its reference object. The schemas
 * register the fields and the SwitchWeapon message by name, so a renamed string no longer matches
 * data that uses the old one.
 */
#include "core/weapons/menu_weapon.h"

#include "platform/base/log.h"

namespace ashfall {

void WeaponPrefabData::describe(Schema& schema) {
    schema.field("AnimName", &WeaponPrefabData::AnimName);
    schema.field("refPoint", &WeaponPrefabData::refPoint);
    schema.field("weaponRoot", &WeaponPrefabData::weaponRoot);
}

void WeaponPrefabData::SynchWithAvatar() {
    // Copies local values, so the two poses coincide only if both parents have the same placement.
    weaponRoot->set_local_position(refPoint->local_position());
    weaponRoot->set_local_rotation(refPoint->local_rotation());
    weaponRoot->set_local_scale(refPoint->local_scale());
}

void WeaponPrefabData::set_Pooled(bool value) {
    pooled = value;
    if (pooled) object().keep_across_scenes();
}

void WeaponPrefabData::on_destroy() {
    log_debug("Destroying the weapon data, is it possible? {}", pooled ? "False" : "True");
}

void SwitchWeaponHelper::describe(Schema& schema) {
    schema.field("MainMenuLogic", &SwitchWeaponHelper::MainMenuLogic);
    schema.message("SwitchWeapon", &SwitchWeaponHelper::SwitchWeapon);
}

void SwitchWeaponHelper::SwitchWeapon() {
    if (!MainMenuLogic) return;
    // The primary weapon is tried first, and only the first active one is moved, even if both are
    // active.
    for (const Ref<Object>& weapon : {MainMenuLogic->arma_primaria, MainMenuLogic->arma_secundaria}) {
        if (weapon && weapon->is_active_self()) {
            weapon->set_parent(MainMenuLogic->arma_pos_ref);
            return;
        }
    }
}

}  // namespace ashfall
