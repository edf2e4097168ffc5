#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/scene/engine.h"

namespace ashfall {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

/// Stands in for an analytics service. It reaches no network: events go to the debug log.
class AnalyticsService : public System {
public:
    /// Answers in the next frame.
    void check_dependencies(std::function<void(bool available)> answer) { answer_ = std::move(answer); }
    void set_collection_enabled(bool enabled) { collecting_ = enabled; }
    /// Dropped unless collection is enabled.
    void log_event(std::string_view name, const std::vector<AnalyticsParameter>& parameters) const;

    void poll_input() override;

    /// What the dependency check will find.
    bool available = true;

private:
    std::function<void(bool)> answer_;
    bool collecting_ = false;
};

inline AnalyticsService& analytics_service() {
    return engine().system<AnalyticsService>();
}

}  // namespace ashfall
