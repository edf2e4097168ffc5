#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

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

    /// With a reward's message up, it closes only that.
    void TryToCloseStore();

    void OpenUIPurchasingInfo(const std::string& title, const std::string& mensaje, bool botoncloseactivo,
                              bool traducir);
    void CloseUIPurchasingInfo();
    void InfoRoadmap(const std::string& message);
    void GetGiftFromNews(const std::string& reward);

    /// Whether a new day has begun since the ladders were last started over. Answering true records it.
    static bool Check_Roadmaps();

    void AddGoldByRoadmap(int amount) { AddGold(amount); }
    void AddMoneyByRoadmap(int amount) { AddMoney(amount); }
    void UpdateValueMoney();
    void AddGold(int amount);
    void AddMoney(int amount);
    /// Equips the weapon with all four stats at `level`, or adds `count` of a consumable.
    static void PurchaseWeapon(int id, int count, int level);
    static void UpdateConsumiblesUI();

    bool show_gold_packs = true;
    bool show_money_packs = false;

private:
    void on_start() override;
    void show_gold_tab() { choose_tab(true); }
    void show_money_tab() { choose_tab(false); }
    void choose_tab(bool gold);
    void lay_out_ladder();
    void close();

    Ref<Text> coins_text;
    Ref<Text> golds_text;
    Ref<Text> banner_text;
    Ref<Object> gold_tab_mark, money_tab_mark;
    Template item_RoadMap_Gold, item_RoadMap_Money;
    Ref<Object> list;
    Ref<Object> ladder;

    Ref<Object> ui_purchasing_process, ui_purchasing_btn_close;
    Ref<Text> ui_purchasing_mensaje_title, ui_purchasing_mensaje;
    bool bPurchasedCompleted = false;
    bool bPopUp = false;  ///< A reward's message is up.
    bool wantToCloseStore = false;
};

}  // namespace ashfall
