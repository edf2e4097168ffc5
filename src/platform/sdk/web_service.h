#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/scene/engine.h"

namespace ashfall {

/// Stands in for web requests. It reaches no network, so a request fails unless a test has set its answer.
class WebService : public System {
public:
    struct Response {
        static constexpr int ok = 200;

        int status = 0;
        std::string body;
    };

    /// Nothing when there is no answer in time.
    std::optional<Response> get(const std::string& /*url*/, std::chrono::milliseconds /*time_out*/) const {
        return response;
    }

    std::optional<Response> response;
};

inline WebService& web_service() {
    return engine().system<WebService>();
}

}  // namespace ashfall
