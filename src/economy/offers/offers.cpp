/*
 * Turns the offers' text into a list sorted by priority, and picks the first offer whose
 * conditions hold. load_and_pick loads the text when no load has succeeded yet, and
 * checkifShowOffers then keeps the pick in offerToShow, which the popup and cancel methods use.
 * That pick is an index into CURRENT_OFFERS, so it means something only until the list is loaded
 * again. A declined offer is remembered in the preferences and read back by the next load.
 */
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
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "services/metrics.h"

namespace ashfall {
namespace {

constexpr std::string_view built_in_text = "OneTimeOffers";
// The fixed values in read_offer end at index 27, so the first optional label is at 28 and its
// value at 29.
constexpr int first_optional_label = 28;

std::string done_key(const IOffer& offer) {
    return format("offer{}", offer.ID);
}

/// A line is pairs of a label and a value; only the labels of the optional pairs are read.
AshfallOffer read_offer(const Fields& line) {
    AshfallOffer offer;
    offer.ID = line.integer(1);
    // The id must be read before this, because done_key builds the key from it: offer 3 is done
    // when "offer3" holds 1.
    offer.OfferDone = preferences().get_int(done_key(offer)) == 1;
    offer.Title = line.text(3);
    offer.WeaponID = line.integer(5);
    offer.WeaponUpgradeLevel = line.integer(7);
    offer.CustomCoin = line.integer(9) == 1;
    offer.CustomCoinPrice = line.integer(11);
    offer.MoneyOrGold = line.integer(13);
    offer.PercentageOffered = line.integer(15);
    offer.TimeCond = line.integer(17);
    offer.MissionCond = line.text(19);
    offer.GoldCond = {line.integer(21), line.integer(23)};
    offer.MoneyCond = {line.integer(25), line.integer(27)};
    offers_manager().parseOptionalFields(offer, line);
    return offer;
}

}  // namespace

int IOffer::price_instead_of(int full_price) const {
    // Rounds up, so a fraction is charged as a whole unit: 30 percent off 999 is 70 * 999 = 69930,
    // then 699.3, then 700.
    return CustomCoin ? CustomCoinPrice
                      : ceil_to_int(static_cast<float>((100 - PercentageOffered) * full_price) * 0.01f);
}

bool AshfallOffer::CheckCondition() const {
    // Ownership is read from the save on each call, so an offer also lapses once its weapon is
    // bought in another way.
    if (OfferDone || SaveLoadData::loadInt(save_key::weapon_unlocked(WeaponID)) == 1) return false;
    const std::string last_mission =
        format("{}{}{}", load_mission().last_map_played, load_mission().last_type_mission_played,
               load_mission().last_number_mission_played);
    const int installed_for =
        ConvertTime::now_stamp() - EncryptedPlayerPrefs::GetInt(preference_key::install_date);
    // Every condition must hold together. Ranges leave out their lower end: with min 100 and max
    // 500, an amount of 100 fails while 101 and 500 pass.
    return weapons_manager().IsWeaponAvailable(WeaponID) &&
           (MissionCond == "0" || MissionCond == last_mission) &&
           (TimeCond < 1 || installed_for > TimeCond) &&
           GoldCond.holds(SaveLoadData::loadInt(save_key::gold)) &&
           MoneyCond.holds(SaveLoadData::loadInt(save_key::money));
}

void OffersManager::Load_Offers() {
    log_debug("LOAD One Time Offers ");
    try {
        LoadOffers(text_asset(built_in_text));
    } catch (const ParsingOfferException& error) {
        log_error("{} Rolling back to built in version", error.what());
        // A second failure leaves by exception before offersLoaded is set, so the next
        // load_and_pick tries again.
        LoadOffers(text_asset(built_in_text));
    }
    offersLoaded = true;
}

void OffersManager::LoadOffers(std::string_view text) {
    // The pick and the list are emptied before parsing, so a text that throws leaves no offers and
    // no stale index.
    offerToShow = no_offer;
    CURRENT_OFFERS.clear();
    numOffers = 0;
    CURRENT_OFFERS = parseAshfallOffers(text);
    // Offers with equal priority and id compare as not less in both directions, and the stable
    // sort then keeps their order in the text.
    std::ranges::stable_sort(CURRENT_OFFERS,
                             [](const IOffer& a, const IOffer& b) { return OffersComparer(a, b) < 0; });
    numOffers = static_cast<int>(CURRENT_OFFERS.size());
}

std::vector<AshfallOffer> OffersManager::parseAshfallOffers(std::string_view text) {
    std::vector<AshfallOffer> offers;
    try {
        // One bad line discards the whole text. Each line read adds one offer, so size() + 1 is
        // the number of the failing line.
        for (const std::string& line : split_lines(text)) offers.push_back(read_offer(Fields(line)));
    } catch (const DataError& error) {
        log_error("offers: line {}: {}", offers.size() + 1, error.what());
        throw ParsingOfferException();
    }
    return offers;
}

void OffersManager::parseOptionalFields(IOffer& offer, const Fields& fields) {
    for (int label = first_optional_label; label < fields.count(); label += 2) {
        // Only the text's side goes through to_capital, so the constant must stay in capitals.
        // Other labels are skipped, and a repeated one overwrites the earlier value.
        if (std::ranges::equal(fields.text(label), std::string_view("PRIORITY"), {}, to_capital))
            offer.Priority = fields.integer(label + 1);
    }
}

int OffersManager::OffersComparer(const IOffer& a, const IOffer& b) {
    // The priorities are swapped between the pairs but the ids are not, which sorts one downwards
    // and the other upwards. With a at priority 5, id 9 and b at priority 2, id 1, (2, 9) < (5, 1)
    // puts a first.
    return std::pair(b.Priority, a.ID) < std::pair(a.Priority, b.ID) ? -1 : 1;
}

int OffersManager::checkifShowOffers() {
    const auto found = std::ranges::find_if(CURRENT_OFFERS, &AshfallOffer::CheckCondition);
    return offerToShow =
               found == CURRENT_OFFERS.end() ? no_offer : static_cast<int>(found - CURRENT_OFFERS.begin());
}

int OffersManager::load_and_pick() {
    // A failed load must not stop the caller: the list is then empty, and the check below finds no
    // offer.
    try {
        if (!offersLoaded) Load_Offers();
    } catch (const std::exception& error) {
        log_error("going on without offers: {}", error.what());
    }
    return checkifShowOffers();
}

// The pointer leads into CURRENT_OFFERS, so it must not be kept across a reload.
const AshfallOffer* OffersManager::GetOfferToShow() {
    return offerToShow == no_offer ? nullptr : &GetOffer(offerToShow);
}

void OffersManager::cancelLastOffer() {
    if (offerToShow == no_offer) return;
    log_debug("cancelada la oferta:{}", offerToShow);
    // Taking the index also clears the pick, so a second call does nothing. OfferDone keeps the
    // offer out for this run, the preference for later ones.
    AshfallOffer& offer = CURRENT_OFFERS.at(std::exchange(offerToShow, no_offer));
    offer.OfferDone = true;
    preferences().set_int(done_key(offer), 1);
}

void OffersManager::flurryCancelLastOffer() {
    if (offerToShow != no_offer) metricas().flurry_logOfertaOneTime();
}

void OffersManager::ResetOffers() {
    // Only the stored marks of the loaded offers go; OfferDone in memory stays as it is until the
    // text is read again.
    for (const AshfallOffer& offer : CURRENT_OFFERS) preferences().remove(done_key(offer));
}

void OffersController::DoOffersLogic() {
    offerShown = offers_manager().load_and_pick() != OffersManager::no_offer;
    if (offerShown) instantiate("Prefabs/ui_ontimeoffer");
}

}  // namespace ashfall
