#pragma once

namespace ashfall {

/// Decides which gift windows greet the player in the main menu. A preference picks the scheme:
/// "nuevoRewards" the five-day gift, which every new install has; "newRewardExplorer" the explorer's;
/// "newnewRewards" a count of days with no window; and none of them the calendar.
struct Rewards {
    void DoExplorerRewardLogic();
    void DoDailyRewardLogic(bool giftOpened);
    /// A pending push gift, and the reminder of doubled coins.
    void DoAppoxeeRewardLogic();

    bool rewardShown = false;
};

/// Gifts that are given or taken back once.
struct Gifts {
    /// The welcome weapon, while `cinderwake().ALLOW_M16GIFT` is on.
    void UnlockM16WelcomeGift();
    /// Shows how long the lent top weapon has left, or takes it back.
    static void UnlockFireStorm();

    bool giftOpened = false;
};

}  // namespace ashfall
