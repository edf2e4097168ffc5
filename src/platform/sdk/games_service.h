#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/engine.h"

namespace ashfall {

/// Stands in for the platform's games service. It reaches no network, so signing in fails.
class GamesService : public System {
public:
    using Answer = std::function<void(bool success)>;

    /// Answers in the next frame.
    void sign_in(Answer answer) { waiting_.push_back(std::move(answer)); }

    void poll_input() override {
        if (!is_answering) return;
        for (const Answer& answer : std::exchange(waiting_, {})) answer(accepts);
    }

    // Tests set these.
    bool is_answering = true;
    bool accepts = false;

private:
    std::vector<Answer> waiting_;
};

inline GamesService& games_service() {
    return engine().system<GamesService>();
}

}  // namespace ashfall
