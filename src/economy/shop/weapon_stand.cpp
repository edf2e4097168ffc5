/*
 * Builds a weapon's menu model on a stand and keeps it turning; show_on_stand does both in one
 * call.
 */
#include "economy/shop/weapon_stand.h"

#include "core/weapons/weapon_table.h"
#include "platform/animation/tween.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"

namespace ashfall {
namespace {

constexpr Vec3 tilt{9, 223, 16};
// A full turn in 15 seconds is 24 degrees a second.
constexpr float seconds_a_turn = 15;
constexpr const char* spin_name = "rotateweapon";

}  // namespace

Ref<Object> create_weapon_model(int weapon, const Ref<Object>& stand) {
    Ref<Object> model =
        instantiate(format("Prefabs/{}_menu", weapons_manager().arma_prefab_name[weapon]), stand);
    model->set_local_euler(tilt);
    // The children are included so that no part of the model stays on another layer.
    model->set_layer_with_children(stand->layer());
    return model;
}

void spin_weapon_model(Object& model) {
    // Stopping the earlier spin first keeps a repeated call from running two rotations at once.
    stop_tweens(model, spin_name);
    tween_rotate_by(
        model, {0, 360, 0},
        {.time = seconds_a_turn, .ease = Ease::linear, .repeat = Repeat::loop, .name = spin_name});
}

void show_on_stand(int weapon, const Ref<Object>& stand) {
    spin_weapon_model(*create_weapon_model(weapon, stand));
}

}  // namespace ashfall
