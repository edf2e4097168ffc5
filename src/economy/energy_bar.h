#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace ashfall {

class Text;
class goldcontrol;
class ironSourceAdsHandler;

/// The energy bar. Each mission costs a unit, and the wall clock gives them back, also while the game
/// is closed. Units given above the maximum are kept apart as gifts, which are spent first.
class HeartsControl : public Component {
public:
    static constexpr int maxHearts = 10;

    static void describe(Schema& schema);

    /// Adds units, up to the maximum.
    void update_hearts(int units);
    void delete_heart();
    void onemoreheart() { update_hearts(1); }
    void onemorelessheart() { delete_heart(); }
    void check_energy_flurry() {}

    // The popup that offers more.
    void show_more_energy();
    void hide_more_energy();
    void refill_oneenergy();
    void press_btn_refill_now();

    // The bar's own buttons.
    void show_coins_shop();
    void close_opened_window();
    void load_game_scene();

    int actual_hearts = 0;     ///< Gifts not counted: with none of these the player cannot start a mission.
    int numberofhearts = 0;    ///< Added by the last refill.
    bool presstoplay = false;  ///< Set by whoever has started a mission, so that a second press does nothing.
    Ref<Object> btn_more_energy;  ///< The popup.

private:
    void on_create() override;
    void on_start() override;
    void create_icons();
    void counterdown();
    void refill(std::int64_t overdue, int period);
    void update_popup();
    void set_opened_window(const Ref<Object>& window, bool with_back_button);

    Ref<Object> gui_heart_template;
    Ref<Object> gui_heart_bg_template;
    Ref<Object> heart_minus_template;
    std::vector<Ref<Object>> gui_hearts;
    Ref<Object> icon_energy;
    Ref<Text> counterdown_mesh;

    Ref<Text> txt_more_energy;
    Ref<Text> txt_more_energy_counterdown;
    Ref<Text> txt_refill_price;
    Ref<Object> energyvideosprite;
    Ref<ashfall::goldcontrol> goldcontrol;
    Ref<ironSourceAdsHandler> uads;

    Ref<Object> actual_coins_shop;
    Ref<Object> ui_window_opened;
    Ref<Object> btn_atras;
    Template prefab_gui_loading;

    std::int64_t last_timestamp = 0;       ///< When the running period began.
    std::int64_t diference_inseconds = 0;  ///< What is left of it.
};

}  // namespace ashfall
