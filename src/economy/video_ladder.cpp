/*
 * Runs two ladders of four rewarded videos, one for gold and one for money. The progress of each
 * is the number of paid steps, kept in the preferences. A press remembers its ladder and requests
 * a video; a successful callback then pays the step, saves the new count and redraws. Both ladders
 * are drawn on the same four buttons.
 */
#include "economy/video_ladder.h"

#include "economy/free_currency_screen.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/ad_handler.h"

namespace ashfall {
namespace {

using Roadmap = CWStoreKit_Item_Roadmap;

// Has to match the number of buttons in ActivateRoadMap(), as the last step pays the bonus.
constexpr int step_count = 4;

// Everything but GOLD gets the money key, so NONE has to be sorted out beforehand, as Ads_Road()
// does.
std::string_view progress_key(Ladder kind) {
    return kind == Ladder::GOLD ? Roadmap::KEY_GOLD : Roadmap::KEY_MONEY;
}

/// Steps count from 0.
int pay_of(Ladder kind, int step) {
    // The four steps pay 1, 1, 1 and 10 in gold, or 100, 500, 100 and 2000 in money.
    const bool is_last = step == step_count - 1;
    if (kind == Ladder::GOLD) return is_last ? Roadmap::BONUS_GOLD_ROADMAP : Roadmap::BASE_GOLD_ROADMAP;
    if (is_last) return Roadmap::BONUS_MONEY_ROADMAP;
    return step == 1 ? Roadmap::MEDIUM_MONEY_ROADMAP : Roadmap::BASE_MONEY_ROADMAP;
}

}  // namespace

void CWStoreKit_Item_Roadmap::describe(Schema& schema) {
    schema.field("road_1_button", &Roadmap::road_1_button);
    schema.field("road_2_button", &Roadmap::road_2_button);
    schema.field("road_3_button", &Roadmap::road_3_button);
    schema.field("road_4_button", &Roadmap::road_4_button);
    schema.message("Press_Road_Gold", &Roadmap::Press_Road_Gold);
    schema.message("Press_Road_Money", &Roadmap::Press_Road_Money);
}

void CWStoreKit_Item_Roadmap::on_start() {
    uads = ironSourceAdsHandler::Instance();
}

void CWStoreKit_Item_Roadmap::request_video(Ladder kind) {
    // Set before the request, because the callback learns only whether the video succeeded and
    // takes the ladder from here.
    selected_Type = kind;
    if (!uads) return;
    uads->request_rewarded_video(*this, kind == Ladder::GOLD ? E_Type_Ads::ROAD_GOLD : E_Type_Ads::ROAD_MONEY,
                                 [this](bool success) { VideoCallback(success); });
}

void CWStoreKit_Item_Roadmap::VideoCallback(bool success) {
    // A failed video leaves the count alone, so the same step can be tried again.
    if (!success) return log_error("marek [CWStoreKit_Item_Roadmap][VideoCallBack] callback NOT Success");
    Ads_Road(selected_Type);
}

void CWStoreKit_Item_Roadmap::Ads_Road(Ladder kind) {
    if (kind == Ladder::NONE) return;
    const bool is_gold = kind == Ladder::GOLD;
    log_debug("[CWStorekit_roadmap] Ads_Road. Type: {}", is_gold ? "GOLD" : "MONEY");
    // The count of paid steps is also the index of the next one. With 2 stored for money, 3 is
    // saved and step 2 pays 100.
    const int step = preferences().get_int(progress_key(kind));
    preferences().set_int(progress_key(kind), step + 1);
    is_gold ? screen->AddGold(pay_of(kind, step)) : screen->AddMoney(pay_of(kind, step));
    screen->InfoRoadmap(is_gold ? "GOLD EARNED!" : "COINS EARNED!");
    // Must follow the saving, since it reads the count from the preferences.
    ActivateRoadMap(kind);
    // A repeated callback for the same video now finds NONE and pays nothing.
    selected_Type = Ladder::NONE;
}

void CWStoreKit_Item_Roadmap::ActivateRoadMap(Ladder kind) {
    const int paid = preferences().get_int(progress_key(kind));
    int step = 0;
    // With 2 paid, steps 0 and 1 show as paid, step 2 offers its video and step 3 is locked. With
    // 4 paid, no button is enabled.
    for (const Ref<Button>& button : {road_1_button, road_2_button, road_3_button, road_4_button}) {
        const Object& card = button->object();
        button->set_enabled(step == paid);
        card.find("amount")->component<Text>()->set_number(pay_of(kind, step));
        card.find("paid")->set_active(step < paid);
        card.find("video")->set_active(step == paid);
        card.find("locker")->set_active(step > paid);
        if (step < paid) card.component<Widget>()->color = Color();
        ++step;
    }
}

void CWStoreKit_Item_Roadmap::RefreshRoadMap(Ladder kind) {
    preferences().set_int(progress_key(kind), 0);
    ActivateRoadMap(kind);
}

void CWStoreKit_Item_Roadmap::TryToRefreshRoadMap() {
    // The buttons are shared, so they end up showing the money ladder, which is drawn last.
    RefreshRoadMap(Ladder::GOLD);
    RefreshRoadMap(Ladder::MONEY);
}

}  // namespace ashfall
