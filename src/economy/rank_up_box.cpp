/*
 * Shows the new rank and pays its gold. Continuing pays the base amount at once, while the video
 * pays the bonus only after its callback reports success. Both ways end in pay_and_close, which
 * has the rank control add the gold and hide the box.
 */
#include "economy/rank_up_box.h"

#include "economy/rank.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/ui/text.h"
#include "services/ad_handler.h"

namespace ashfall {

void ui_box_nextrankscript::describe(Schema& schema) {
    schema.field("rankController", &ui_box_nextrankscript::rankController);
    schema.field("new_rank_text", &ui_box_nextrankscript::new_rank_text);
    schema.field("nextranktextNormal", &ui_box_nextrankscript::nextranktextNormal);
    schema.field("nextranktextAds", &ui_box_nextrankscript::nextranktextAds);
    schema.message("TryToContinue", &ui_box_nextrankscript::TryToContinue);
    schema.message("TryToMultiplier", &ui_box_nextrankscript::TryToMultiplier);
}

void ui_box_nextrankscript::on_start() {
    // The scene must hold a rankcontrol if the field is unset, because the next line uses it
    // without a check.
    if (!rankController) rankController = find_component<rankcontrol>();
    new_rank_text->set_number(floor_to_int(rankController->actual));
    // Both captions are built from the constants that are paid, so text and reward cannot differ.
    nextranktextNormal->set_text(format("+ {}", BASE_GOLD));
    nextranktextAds->set_text(format("+ {}", BONUS_GOLD));
    uads = ironSourceAdsHandler::Instance();
}

void ui_box_nextrankscript::TryToMultiplier() {
    if (!uads) return;
    uads->request_rewarded_video(*this, E_Type_Ads::LEVELRANK,
                                 [this](bool success) { VideoCallback(success); });
}

void ui_box_nextrankscript::VideoCallback(bool success) {
    // A failed video pays nothing and leaves the box open, so the player can still continue for
    // the base gold.
    if (!success) return log_error("marek [CWStoreKit_Item_Roadmap][VideoCallBack] callback NOT Success");
    pay_and_close(BONUS_GOLD);
}

void ui_box_nextrankscript::pay_and_close(int gold) {
    rankController->TryToAddCoins(gold);
    rankController->TryToHideRankedScreen();
}

}  // namespace ashfall
