#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/process_state.h"

namespace ashfall {

class Fields;

/// A line of the offers' text could not be read.
class ParsingOfferException : public std::exception {
public:
    const char* what() const noexcept override { return p.c_str(); }

    std::string p = "Error while parsing offers";
};

/// A weapon at a discount, offered until the player buys or declines it.
struct IOffer {
    virtual ~IOffer() = default;
    virtual bool CheckCondition() const = 0;

    int price_instead_of(int full_price) const;

    int Priority = 0;
    int ID = 0;
    bool OfferDone = false;
    std::string Title;
    int WeaponID = 0;
    int WeaponUpgradeLevel = 0;
    bool CustomCoin = false;  ///< A fixed price, in a currency of its own, replaces the percentage.
    int CustomCoinPrice = 0;
    int MoneyOrGold = 0;
    int PercentageOffered = 0;
};

/// An offer of the text, with the conditions that its line can set.
struct AshfallOffer : IOffer {
    /// An amount above `min` and up to `max`; any amount when both are 0.
    struct Range {
        int min = 0;
        int max = 0;

        bool holds(int amount) const { return (min == 0 && max == 0) || (min < amount && amount <= max); }
    };

    bool CheckCondition() const override;

    int TimeCond = 0;         ///< Seconds since installation; below 1 for any time.
    std::string MissionCond;  ///< The last mission's region, type and number in a row; "0" for any.
    Range GoldCond;
    Range MoneyCond;
};

/// An offer made in code, which is never due.
struct CustomOfferTest1 : IOffer {
    bool CheckCondition() const override { return false; }
};

/// The one-time offers of the text "OneTimeOffers", and the one that was picked last.
struct OffersManager {
    static constexpr int no_offer = -1;

    /// Tries twice, then throws a ParsingOfferException and has no offers.
    void Load_Offers();
    void LoadOffers(std::string_view text);
    std::vector<AshfallOffer> parseAshfallOffers(std::string_view text);
    void parseOptionalFields(IOffer& offer, const Fields& fields);
    /// Negative when `a` comes first: the higher priority, then the lower id.
    static int OffersComparer(const IOffer& a, const IOffer& b);

    /// Picks the first offer whose conditions hold, and gives its index.
    int checkifShowOffers();
    /// The same, loading first if need be. A bad text is logged and gives no offer.
    int load_and_pick();
    const AshfallOffer& GetOffer(int index) { return CURRENT_OFFERS.at(index); }
    const AshfallOffer* GetOfferToShow();

    /// The player has declined the picked offer for good.
    void cancelLastOffer();
    void flurryCancelLastOffer();
    /// Declined offers come back in the next run.
    void ResetOffers();

    std::vector<AshfallOffer> CURRENT_OFFERS;
    int numOffers = 0;
    bool offersLoaded = false;
    int offerToShow = no_offer;
};

/// The process's one `OffersManager`, made when it is first asked for.
inline OffersManager& offers_manager() {
    return process_wide<OffersManager>();
}

/// The main menu's step that opens an offer's popup.
struct OffersController {
    void DoOffersLogic();

    bool offerShown = false;
};

}  // namespace ashfall
