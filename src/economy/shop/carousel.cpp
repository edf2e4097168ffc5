/*
 * Sorts the weapons into a list for each kind and moves the player through the chosen one. Models
 * are made only when first reached, in list order, so entry n of models_of is the model of entry n
 * of ids_of. Opening a carousel destroys the old models, centres position 0 and refreshes the
 * arrows and texts.
 */
#include <algorithm>

#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"
#include "economy/shop/weapon_sheet.h"
#include "economy/shop/weapon_shop.h"
#include "economy/shop/weapon_stand.h"
#include "platform/animation/tween.h"

namespace ashfall {
namespace {

constexpr std::array kinds{WeaponKind::primary, WeaponKind::secondary, WeaponKind::consumable};

}  // namespace

std::vector<int>& WeaponShopControl::ids_of(int kind) {
    if (kind == WeaponKind::consumable) return weapons_consumibles_loaded_idpos;
    return kind == WeaponKind::primary ? weapons_primary_loaded_idpos : weapons_secundary_loaded_idpos;
}

std::vector<Ref<Object>>& WeaponShopControl::models_of(int kind) {
    if (kind == WeaponKind::consumable) return weapons_consumibles_loaded;
    return kind == WeaponKind::primary ? weapons_primary_loaded : weapons_secundary_loaded;
}

void WeaponShopControl::build_carousels() {
    for (const int kind : kinds) {
        std::vector<int>& ids = ids_of(kind);
        for (const int id : weapons_manager().id_arma) {
            // is_primary holds a kind, not a yes or no. Ids are appended without clearing, so a
            // second call would list them twice.
            if (weapons_manager().is_primary[id] == kind) ids.push_back(id);
        }
        std::ranges::sort(ids, {}, [](int id) { return weapons_manager().orden_listado_arma[id]; });
    }
}

// Either view starts without models.
void WeaponShopControl::show_categories(bool shown) {
    for (const int kind : kinds) {
        // The list is emptied as its models are destroyed, so bring_to_centre starts filling it
        // from position 0 again.
        for (const Ref<Object>& model : std::exchange(models_of(kind), {})) model->destroy();
    }
    // It would otherwise still refer to a destroyed model.
    selected_weapon = nullptr;
    category_screen->set_active(shown);
    description_panel->set_active(!shown);
    metal_background->set_active(!shown);
    weapon_sheet->object().set_active(!shown && !is_consumable());
    consumables_panel->set_active(!shown && is_consumable());
}

void WeaponShopControl::open_carousel(int kind) {
    // Must be set first, because ids_of and models_of are asked for this kind below.
    isselectprimary = kind;
    show_categories(false);
    bring_to_centre(0);
    refresh();
}

void WeaponShopControl::go_directly(int id) {
    open_carousel(weapons_manager().is_primary[id]);
    // Goes one step at a time because bring_to_centre can add only the next model: a jump from 0
    // to 3 would ask a list of one for entry 3 and throw. The order number therefore serves as a
    // zero-based position within the kind.
    for (int step = 0; step < weapons_manager().orden_listado_arma[id]; ++step) show_next_weapon();
}

void WeaponShopControl::go_best_weapon() {
    // A suggestion of 0 means none, and the shop stays where it is.
    if (const int best = weapons_manager().suggested_for_mission()) go_directly(best);
}

void WeaponShopControl::move_by(int step) {
    if (cinderwake().is_ui_window_opened) return;
    const int position = pos_from_list_weapon_selected + step;
    // At either end the centred weapon stays, and only the refresh runs.
    if (position >= 0 && position < std::ssize(ids_of(isselectprimary))) {
        // Going forward sends the old model out to the left as the next comes in from the right;
        // going back reverses this.
        slide(*selected_weapon, step > 0 ? *arma_pos_ref_Left : *arma_pos_ref_Right);
        bring_to_centre(position);
    }
    refresh();
}

void WeaponShopControl::bring_to_centre(int position) {
    pos_from_list_weapon_selected = position;
    ID_WEAPON = ids_of(isselectprimary).at(position);
    std::vector<Ref<Object>>& models = models_of(isselectprimary);
    // A position equal to the size is one not yet visited. Its model is put at the right first, so
    // that it slides in from there.
    if (position == std::ssize(models)) {
        models.push_back(create_weapon_model(ID_WEAPON, arma_pos_ref));
        models.back()->set_position(arma_pos_ref_Right->position());
    }
    selected_weapon = models.at(position);
    slide(*selected_weapon, *arma_pos_ref);
}

void WeaponShopControl::slide(Object& model, const Object& place) const {
    tween_move_to(model, place.position(), {.time = 1, .delay = 0.1f, .ease = default_ease});
}

void WeaponShopControl::refresh() {
    previous_arrow->set_active(pos_from_list_weapon_selected > 0);
    next_arrow->set_active(pos_from_list_weapon_selected + 1 < std::ssize(ids_of(isselectprimary)));
    update_weapon_texts();
    spin_weapon_model(*selected_weapon);
}

}  // namespace ashfall
