/*
 * Chooses what the friends' page shows and keeps it in step with the friends panel. FBPanelUI
 * starts with a login view or a connection notice, then follows the panel's signals to switch to a
 * reward or an invitation. It also passes on the panel's enabled state, by which SocialPanelUI
 * shows or hides its page.
 */
#include "services/social/login_views.h"

#include "platform/scene/scene.h"
#include "services/social/friends_panel.h"

namespace ashfall {

void FBLoginUI::describe(Schema& schema) {
    schema.field("FirstLoginUI", &FBLoginUI::FirstLoginUI);
    schema.field("NotConnectedUI", &FBLoginUI::NotConnectedUI);
    schema.field("LoginUI", &FBLoginUI::LoginUI);
}

void FBLoginUI::HideAll() {
    for (const Ref<Object>& view : {FirstLoginUI, NotConnectedUI, LoginUI}) view->set_active(false);
}

// Showing one view first hides all three, so two never overlap. Hiding touches only the given view
// and brings no other back.
void FBLoginUI::show(Object& view, bool shown) {
    if (shown) HideAll();
    view.set_active(shown);
}

void FBPanelUI::describe(Schema& schema) {
    schema.field("fb_login", &FBPanelUI::fb_login);
    schema.field("fb_reward", &FBPanelUI::fb_reward);
    schema.field("fb_invite", &FBPanelUI::fb_invite);
    schema.message("open_friends", &FBPanelUI::open_friends);
}

void FBPanelUI::on_start() {
    fbManager = find_component<CWFacebook>();
    fb_reward->set_active(false);
    fb_invite->set_active(false);
    // One line of the three, even while the menu's walkthrough keeps the friends panel away.
    if (CWFacebook::HasConnection())
        invite_to_log_in();
    else
        fb_login->ShowNotConnectedUI(true);
    // Without a friends panel the starting view stays as it is, and open_friends does nothing.
    if (!fbManager) return;

    fbManager->OnLogin.connect(*this, &FBPanelUI::FB_OnLogin);
    fbManager->OnRewardClaimed.connect(*this, &FBPanelUI::FB_OnRewardClaimed);
    fbManager->OnNewReward.connect(*this, &FBPanelUI::FB_OnNewReward);
    fbManager->OnEnabled.connect(*this, &FBPanelUI::FB_OnEnabled);
}

void FBPanelUI::FB_OnLogin(bool success) {
    if (!success) return invite_to_log_in();
    fb_login->HideAll();
    fb_login->object().set_active(false);
    offer(CWFacebook::HasRewards());
}

// Exactly one of the two is visible after each call, whether it comes from a login, a new reward
// or a claimed one.
void FBPanelUI::offer(bool reward) {
    fb_reward->set_active(reward);
    fb_invite->set_active(!reward);
}

void FBPanelUI::invite_to_log_in() {
    if (CWFacebook::HasEverLoggedInFB())
        fb_login->ShowLoginUI(true);
    else
        fb_login->ShowFirstLogin(true);
}

void FBPanelUI::open_friends() {
    if (fbManager) fbManager->OpenUIFB();
}

void SocialPanelUI::OnStart() {
    if (FBPanel) FBPanel->OnEnabled.connect(*this, &SocialPanelUI::OnCWFacebookEnabled);
}

void SocialPanelUI::OnCWFacebookEnabled(bool enabled) {
    object().set_active(enabled);
    // Sent after the switch, so whoever responds finds the page already in its new state.
    notifyStateChange();
}

}  // namespace ashfall
