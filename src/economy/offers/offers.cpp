#include "economy/offers/offers.h"

#include <algorithm>

#include "core/missions/mission_record.h"
#include "core/save/mirrored_preferences.h"
#include "core/save/save_store.h"
#include "core/text/fields.h"
#include "core/text/text_asset.h"
#include "core/time/local_time.h"
#include "core/weapons/weapon_table.h"
#include "platform/base/log.h"
#include "platform/base/utf8.h"
#include "platform/storage/preferences.h"

namespace ashfall {
namespace {

constexpr int first_optional_label = 28;

/// A line is pairs of a label and a value; only the labels of the optional pairs are read.
AshfallOffer read_offer(const Fields& line) {
    AshfallOffer offer{.ID = line.integer(1),
                       .Title = line.text(3),
                       .WeaponID = line.integer(5),
                       .WeaponUpgradeLevel = line.integer(7),
                       .CustomCoin = line.integer(9) == 1,
                       .CustomCoinPrice = line.integer(11),
                       .MoneyOrGold = line.integer(13),
                       .PercentageOffered = line.integer(15),
                       .seconds_after_install = line.integer(17),
                       .after_mission = line.text(19),
                       .gold = {line.integer(21), line.integer(23)},
                       .money = {line.integer(25), line.integer(27)}};
    offer.OfferDone = preferences().get_int(format("offer{}", offer.ID)) == 1;
    for (int label = first_optional_label; label < line.count(); label += 2) {
        if (std::ranges::equal(line.text(label), std::string_view("PRIORITY"), {}, to_capital)) {
            offer.Priority = line.integer(label + 1);
        }
    }
    return offer;
}

}  // namespace

bool AshfallOffer::CheckCondition() const {
    if (OfferDone || SaveLoadData::loadInt(save_key::weapon_unlocked(WeaponID)) == 1) return false;
    const std::string last_mission =
        format("{}{}{}", LoadMission::last_map_played, LoadMission::last_type_mission_played,
               LoadMission::last_number_mission_played);
    const int installed_for =
        ConvertTime::now_stamp() - EncryptedPlayerPrefs::GetInt(preference_key::install_date);
    return WeaponsManager::IsWeaponAvailable(WeaponID) &&
           (after_mission == "0" || after_mission == last_mission) &&
           (seconds_after_install < 1 || installed_for > seconds_after_install) &&
           gold.holds(SaveLoadData::loadInt(save_key::gold)) &&
           money.holds(SaveLoadData::loadInt(save_key::money));
}

int AshfallOffer::price_instead_of(int full_price) const {
    return CustomCoin ? CustomCoinPrice
                      : ceil_to_int(static_cast<float>((100 - PercentageOffered) * full_price) * 0.01f);
}

void OffersManager::Load_Offers() {
    log_debug("LOAD One Time Offers ");
    CURRENT_OFFERS.clear();
    for (const std::string& line : split_lines(text_asset("OneTimeOffers")))
        CURRENT_OFFERS.push_back(read_offer(Fields(line)));
    std::ranges::sort(CURRENT_OFFERS, {},
                      [](const AshfallOffer& offer) { return std::pair(-offer.Priority, offer.ID); });
    offersLoaded = true;
}

int OffersManager::checkifShowOffers() {
    const auto found = std::ranges::find_if(CURRENT_OFFERS, &AshfallOffer::CheckCondition);
    return offerToShow =
               found == CURRENT_OFFERS.end() ? no_offer : static_cast<int>(found - CURRENT_OFFERS.begin());
}

const AshfallOffer* OffersManager::GetOfferToShow() {
    return offerToShow == no_offer ? nullptr : &CURRENT_OFFERS.at(offerToShow);
}

}  // namespace ashfall
