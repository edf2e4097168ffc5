/*
 * Registers the core layer's component types by listing them as template arguments; a type left
 * out of these lists is not registered here for scenes and templates to name.
 */
#include "core/components.h"

#include "core/config/bundle_loader.h"
#include "core/props/animation_time.h"
#include "core/props/auto_destruction.h"
#include "core/props/object_animation.h"
#include "core/time/app_exit.h"
#include "core/time/play_time_counter.h"
#include "core/weapons/menu_weapon.h"

namespace ashfall {

void register_core_components() {
    register_components<animationTime, AutoDestruction, ObjectAnimation>();
    register_components<AppExit, AppExitCreator, AssetBundleLoader, ContadorSegundos, SwitchWeaponHelper,
                        WeaponPrefabData>();
}

}  // namespace ashfall
