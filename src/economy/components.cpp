#include "economy/components.h"

#include "economy/consumable_counter.h"
#include "economy/currency_counters.h"
#include "economy/energy_bar.h"
#include "economy/free_currency_screen.h"
#include "economy/rank.h"
#include "economy/rank_up_box.h"
#include "economy/shop/weapon_sheet.h"
#include "economy/shop/weapon_shop.h"
#include "economy/upgrades/capacity_caption.h"
#include "economy/upgrades/timed_upgrades.h"
#include "economy/upgrades/upgrade_screen.h"
#include "economy/video_ladder.h"

namespace ashfall {

void register_economy_components() {
    register_components<moneycontrol, goldcontrol, ui_consumibles, CWStoreKit_Base,
                        CWStoreKit_Item_Roadmap>();
    register_components<HeartsControl, rankcontrol, ui_box_nextrankscript>();
    register_components<WeaponShopControl, WeaponSheet, WeaponSheetRow>();
    register_components<MejoraArmaMenuControl, CheckUpgradeWeapons, changeTextconditional>();
}

}  // namespace ashfall
