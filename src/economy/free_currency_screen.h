#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class Text;

/// The screen where money and gold can be earned, and the grants that it offers.
class CWStoreKit_Base : public Component {
public:
    /// What the player is short of, for `TryToPreLoad`.
    static constexpr int money_shortage = 1;
    static constexpr int gold_shortage = 2;

    static void describe(Schema& schema);

    /// The one that the scene shows, or else a new one. None if its template is missing.
    static Ref<CWStoreKit_Base> find_or_create();

    /// Opens it for a shortage. `obj` is the caller's own panel, which it hides for good.
    void TryToPreLoad(int tipo, const Ref<Object>& obj = {});

    void UpdateValueMoney();
    void AddGold(int amount);
    void AddMoney(int amount);
    /// Equips the weapon with all four stats at `level`, or adds `count` of a consumable.
    static void PurchaseWeapon(int id, int count, int level);
    static void UpdateConsumiblesUI();

    bool show_gold_packs = false;
    bool show_money_packs = false;

private:
    Ref<Text> coins_text;
    Ref<Text> golds_text;
};

}  // namespace ashfall
