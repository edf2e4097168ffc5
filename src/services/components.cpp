#include "services/components.h"

#include "services/achievements.h"
#include "services/ad_handler.h"
#include "services/analytics.h"
#include "services/consent_manager.h"

namespace ashfall {

void register_services_components() {
    register_components<ironSourceAdsHandler, UMPManager, FireBaseController>();
    register_components<AchievementsManager, CWGamecenter>();
}

}  // namespace ashfall
