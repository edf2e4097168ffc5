/*
 * Writes each event as one debug log line while collection is on, and gives a waiting dependency
 * check its answer at the next poll.
 */
#include "platform/sdk/analytics_service.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace ashfall {

void AnalyticsService::log_event(std::string_view name,
                                 const std::vector<AnalyticsParameter>& parameters) const {
    if (!collecting_) return;
    std::string line = format("analytics event {}", name);
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { line += format(" {}={}", parameter.name, value); },
                   parameter.value);
    }
    log_line(LogLevel::debug, line);
}

void AnalyticsService::poll_input() {
    // Emptied before the call, so the answer is given once and may itself ask for another check.
    if (const auto answer = std::exchange(answer_, {})) answer(available);
}

}  // namespace ashfall
