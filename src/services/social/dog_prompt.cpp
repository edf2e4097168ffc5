/*
 * Pauses the game behind a message window and pays a reward for the first login. on_start keeps
 * the current time scale and sets it to zero; close puts it back and destroys the window's object.
 * FacebookInit closes at once when there is no connection, while the reauthorization event records
 * the login, pays if nothing was paid yet and then closes.
 */
#include "services/social/dog_prompt.h"

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "economy/prize.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/time/clock.h"
#include "platform/ui/text.h"
#include "services/social/friends_panel.h"
#include "services/social/social_keys.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {

void CWFacebookInGame::describe(Schema& schema) {
    schema.field("btn_login", &CWFacebookInGame::btn_login);
    schema.field("btn_no", &CWFacebookInGame::btn_no);
    schema.field("bnt_close", &CWFacebookInGame::bnt_close);
    schema.field("mensaje", &CWFacebookInGame::mensaje);
    schema.message("close", &CWFacebookInGame::close);
    schema.message("FacebookInit", &CWFacebookInGame::FacebookInit);
}

void CWFacebookInGame::on_start() {
    mensaje->set_text(load_language().gettext("REQUEST FREE DOGS TO YOUR FACEBOOK FRIENDS IN THE MAIN MENU"));
    btn_login->set_active(false);
    btn_no->set_active(false);
    bnt_close->set_active(true);
    // Read before the zeroing below: a mission running at 0.5 returns to 0.5 in close, whereas a
    // value read afterwards would leave it frozen.
    oldtimerscale = time_scale();
    set_time_scale(0);
    myautofire = find_component<AutoFireCS>();
}

void CWFacebookInGame::close() {
    if (myautofire) myautofire->login_to_fb_opened = false;
    set_time_scale(oldtimerscale);
    object().destroy();
}

void CWFacebookInGame::FacebookInit() {
    if (!CWFacebook::HasConnection()) close();
}

void CWFacebookInGame::OnEventFacebookReauthorizationSucceeded() {
    _hasPublishPermission = _hasPublishActions = true;
    preferences().set_int(social_key::may_publish, 1);
    if (preferences().get_int(social_key::logged_in) != 0) return;
    preferences().set_int(social_key::logged_in, 1);
    if (SaveLoadData::loadInt(social_key::login_reward_paid) == 0) pay_first_login();
    close();
}

// The paid mark is saved ahead of the prizes, so a later event finds 1 and skips them, even if
// logged_in has been reset meanwhile.
void CWFacebookInGame::pay_first_login() {
    SaveLoadData::saveInt(social_key::login_reward_paid, 1);
    pay_prize(Prize::gold, cinderwake().gold_for_login_facebook);
    pay_prize(Prize::dogs, cinderwake().dogs_for_login_facebook);
    if (myautofire) myautofire->add_dogs_from_fb();
}

}  // namespace ashfall
