#pragma once

#include <vector>

#include "core/state/constants.h"
#include "platform/animation/easing.h"
#include "platform/audio/sound_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace ashfall {

class Sprite;
class Text;
class WeaponSheet;
class changeTextconditional;
class goldcontrol;
class moneycontrol;
struct AshfallOffer;
struct Swipe;

/// Loads the shop, which opens on this row of the weapon table.
void open_shop_on(int weapon);

/// The shop: a screen of three categories, and for each a carousel where things are bought and equipped.
class WeaponShopControl : public Component {
public:
    static void describe(Schema& schema);

    void select_primary() { open_carousel(WeaponKind::primary); }
    void select_secundary() { open_carousel(WeaponKind::secondary); }
    void select_consumibles() { open_carousel(WeaponKind::consumable); }
    void show_next_weapon() { move_by(1); }
    void show_previous_weapon() { move_by(-1); }
    void go_directly(int id);
    void go_best_weapon();
    void update_weapon_texts();

    /// Asks; `purchase_weapon_2` is the yes.
    void purchase_weapon();
    void purchase_weapon_2();
    void close_purchase_question();
    void select_weapon();

    void Atras();
    void TryToBack() { Atras(); }
    void rechazarofertatrasverla();

    int ID_WEAPON = 0;
    bool ofertalanzada = false;      ///< The offer's weapon has been shown in this visit.
    bool isoferta = false;           ///< The weapon on show is under the offer.
    bool aceptastelaoferta = false;  ///< Something has been bought in this visit, which ends the offer.
    Ref<Object> ui_confirmar_compra;

private:
    struct Price {
        int amount = 0;
        int currency = Currency::money;
    };

    void on_create() override;
    void on_start() override;
    void OnSwipe(const Swipe& swipe);

    // The carousels.
    std::vector<int>& ids_of(int kind);
    std::vector<Ref<Object>>& models_of(int kind);
    void build_carousels();
    void open_carousel(int kind);
    void show_categories(bool shown);
    void move_by(int step);
    void bring_to_centre(int position);
    void slide(Object& model, const Object& place) const;
    void refresh();

    // What is said of the weapon on show.
    bool is_consumable() const { return isselectprimary == WeaponKind::consumable; }
    bool is_owned() const;
    int pack_size() const;
    /// None unless the weapon on show is under it.
    const AshfallOffer* offer() const;
    Price price() const;
    void show_offer();
    void show_price();
    void show_buttons(bool is_locked);
    void show_region(bool is_locked);
    void show_consumable();
    void show_cutter_goal();

    void complete_purchase(Price paid);

    int isselectprimary = WeaponKind::primary;  ///< The kind of the open carousel.
    int pos_from_list_weapon_selected = 0;
    int preciofinalconoferta = 0;
    std::vector<int> weapons_primary_loaded_idpos;
    std::vector<int> weapons_secundary_loaded_idpos;
    std::vector<int> weapons_consumibles_loaded_idpos;
    std::vector<Ref<Object>> weapons_primary_loaded;
    std::vector<Ref<Object>> weapons_secundary_loaded;
    std::vector<Ref<Object>> weapons_consumibles_loaded;
    Ref<Object> selected_weapon;

    Ref<Object> arma_pos_ref;
    Ref<Object> arma_pos_ref_Left;
    Ref<Object> arma_pos_ref_Right;
    Ease default_ease = Ease::out_expo;
    Template uiuppermenu_prefab;
    Ref<moneycontrol> moneycontroller;
    Ref<goldcontrol> goldcontroller;
    Ref<changeTextconditional> texto_change;

    Ref<Object> category_screen;
    Ref<Object> description_panel;
    Ref<Object> metal_background;
    Ref<Object> previous_arrow;
    Ref<Object> next_arrow;
    Ref<Text> name_text;
    Ref<Text> description_text;
    Ref<WeaponSheet> weapon_sheet;

    Ref<Object> buy_button;
    Ref<Text> buy_text;
    Ref<Object> select_button;
    Ref<Object> equipped_mark;
    Ref<Object> locked_sign;
    Ref<Text> price_text;
    Ref<Object> money_icon;
    Ref<Object> gold_icon;
    Ref<Text> question_text;

    Ref<Object> sale_badge;
    Ref<Text> old_price_text;
    Ref<Text> percentage_text;
    Ref<Text> offer_level_text;

    Ref<Object> consumables_panel;
    Ref<Text> stock_text;
    Ref<Text> consumable_text;
    Ref<Sprite> consumable_icon;

    Ref<Object> region_panel;
    Ref<Text> region_text;
    Ref<Object> cutter_panel;
    Ref<Text> cutter_text;

    Ref<Object> weapon_effect_point;
    Ref<Object> consumable_effect_point;
    SoundClip purchase_sound;
};

}  // namespace ashfall
