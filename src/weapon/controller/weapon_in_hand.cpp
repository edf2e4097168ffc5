/*
 * Creates the weapon models a mission needs, then brings visibility, ammunition, animation and the
 * loaded missile into line with the one in hand. createweaponmodels() has to run first, because
 * getweaponmodel() uses the chosen model without checking it. getweaponmodel() stores that model's
 * clip player and hand animator, and the clip helpers work on those two fields. A mission with a
 * lent weapon fills the primary slot and leaves the secondary one alone.
 */
#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"
#include "mission/markers/radar.h"
#include "platform/animation/clip_player.h"
#include "weapon/controller/held_weapon.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

/// A template's own pose is where it is held.
Ref<Object> hold(const Ref<Object>& model, Object& hands) {
    model->attach_to(hands);
    model->set_layer_with_children(hands.layer());
    return model;
}

}  // namespace

void AutoFireCS::createweaponmodels() {
    if (load_mission().armamento_especifico) {
        cinderwake().es_arma_cedida = true;
        cinderwake().id_arma_cedida = load_mission().temporal_arma_cedida_id;
        weapon_object =
            hold(weapons_manager().InstantiateWeapon(cinderwake().id_arma_cedida), *weapon_models);
    } else {
        weapon_object =
            hold(weapons_manager().InstantiateWeapon(weapons_manager().id_arma_primaria), *weapon_models);
        weapon_object_secundaria =
            hold(weapons_manager().InstantiateWeapon(weapons_manager().id_arma_secundaria), *weapon_models);
    }

    weapon_object_radar = instantiate("Prefabs/radarcells_game", weapon_models);
    // Without the prefab the weapons are already in place, and just the radar is left out.
    if (!weapon_object_radar) return;
    myradarcontrol = weapon_object_radar->component_in_children<RadarControl>();
    weapon_object_radar->set_active(false);
}

// A lent weapon sits in weapon_object whatever slot is selected, so that case is tested together
// with holds_primary().
const Ref<Object>& AutoFireCS::model_in_hand() const {
    return load_mission().armamento_especifico || holds_primary() ? weapon_object : weapon_object_secundaria;
}

void AutoFireCS::getweaponmodel() {
    if (load_mission().armamento_especifico) {
        weapons_manager().update_parameters_arma_cedida();
        allow_swap_weapon = false;
        show_swap_button();
    } else {
        weapons_manager().update_parameters_selected();
    }

    const Ref<Object>& model = model_in_hand();
    for (const Ref<Object>& carried : {weapon_object, weapon_object_secundaria}) {
        if (carried) carried->set_active(carried == model);
    }
    rifle_animation = model->component<ClipPlayer>();
    hand_animator = model->component<HeldWeapon>()->hands;
    if (const Ref<Object> muzzle = model->find_descendant("spawnweapon")) {
        spawnPoint->set_position(muzzle->position());
        muzzleFlashFront->attach_to(*muzzle);
    }

    // A stored count of 0 is read as a full magazine: 7 stays 7, while 0 with a capacity of 30
    // becomes 30.
    const int kept = model == weapon_object ? bullets_remain_primaria : bullets_remain_secundaria;
    bullets_remain = kept != 0 ? kept : weapons_manager().selected_actual_capacity;
    bullets_limited =
        weapons_manager().tipo_recarga[weapons_manager().id_arma_selected] == ReloadType::missile;
    // Missiles replace that count: a lent launcher gets one per zombie in the goal, an owned one
    // the saved stock.
    if (bullets_limited) {
        bullets_remain = load_mission().armamento_especifico ? load_mission().mission_zombies_objetive
                                                             : SaveLoadData::loadInt(save_key::missiles);
    }

    set_clip_speeds();
    play_idle_pose();
    // create_misil() returns early while misil_created is set, so the old missile has to leave the
    // field before a new one can be made.
    if (misil_created) std::exchange(misil_created, {})->destroy();
    if (bullets_limited) create_misil();
    isCutter = weapons_manager().id_arma_selected == WeaponId::cutter;
    update_gui_text();
}

void AutoFireCS::set_clip_speeds() {
    const bool is_automatic = weapons_manager().automatic[weapons_manager().id_arma_selected] == 1;
    if (!rifle_animation->has_clip("shoot")) return;
    // This has to come before the shoot clip gets its own speed of 1 below, or that clip would be
    // slowed too.
    if (!is_automatic) rifle_animation->set_all_speeds(0.5f);
    hand_animator->set_speed("shoot_dragunov", is_automatic ? 4 : 1);
    rifle_animation->set_speed("shoot", is_automatic ? 4 : 1);
}

// The weapon's clips decide the pose, tried in the order idle, idle_pistol, idle_rpg, idle_arc;
// for the last one the hands use idle_rpg.
void AutoFireCS::play_idle_pose() {
    if (queue_clips("idle", "idle") || play_clips("idle_pistol", "idle_pistol")) return;
    if (!play_clips("idle_rpg", "idle_rpg")) play_clips("idle_arc", "idle_rpg");
}

bool AutoFireCS::play_clips(std::string_view on_weapon, std::string_view on_hands) {
    if (!rifle_animation->has_clip(on_weapon)) return false;
    rifle_animation->play(on_weapon);
    hand_animator->play(on_hands);
    return true;
}

bool AutoFireCS::queue_clips(std::string_view on_weapon, std::string_view on_hands) {
    if (!rifle_animation->has_clip(on_weapon)) return false;
    rifle_animation->queue(on_weapon);
    hand_animator->queue(on_hands);
    return true;
}

void AutoFireCS::create_misil() {
    play_clips("idle_rpg", "idle_rpg");
    // The pose above is played even when no missile is left, and a loaded missile is not replaced.
    if (bullets_remain <= 0 || !bullets_limited || misil_created) return;
    misil_created = instantiate(MisilwithCamprefab, spawnMisilPoint->position(), spawnMisilPoint->rotation());
    misil_created->set_parent(weapon_models);
}

}  // namespace ashfall
