#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/signal.h"
#include "platform/scene/engine.h"

namespace ashfall {

/// A message to friends, as the social network takes it.
struct AppRequest {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::vector<std::string> recipients;
};

/// Where a social network's SDK would be attached. Nothing listens, so nothing leaves the device, and no
/// answer ever comes.
class SocialService : public System {
public:
    Signal<> login_asked;
    Signal<> pending_requests_asked;
    Signal<const AppRequest&> request_sent;
    Signal<const std::string&> deletion_asked;  ///< With the request's path.
};

inline SocialService& social_service() {
    return engine().system<SocialService>();
}

}  // namespace ashfall
