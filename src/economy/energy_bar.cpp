/*
 * Keeps the energy between 0 and 10 units, draws it as a row of icons and gives units back by the
 * wall clock. on_create loads the count and builds the icons; on_start picks up the stored start
 * of the period and ticks counterdown, which calls refill when a period is over. Changes to the
 * count end in update_hearts, which clamps, saves and redraws. The popup and the shop share the
 * is_ui_window_opened flag, so neither opens over another window.
 */
#include "economy/energy_bar.h"

#include <algorithm>

#include "core/save/mirrored_preferences.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/time/local_time.h"
#include "core/utility/activity_log.h"
#include "economy/currency_counters.h"
#include "economy/free_currency_screen.h"
#include "platform/base/text.h"
#include "platform/ui/text.h"
#include "services/ad_handler.h"
#include "services/metrics.h"

namespace ashfall {
namespace {

constexpr std::string_view period_start_key = "last_timestamp";
constexpr std::string_view period_minutes_key = "heart_every_minutes";
constexpr int default_period_minutes = 10;
/// A clock that has been set back further than this stops the refills until it has caught up.
constexpr int tolerated_setback_seconds = 500;

constexpr float separacion = 3.5f;
constexpr float icon_gap = 4;
constexpr float mission_select_delay = 1.2f;

}  // namespace

void HeartsControl::describe(Schema& schema) {
    schema.field("gui_heart_template", &HeartsControl::gui_heart_template);
    schema.field("gui_heart_bg_template", &HeartsControl::gui_heart_bg_template);
    schema.field("heart_minus_template", &HeartsControl::heart_minus_template);
    schema.field("icon_energy", &HeartsControl::icon_energy);
    schema.field("counterdown_mesh", &HeartsControl::counterdown_mesh);
    schema.field("btn_more_energy", &HeartsControl::btn_more_energy);
    schema.field("txt_more_energy", &HeartsControl::txt_more_energy);
    schema.field("txt_more_energy_counterdown", &HeartsControl::txt_more_energy_counterdown);
    schema.field("txt_refill_price", &HeartsControl::txt_refill_price);
    schema.field("energyvideosprite", &HeartsControl::energyvideosprite);
    schema.field("goldcontrol", &HeartsControl::goldcontrol);
    schema.field("btn_atras", &HeartsControl::btn_atras);
    schema.field("prefab_gui_loading", &HeartsControl::prefab_gui_loading);
    schema.message("show_more_energy", &HeartsControl::show_more_energy);
    schema.message("hide_more_energy", &HeartsControl::hide_more_energy);
    schema.message("refill_oneenergy", &HeartsControl::refill_oneenergy);
    schema.message("press_btn_refill_now", &HeartsControl::press_btn_refill_now);
    schema.message("show_coins_shop", &HeartsControl::show_coins_shop);
    schema.message("close_opened_window", &HeartsControl::close_opened_window);
    schema.message("load_game_scene", &HeartsControl::load_game_scene);
    schema.message("onemoreheart", &HeartsControl::onemoreheart);
    schema.message("onemorelessheart", &HeartsControl::onemorelessheart);
}

void HeartsControl::on_create() {
    cinderwake().heart_every_minutes = SaveLoadData::loadInt(period_minutes_key, default_period_minutes);
    // The icons have to exist before update_hearts, which indexes gui_hearts for all ten places.
    create_icons();
    actual_hearts = EncryptedPlayerPrefs::GetInt(preference_key::hearts);
    update_hearts(0);
}

void HeartsControl::create_icons() {
    const auto copy_to_place = [](const Object& original, int place) {
        const Ref<Object> copy = duplicate(original, original.parent());
        copy->set_local_position(original.local_position() +
                                 axis::right * (separacion * static_cast<float>(place)));
        return copy;
    };
    for (int place = 0; place < maxHearts; ++place) {
        copy_to_place(*gui_heart_bg_template, place);
        gui_hearts.push_back(copy_to_place(*gui_heart_template, place));
    }
    // icon_energy may have another parent, so the spot past the row, 10 * 3.5 + 4 = 39 to the
    // right of the first icon, is turned into a world position first.
    icon_energy->set_position(gui_heart_template->parent()->to_world(
        gui_heart_template->local_position() + axis::right * (separacion * maxHearts + icon_gap)));
    gui_heart_template->set_active(false);
    heart_minus_template->set_active(false);
}

void HeartsControl::on_start() {
    uads = ironSourceAdsHandler::Instance();
    cinderwake().press_android_button = false;
    btn_more_energy->set_active(false);
    if (btn_atras) btn_atras->set_active(false);
    set_time_scale(1);

    // Without a stored start the first period begins now. It is written back at once, or each
    // launch before the first refill would begin the period anew.
    last_timestamp = EncryptedPlayerPrefs::GetInt(period_start_key, ConvertTime::now_stamp());
    EncryptedPlayerPrefs::SetInt(period_start_key, static_cast<int>(last_timestamp));
    counterdown();
    every(1, 1, "counterdown", &HeartsControl::counterdown);
}

// Passing 0 only saves and redraws. The clamp lets callers pass too much: 3 units plus 10 end at
// 10.
void HeartsControl::update_hearts(int units) {
    actual_hearts = std::clamp(actual_hearts + units, 0, maxHearts);
    EncryptedPlayerPrefs::SetInt(preference_key::hearts, actual_hearts);
    for (int place = 0; place < maxHearts; ++place) gui_hearts.at(place)->set_active(actual_hearts > place);
}

// Spends one unit: a gift if there is one, else one from the bar. With neither, nothing is lost.
// Spending the last gift removes the key instead of storing 0.
void HeartsControl::delete_heart() {
    const int gifts = EncryptedPlayerPrefs::GetInt(preference_key::gift_hearts);
    if (gifts > 1) {
        EncryptedPlayerPrefs::SetInt(preference_key::gift_hearts, gifts - 1);
    } else if (gifts == 1) {
        EncryptedPlayerPrefs::DeleteKey(preference_key::gift_hearts);
    } else if (actual_hearts > 0) {
        // Places count from 0, so the decrement comes first: with 7 units the index is 6, the
        // seventh icon, which update_hearts then hides.
        heart_minus_template->set_position(gui_hearts.at(--actual_hearts)->position());
        heart_minus_template->set_active(true);
    }
    update_hearts(0);
}

// While gifts are left, their number replaces the countdown and no refill is made. last_timestamp
// stays put, so the time that passes meanwhile is credited by the first tick after the last gift
// is gone.
void HeartsControl::counterdown() {
    if (const int gifts = EncryptedPlayerPrefs::GetInt(preference_key::gift_hearts); gifts > 0) {
        return counterdown_mesh->set_text(format("+{}", gifts));
    }
    const std::int64_t elapsed = ConvertTime::now_stamp() - last_timestamp;
    // A smaller setback only lengthens the wait: 300 seconds back at the start of a 600-second
    // period shows 15:00.
    if (elapsed < -tolerated_setback_seconds) {
        numberofhearts = 0;
        return counterdown_mesh->set_text("00:00");
    }
    // At least one minute, because refill divides by the period.
    const int period = std::max(cinderwake().heart_every_minutes, 1) * 60;
    diference_inseconds = period - elapsed;
    if (diference_inseconds <= 0) refill(-diference_inseconds, period);
    counterdown_mesh->set_text(format("{}:{:02}", diference_inseconds / 60, diference_inseconds % 60));
    // The popup copies the text of counterdown_mesh, so it is updated after that text is set.
    if (btn_more_energy->is_active_self()) update_popup();
}

// The period runs on while the bar is full, so a unit spent then is back when that period ends.
void HeartsControl::refill(std::int64_t overdue, int period) {
    // The first unit fell due when the period ended, hence the + 1. With 600-second periods and
    // 1500 seconds gone, overdue is 900, which gives 900 / 600 + 1 = 2 units. The room left in the
    // bar limits this, and a full bar gets 0.
    numberofhearts =
        static_cast<int>(std::min<std::int64_t>(overdue / period + 1, maxHearts - actual_hearts));
    update_hearts(numberofhearts);
    // Keeps the part of the next period that has already passed, 300 seconds in that example.
    last_timestamp = ConvertTime::now_stamp() - overdue % period;
    EncryptedPlayerPrefs::SetInt(period_start_key, static_cast<int>(last_timestamp));
    diference_inseconds = period - overdue % period;
}

void HeartsControl::update_popup() {
    txt_more_energy->set_text(load_language().gettext(
        "Kill zombies require energy! Your energy will refill one unit automatically in"));
    txt_more_energy_counterdown->set_text(counterdown_mesh->text());
    txt_refill_price->set_number(cinderwake().gold_to_refill);
}

void HeartsControl::show_more_energy() {
    if (cinderwake().is_ui_window_opened) return;
    if (btn_more_energy->is_active_self()) return hide_more_energy();
    btn_more_energy->set_active(true);
    cinderwake().is_ui_window_opened = true;
    update_popup();
    // The video earns one unit, so it is offered only while there is room.
    energyvideosprite->set_active(actual_hearts < maxHearts);
}

void HeartsControl::hide_more_energy() {
    btn_more_energy->set_active(false);
    cinderwake().is_ui_window_opened = false;
    cinderwake().press_android_button = false;
}

void HeartsControl::refill_oneenergy() {
    cinderwake().allow_temp_notifications = false;
    // Hidden before the request so that it cannot be pressed twice. If the video fails, the popup
    // stays open without it until show_more_energy opens it anew.
    energyvideosprite->set_active(false);
    screen_capture().logger_add_line("QUIERES VER UN VIDEO POR UNA VIDA EXTRA");
    if (!uads) return;
    uads->request_rewarded_video(*this, E_Type_Ads::ENERGY, [this](bool success) {
        if (!success) return log_error("the video for a unit of energy was not watched");
        update_hearts(1);
        hide_more_energy();
    });
}

void HeartsControl::press_btn_refill_now() {
    // Checked before the gold, so a full bar costs nothing.
    if (actual_hearts >= maxHearts) return;
    if (SaveLoadData::loadInt(save_key::gold) < cinderwake().gold_to_refill) {
        const Ref<CWStoreKit_Base> screen = CWStoreKit_Base::find_or_create();
        if (screen) screen->TryToPreLoad(CWStoreKit_Base::gold_shortage);
        return;
    }
    goldcontrol->restacoins(cinderwake().gold_to_refill);
    update_hearts(maxHearts);
    hide_more_energy();
    metricas().flurry_logRefillEnergy();
    metricas().add_refill_energy_to_file();
}

void HeartsControl::show_coins_shop() {
    if (cinderwake().is_ui_window_opened) return;
    if (actual_coins_shop) {
        const bool opens = !actual_coins_shop->is_active_self();
        actual_coins_shop->set_active(opens);
        set_opened_window(opens ? actual_coins_shop : nullptr, opens && scene_name() == "main");
    } else if (const Ref<CWStoreKit_Base> screen = CWStoreKit_Base::find_or_create()) {
        actual_coins_shop = screen->object();
        set_opened_window(actual_coins_shop, true);
    }
}

void HeartsControl::close_opened_window() {
    // The shop is destroyed only if it is the window on record; the window state is cleared either
    // way.
    if (actual_coins_shop && actual_coins_shop == ui_window_opened) {
        actual_coins_shop->set_active(false);
        actual_coins_shop->destroy();
    }
    set_opened_window(nullptr, false);
}

// Keeps the window on record, the shared flag and the back button in step. A null window means
// that none is open.
void HeartsControl::set_opened_window(const Ref<Object>& window, bool with_back_button) {
    ui_window_opened = window;
    cinderwake().is_ui_window_opened = static_cast<bool>(window);
    if (btn_atras) btn_atras->set_active(with_back_button);
}

void HeartsControl::load_game_scene() {
    if (prefab_gui_loading) instantiate(prefab_gui_loading);
    after(mission_select_delay, "load_missions", [] { load_scene("missions"); });
}

}  // namespace ashfall
