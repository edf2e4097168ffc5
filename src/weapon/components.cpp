/*
 * Registers the component types of the weapon folder, batched roughly by role: control, screen
 * elements, bullets with their triggers, effects, results. The types are passed as template
 * arguments, which is why their headers are included here.
 */
#include "weapon/components.h"

#include "weapon/controller/finger_manager.h"
#include "weapon/controller/held_weapon.h"
#include "weapon/controller/player_spawn.h"
#include "weapon/controller/weapon_controller.h"
#include "weapon/hud/briefing.h"
#include "weapon/hud/critical_hit_banner.h"
#include "weapon/hud/pause_panel.h"
#include "weapon/hud/power_up_button.h"
#include "weapon/projectiles/bullet_camera.h"
#include "weapon/projectiles/missile_blast.h"
#include "weapon/projectiles/riding_camera.h"
#include "weapon/projectiles/shot_effects.h"
#include "weapon/projectiles/trails.h"
#include "weapon/results/lent_weapon_box.h"
#include "weapon/results/results_screen.h"

namespace ashfall {

// A component added to the folder has to be listed here as well; its own header and source do not
// register it.
void register_weapon_components() {
    register_components<AutoFireCS, FingerManager, HeldWeapon, SpawnPlayerValues>();
    register_components<ControlPause, CriticalHitUI, PowerUpButton, UIGameInitialControl>();
    register_components<BulletSecundariawithCam, BulletwithCam, CamBullet, MisilTrigger>();
    register_components<AutoRotate, EffectSound, MuzzleFlashAnimateCS, bulletTrailMove, bullettrails,
                        cuttermove>();
    register_components<ui_resultado, ui_box_arma>();
}

}  // namespace ashfall
