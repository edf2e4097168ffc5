#include "weapon/components.h"

#include "weapon/controller/finger_manager.h"
#include "weapon/controller/player_spawn.h"
#include "weapon/controller/weapon_controller.h"
#include "weapon/hud/critical_hit_banner.h"
#include "weapon/hud/power_up_button.h"
#include "weapon/projectiles/bullet_camera.h"

namespace ashfall {

void register_weapon_components() {
    register_components<AutoFireCS, FingerManager, SpawnPlayerValues>();
    register_components<CriticalHitUI, PowerUpButton>();
    register_components<BulletSecundariawithCam, BulletwithCam>();
}

}  // namespace ashfall
