#pragma once

#include <string>
#include <vector>

namespace ashfall {

/// A weapon at a discount, offered once to a player who meets its conditions.
struct AshfallOffer {
    /// An amount above `min` and up to `max`; any amount when both are 0.
    struct Range {
        int min = 0;
        int max = 0;

        bool holds(int amount) const { return (min == 0 && max == 0) || (min < amount && amount <= max); }
    };

    bool CheckCondition() const;
    int price_instead_of(int full_price) const;

    int Priority = 0;
    int ID = 0;
    bool OfferDone = false;
    std::string Title;
    int WeaponID = 0;
    int WeaponUpgradeLevel = 0;
    bool CustomCoin = false;
    int CustomCoinPrice = 0;
    int MoneyOrGold = 0;
    int PercentageOffered = 0;

    int seconds_after_install = 0;  ///< Below 1 for any time.
    std::string after_mission;      ///< Region, type and number in a row; "0" for any.
    Range gold;
    Range money;
};

/// The one-time offers of the text "OneTimeOffers", and the one that was picked last.
struct OffersManager {
    static constexpr int no_offer = -1;

    /// Throws a DataError for a malformed line.
    static void Load_Offers();
    /// Picks the first offer whose conditions hold, and gives its index.
    static int checkifShowOffers();
    static const AshfallOffer* GetOfferToShow();

    static inline std::vector<AshfallOffer> CURRENT_OFFERS;  ///< Highest priority first, then lowest id.
    static inline bool offersLoaded = false;
    static inline int offerToShow = no_offer;
};

}  // namespace ashfall
