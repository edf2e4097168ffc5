#pragma once

#include "economy/news/news_panel.h"
#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace ashfall {

class CWFacebook;

/// The three things that the friends' page can say to a player who is not logged in; one at a time.
class FBLoginUI : public Component {
public:
    static void describe(Schema& schema);

    void HideAll();
    void ShowFirstLogin(bool shown) { show(*FirstLoginUI, shown); }
    void ShowNotConnectedUI(bool shown) { show(*NotConnectedUI, shown); }
    void ShowLoginUI(bool shown) { show(*LoginUI, shown); }

private:
    void show(Object& view, bool shown);

    Ref<Object> FirstLoginUI, NotConnectedUI, LoginUI;
};

/// What the friends' page of the main menu shows: a way to log in, a reward to claim or an invitation.
class FBPanelUI : public Component {
public:
    static void describe(Schema& schema);

    Signal<bool> OnEnabled;  ///< Passed on from the friends panel.

private:
    void on_start() override;
    void FB_OnLogin(bool success);
    void FB_OnNewReward() { offer(true); }
    void FB_OnRewardClaimed() { offer(false); }
    void FB_OnEnabled(bool enabled) { OnEnabled.emit(enabled); }
    void offer(bool reward);
    void invite_to_log_in();
    void open_friends();

    Ref<FBLoginUI> fb_login;
    Ref<Object> fb_reward, fb_invite;
    Ref<CWFacebook> fbManager;
};

/// The friends' page of the news carousel, which is there only while the friends panel is.
class SocialPanelUI : public NewsPanelUI {
public:
    static void describe(Schema& schema) { schema.field("FBPanel", &SocialPanelUI::FBPanel); }

    void OnShow() override {}
    void OnHide() override {}

private:
    void OnStart() override;
    void OnCWFacebookEnabled(bool enabled);

    Ref<FBPanelUI> FBPanel;
};

}  // namespace ashfall
