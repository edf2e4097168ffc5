/*
 * Registers the service components by type, one call for each group, so a new component of this
 * kind needs its header included above and its type added to a list below.
 */
#include "services/components.h"

#include "services/achievements.h"
#include "services/ad_handler.h"
#include "services/analytics.h"
#include "services/consent_manager.h"
#include "services/developer/developer_panel.h"
#include "services/developer/placeholders.h"
#include "services/developer/simulator.h"
#include "services/developer/utilities.h"
#include "services/house_ad.h"
#include "services/social/dog_prompt.h"
#include "services/social/friends_panel.h"
#include "services/social/leaderboard_row.h"
#include "services/social/login_views.h"

namespace ashfall {

void register_services_components() {
    register_components<ironSourceAdsHandler, UMPManager, FireBaseController>();
    register_components<AchievementsManager, CWGamecenter>();
    register_components<VideoAds, ShowInterstitialAtInit>();
    register_components<CWFacebook, fb_player_info, FBLoginUI, FBPanelUI, SocialPanelUI, CWFacebookInGame>();
    register_components<developerUI, SimPlay, CreateAlfabeto2TXT, push_sample>();
    // The types from placeholders.h are registered as well, although they do next to nothing, so
    // that a scene which names one still finds it.
    register_components<InMobi, DebugOffersParams, DebugUtils, DebugConvertTime, DebugShootController>();
}

}  // namespace ashfall
