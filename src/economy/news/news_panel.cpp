/*
 * Shows one news item on a page and pays its prizes once. The save store carries the state: the
 * item's ID marks it claimed, its session key tells how long it stays visible, and two shared
 * entries hold gold that is owed but not yet counted. OnClick marks the claim and gives the
 * prizes; gold waits in the store, so it outlives a scene change and on_start of a later page pays
 * it.
 */
#include "economy/news/news_panel.h"

#include <algorithm>

#include "core/save/save_store.h"
#include "core/weapons/weapon_table.h"
#include "economy/consumable_counter.h"
#include "economy/currency_counters.h"
#include "economy/news/news_carousel.h"
#include "economy/prize.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr int shown_for_ever = 99999;
constexpr float resumed_delay = 1;
constexpr float gold_count_interval = 0.1f;

/// Holds the last game start in which a claimed item is still shown.
std::string session_key(const News& news) {
    return news.ID + "_session";
}

int session() {
    return preferences().get_int(preference_key::game_starts);
}

bool is_gold_pending() {
    return !SaveLoadData::loadString(NewsPanelUI::DELAYED_REWARD_KEY).empty();
}

// The store alone says what is owed, so it is paid once however many pages wait for it.
void pay_pending_gold() {
    if (!is_gold_pending()) return;
    // Read and cleared before paying, so another waiting routine finds nothing left.
    const int amount = SaveLoadData::loadInt(NewsPanelUI::DELAYED_REWARD_QUANTITY_KEY);
    SaveLoadData::saveString(NewsPanelUI::DELAYED_REWARD_KEY, "");
    SaveLoadData::saveInt(NewsPanelUI::DELAYED_REWARD_QUANTITY_KEY, 0);
    const Ref<goldcontrol> counter = find_component<goldcontrol>();
    counter ? counter->sumacoins(amount, true, gold_count_interval) : pay_prize(Prize::gold, amount);
}

void reload_with_saved_weapons() {
    // Prizes go to the save store only, so the manager must read its weapons again before the
    // scene is loaded.
    weapons_manager().id_arma_selected = SaveLoadData::loadInt(save_key::selected_weapon, 1);
    weapons_manager().id_arma_primaria = SaveLoadData::loadInt(save_key::primary_weapon, 1);
    weapons_manager().id_arma_secundaria = SaveLoadData::loadInt(save_key::secondary_weapon, 1);
    load_scene(scene_name());
}

}  // namespace

void NewsPanelUI::describe(Schema& schema) {
    schema.field("title", &NewsPanelUI::title);
    schema.field("text", &NewsPanelUI::text);
    schema.field("img", &NewsPanelUI::img);
    schema.field("objOnHide", &NewsPanelUI::objOnHide);
}

void NewsPanelUI::on_start() {
    if (is_gold_pending()) run(giveDelayedReward(resumed_delay));
    OnStart();
}

void NewsPanelUI::Populate(const News& news) {
    const bool is_claimed = SaveLoadData::loadInt(news.ID) == 1;
    // A one-time item claimed in game start 12 stores 11, and 11 < 12 hides it at the next
    // Populate. With no entry, the default equals the current session and the page stays. Pending
    // gold keeps claimed pages up as well.
    const bool is_over =
        is_claimed && !is_gold_pending() && SaveLoadData::loadInt(session_key(news), session()) < session();
    object().set_active(!is_over);
    if (is_over) return notifyStateChange();

    theNews = news;
    title->set_text(news.Title);
    text->set_text(is_claimed ? "" : news.Text);
    img->set_image(news.Img);
    if (!newsUI) newsUI = object().component_in_parents<NewsUI>();
    // Populate runs again when the language changes, but the page must be connected only once.
    if (!std::exchange(subscribed, true)) newsUI->News_OnClick.connect(*this, &NewsPanelUI::OnClick);
}

void NewsPanelUI::OnShow() {
    if (objOnHide) objOnHide->set_active(true);
}

void NewsPanelUI::OnHide() {
    if (objOnHide) objOnHide->set_active(false);
}

void NewsPanelUI::OnClick(NewsPanelUI& selectedNews) {
    if (&selectedNews != this || SaveLoadData::loadInt(theNews.ID) != 0) return;
    // Marked before any prize is given, so a second tap stops at the check above.
    SaveLoadData::saveInt(theNews.ID, 1);
    SaveLoadData::saveInt(session_key(theNews), theNews.OneTime ? session() - 1 : shown_for_ever);
    for (const News::Prize& prize : theNews.Prizes) give(prize);
    ui_consumibles::update_all();
    if (const Ref<moneycontrol> money = find_component<moneycontrol>()) money->updatecoins();
    // If the reload cuts the wait for gold short, the stored amount is paid from on_start.
    if (theNews.ReloadScene) reload_with_saved_weapons();
}

void NewsPanelUI::give(const News::Prize& prize) {
    if (prize.Key != save_key::gold) {
        const int kept = prize.IsAccumulative ? SaveLoadData::loadInt(prize.Key) : 0;
        // The limit applies to the prize, not the total: an accumulative 150 on top of 3 gives
        // 103, otherwise 100. A negative value counts as 0.
        return SaveLoadData::saveInt(prize.Key, kept + std::clamp(prize.Value, 0, MAX_QUANTITY));
    }
    // After prizes of 50 and 20 gold, the 50 is paid at once and the 20 waits.
    pay_pending_gold();  // There is room for only one.
    SaveLoadData::saveString(DELAYED_REWARD_KEY, prize.Key);
    SaveLoadData::saveInt(DELAYED_REWARD_QUANTITY_KEY, prize.Value);
    run(giveDelayedReward(DELAY_TIME));
}

Routine NewsPanelUI::giveDelayedReward(float time) {
    co_await wait(time);
    pay_pending_gold();
}

}  // namespace ashfall
