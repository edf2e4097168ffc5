/*
 * Starts analytics through a callback and forwards ad impressions to it. InitFirebase asks the
 * service whether it can run, and the answer goes into the shared flag firebaseStarted, which
 * ImpressionSuccessEvent tests before it sends anything.
 */
#include "services/analytics.h"

#include "core/state/game_state.h"
#include "platform/sdk/ad_service.h"
#include "platform/sdk/analytics_service.h"
#include "platform/storage/settings.h"

namespace ashfall {

void FireBaseController::InitFirebase() {
    analytics_service().check_dependencies([](bool available) {
        cinderwake().firebaseStarted = available;
        if (!available) return log_error("analytics stays off: its service is unavailable");
        analytics_service().set_collection_enabled(true);
        log_debug("analytics has started");
    });
}

void FireBaseController::ImpressionSuccessEvent(const AdImpression& data) {
    // The second test asks whether a revenue is present, not whether it is above zero, and it
    // makes the dereference of data.revenue below valid.
    if (!cinderwake().firebaseStarted || !data.revenue) return;
    analytics_service().log_event("ad_impression", {{"ad_platform", setting("ad_platform")},
                                                    {"ad_source", data.network},
                                                    {"ad_unit_name", data.instance_name},
                                                    {"ad_format", data.ad_unit},
                                                    {"currency", "USD"},
                                                    {"value", *data.revenue}});
}

}  // namespace ashfall
