#pragma once

#include <cstdint>
#include <string_view>

#include "core/state/constants.h"
#include "platform/animation/easing.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace ashfall {

class CheckUpgradeWeapons;
class ProgressBar;
class Text;
class changeTextconditional;
class ironSourceAdsHandler;
class moneycontrol;
struct Swipe;

/// The screen where the equipped weapons are upgraded. Money starts an upgrade, time completes it, and
/// gold or a video shortens the wait.
class MejoraArmaMenuControl : public Component {
public:
    static void describe(Schema& schema);

    void upgrade_power() { upgrade(WeaponStat::power); }
    void upgrade_stability() { upgrade(WeaponStat::stability); }
    void upgrade_zoom() { upgrade(WeaponStat::zoom); }
    void upgrade_capacity() { upgrade(WeaponStat::capacity); }
    /// For a step that money cannot buy. It takes no time.
    void upgrade_capacity_byAds();

    void upgrade_power_now() { finish_for_gold(WeaponStat::power); }
    void upgrade_stability_now() { finish_for_gold(WeaponStat::stability); }
    void upgrade_zoom_now() { finish_for_gold(WeaponStat::zoom); }
    void upgrade_capacity_now() { finish_for_gold(WeaponStat::capacity); }

    void TryToUpgradePowerByAds() { shorten_for_video(WeaponStat::power); }
    void TryToUpgradeStabilityByAds() { shorten_for_video(WeaponStat::stability); }
    void TryToUpgradeZoomByAds() { shorten_for_video(WeaponStat::zoom); }
    void TryToUpgradeCapabilityByAds() { shorten_for_video(WeaponStat::capacity); }

    void show_firstweapon();
    void show_secondweapon();
    void load_main_scene() { load_scene("main"); }

    /// The gold that ends the wait. It falls with the time left, down to 1.
    int golds_now(int level, WeaponStat stat) const;
    // These two take a weapon because the player can switch while a video loads.
    void add_future_update(int level, WeaponStat stat, int weapon);
    void TryToUpdateTimestampByAd(std::int64_t time, WeaponStat stat, int weapon);

    void update_show_hide_buttons();
    void updateWeaponTexts();
    /// Both of the above.
    void refresh();
    void show_time_left(WeaponStat stat, std::string_view text);

private:
    void on_create() override;
    void on_start() override;
    void create_models();
    void check_tutorial();
    void HandleOnSwipe(const Swipe& swipe);
    void switch_to(int weapon, const Ref<Object>& model, const Object& parking);
    void slide(Object& model, const Object& place) const;
    void show_stat(WeaponStat stat, std::string_view value, std::string_view maximum, int level_needed);

    void upgrade(WeaponStat stat);
    void finish_for_gold(WeaponStat stat);
    void shorten_for_video(WeaponStat stat);

    // Of the weapon in hand.
    static int level_of(WeaponStat stat);
    static int cost_of(WeaponStat stat);

    Ref<CheckUpgradeWeapons> checkupgradeweapons;
    Ref<moneycontrol> moneycontroller;
    Ref<ironSourceAdsHandler> uads;
    Ref<changeTextconditional> texto_change;
    Template uiuppermenu_prefab;

    Ref<Object> primaryWeapon, secondaryWeapon, arma_selected;
    Ref<Object> PrimaryWeaponHidePos, SecondWeaponHidePos, arma_pos_ref;
    Ease default_ease = Ease::out_expo;
    Ref<Object> LeftArrow, RightArrow;
    Ref<Text> name_text;

    Ref<Object> ui_power, ui_stability, ui_zoom, ui_capacity;
    Ref<Object> ui_wait_power, ui_wait_stability, ui_wait_zoom, ui_wait_capacity;
    Ref<Text> bt_upgrade_power, bt_upgrade_stability, bt_upgrade_zoom, bt_upgrade_capacity;
    Ref<Text> txtcountergold_power, txtcountergold_stability, txtcountergold_zoom, txtcountergold_capacity;
    Ref<Text> txttime_power, txttime_stability, txttime_zoom, txttime_capacity;
    Ref<ProgressBar> ui_bar_power, ui_bar_stability, ui_bar_zoom, ui_bar_capacity;
    std::vector<Ref<Text>> value_texts, maximum_texts;  ///< In the order of `weapon_stats`.
    Ref<Object> btn_mejora_capacidad_normal, btn_mejora_capacidad_ads;
};

}  // namespace ashfall
