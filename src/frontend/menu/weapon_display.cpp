/*
 * Puts the two equipped weapons in the avatar's hand and shows one of them with its figures.
 * create_weapons() returns the old models, fetches or builds the new ones and ends in
 * show_weapon(), which sets id_arma_selected. updateWeaponTexts() then works from that selection,
 * so the selection has to be made before the texts are refreshed.
 */
#include "core/text/language.h"
#include "core/weapons/weapon_table.h"
#include "economy/upgrades/capacity_caption.h"
#include "frontend/menu/avatar.h"
#include "frontend/menu/main_menu.h"
#include "frontend/menu/model_pool.h"
#include "frontend/widgets/stat_bars.h"
#include "platform/animation/animator.h"
#include "platform/base/text.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr float primary_scale = 0.9f;
constexpr float secondary_scale = 0.85f;

void hang_charm(Object& charm, Object& weapon) {
    charm.attach_to(weapon);
    charm.set_local_position({0.643f, 0.113f, 0.022f});
    charm.set_local_scale(Vec3(3));
    charm.set_local_euler({270, 108, 0});
}

}  // namespace

void MenuControl::create_weapons() {
    weapons_manager().load_if_needed();
    // Has to run before the two refs are overwritten, since they are how the old models are
    // reached.
    put_models_away();
    arma_primaria = model_in_hand(weapons_manager().id_arma_primaria, primary_scale);
    arma_secundaria = model_in_hand(weapons_manager().id_arma_secundaria, secondary_scale);
    // With the same weapon in both slots this passes false, so the secondary view opens. A pooled
    // model is then shared by both refs and carries secondary_scale, set by the later call.
    show_weapon(weapons_manager().id_arma_primaria != weapons_manager().id_arma_secundaria);
    if (calabaza) hang_charm(*calabaza, *arma_primaria);
}

void MenuControl::put_models_away() {
    for (const Ref<Object>& model : {arma_primaria, arma_secundaria}) {
        if (model) myalloc ? myalloc->put_away(*model) : model->destroy();
    }
}

Ref<Object> MenuControl::model_in_hand(int weapon, float scale) {
    // The path is also the pool's key: a prefab name of "abc" gives "Prefabs/abc_menu".
    const std::string path = format("Prefabs/{}_menu", weapons_manager().arma_prefab_name[weapon]);
    Ref<Object> model = myalloc ? myalloc->find(path) : nullptr;
    if (!model) {
        model = instantiate(path);
        model->set_name(path);
        // Adding a model parks it inactive under the pool; the lines below move it to the hand,
        // and show_weapon() activates it.
        if (myalloc) myalloc->addobject(*model, path);
    }
    model->attach_to(*arma_pos_ref);
    model->set_local_position({});
    model->set_local_euler({});
    model->set_local_scale(Vec3(scale));
    if (const Ref<WeaponPrefabData> data = model->component<WeaponPrefabData>()) {
        data->set_Pooled(static_cast<bool>(myalloc));
        data->SynchWithAvatar();
    }
    return model;
}

void MenuControl::show_weapon(bool primary) {
    btn_firstweapon->set_active(!primary);
    btn_secondweapon->set_active(primary);
    weapons_manager().id_arma_selected =
        primary ? weapons_manager().id_arma_primaria : weapons_manager().id_arma_secundaria;

    const Ref<Object> shown = primary ? arma_primaria : arma_secundaria;
    // Without weapon data or an avatar the pose is left alone, but the models, buttons and texts
    // still change.
    const Ref<WeaponPrefabData> data = shown->component<WeaponPrefabData>();
    if (data && avatar && avatar->Anim)
        avatar->Anim->play(data->AnimName.empty() ? WeaponPrefabData::DEFAULT_ANIM : data->AnimName);
    (primary ? arma_secundaria : arma_primaria)->set_active(false);
    // Activated last because both refs may hold one pooled model, which the line above has just
    // hidden.
    shown->set_active(true);
    updateWeaponTexts();
}

void MenuControl::updateWeaponTexts() {
    // Refreshes the selected_actual_ values that the texts below print.
    weapons_manager().update_parameters_selected();
    if (texto_change) texto_change->UpdateText();
    const int weapon = weapons_manager().id_arma_selected;
    ui_weapon_name->set_text(weapons_manager().shown_name(weapon));
    ui_power_value->set_text(with_decimal_mark(format("{:g}", weapons_manager().selected_actual_power)));
    ui_maxzoom_value->set_text(with_decimal_mark(
        format("{:.1f}{}", zoom_score(weapons_manager().selected_actual_zoom), zoom_unit())));
    ui_stability_value->set_text(format("{}%", stability_score(weapons_manager().selected_actual_stability)));
    ui_capacity_value->set_number(weapons_manager().selected_actual_capacity);
    if (ui_infrared_value)
        ui_infrared_value->set_text(
            with_decimal_mark(format("{:g}{}", weapons_manager().time_infrared_max[weapon], seconds_unit())));
    for (const Ref<ProgressBarSelected>& bar : object().components_in_children<ProgressBarSelected>())
        bar->updateValues();
}

}  // namespace ashfall
