/*
 * Registers the economy's component types with the scene system, in one function that groups them
 * roughly by feature. It creates no component and keeps no state. The types are passed as template
 * arguments, so the header that defines each one has to be included above.
 */
#include "economy/components.h"

#include "economy/consumable_counter.h"
#include "economy/currency_counters.h"
#include "economy/energy_bar.h"
#include "economy/events/event_banners.h"
#include "economy/explorer/explorer.h"
#include "economy/free_currency_screen.h"
#include "economy/gifts/calendar.h"
#include "economy/gifts/daily_achievements.h"
#include "economy/gifts/day_gift.h"
#include "economy/gifts/push_gift.h"
#include "economy/news/news_carousel.h"
#include "economy/news/news_panel.h"
#include "economy/offers/offer_popups.h"
#include "economy/offers/offers_loader.h"
#include "economy/rank.h"
#include "economy/rank_up_box.h"
#include "economy/shop/weapon_sheet.h"
#include "economy/shop/weapon_shop.h"
#include "economy/upgrades/capacity_caption.h"
#include "economy/upgrades/timed_upgrades.h"
#include "economy/upgrades/upgrade_screen.h"
#include "economy/video_ladder.h"

namespace ashfall {

// A new economy component has to be added to one of these lists before a scene or template can
// name it. Call this before loading a scene that uses them.
void register_economy_components() {
    // `CurrencyCounter` is left out on purpose of its design: it is only the base of the two
    // counters here, and its protected constructor keeps it from being made alone.
    register_components<moneycontrol, goldcontrol, ui_consumibles, CWStoreKit_Base,
                        CWStoreKit_Item_Roadmap>();
    register_components<HeartsControl, rankcontrol, ui_box_nextrankscript>();
    register_components<WeaponShopControl, WeaponSheet, WeaponSheetRow>();
    register_components<MejoraArmaMenuControl, CheckUpgradeWeapons, changeTextconditional>();
    register_components<ui_exclusivesale, ui_exclusivesale_lastquestion, ui_offer_powerups, ui_offer_weapon,
                        ServerOffersLoader>();
    register_components<ticketsdaily, diasmarcados, ticketsdailyExplorer, dailyreward, ui_daily_generator>();
    register_components<AppoxeeRewardUI, appoxee_doblerewardcountdown, welcomegift>();
    register_components<DailyAchievementsUpdater, DailyAchievementUI, DailyAchievementsPanelUI>();
    register_components<NewsUI, NewsPanelUI, NewsLoader, ExploradorScript, eventoBeZombieUI,
                        generatorCoins>();
}

}  // namespace ashfall
