#pragma once

#include "core/weapons/menu_weapon.h"
#include "economy/gifts/rewards.h"
#include "economy/offers/offers.h"
#include "frontend/popups/popup_queue.h"
#include "platform/scene/scene.h"

namespace ashfall {

class AllocateObjects;
class MainMenuAvatar;
class NewsUI;
class Text;
class changeTextconditional;
struct Swipe;

/// The main menu: shows the equipped weapons, greets the player with whatever is due, and leads to every
/// other screen.
class MenuControl : public MenuWeaponDisplay {
public:
    static void describe(Schema& schema);

    void load_next_scene();
    void CloseRequireInternet() { popup_require_internet->set_active(false); }
    void load_mejora_scene() { load_scene("improveweapon"); }
    void load_shop_scene() { load_scene("tienda"); }
    void go_shop_spankys();
    void go_shop_bullets();
    void go_shop_missiles();
    void go_shop_radarcells();
    void press_dog_icon() {}
    /// Closes them if they are open.
    void open_options();
    void emailus();
    void crear_explorer();
    void OnSwipe(const Swipe& swipe);

    /// Puts the equipped weapons in the avatar's hand.
    void create_weapons();
    void show_firstweapon() { show_weapon(true); }
    void show_secondweapon() { show_weapon(false); }
    void updateWeaponTexts();
    Ref<Object> PrimaryWeapon() const { return arma_primaria; }
    Ref<Object> SecondaryWeapon() const { return arma_secundaria; }

    Ref<Object> ui_options;

private:
    void on_create() override;
    void on_start() override;
    void on_destroy() override;

    void start_music();
    void start_tutorial();
    void greet_player();
    void open_shop_on(int item);

    Ref<Object> model_in_hand(int weapon, float scale);
    void put_models_away();
    void show_weapon(bool primary);

    Ref<MainMenuAvatar> avatar;
    Ref<AllocateObjects> myalloc;
    Ref<Object> calabaza;  ///< A seasonal charm for the primary weapon.
    Ref<Text> ui_weapon_name, ui_power_value, ui_maxzoom_value, ui_stability_value, ui_capacity_value,
        ui_infrared_value;
    Ref<changeTextconditional> texto_change;
    Ref<Object> btn_firstweapon, btn_secondweapon;

    Template musicmenu_prefab;
    Ref<Object> popup_require_internet;
    Ref<Text> ui_requireinternet;
    Ref<Object> notification_upgradeCompleted;
    Ref<NewsUI> UINews;
    PopUpManager popUps;
    Gifts gifts;
    Rewards rewards;
    OffersController offers;
    int show_tut = 0;  ///< The tutorial's step; 0 for none.
};

}  // namespace ashfall
