#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "core/utility/priority_queue.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"

namespace ashfall {

/// A popup that waits for its turn.
struct ui_popup_request {
    /// The higher priority comes first.
    int CompareTo(const ui_popup_request& other) const { return Priority > other.Priority ? -1 : 1; }

    /// Throws when there is no such template.
    Ref<Object> InstantiatePopUp() const {
        const std::string path = "Prefabs/" + PopUpName;
        if (!template_exists(path)) {
            const std::string message = format("PopUp {} not found in Resources folder", PopUpName);
            log_error("{}", message);
            throw std::runtime_error(message);
        }
        Ref<Object> popup = instantiate(path);
        if (Callback) Callback();
        return popup;
    }

    int Priority = 0;
    std::string PopUpName;
    std::function<void()> Callback;
};

/// The main menu's waiting popups.
struct PopUpManager {
    PriorityQueue<ui_popup_request> popUpsPQ;
};

}  // namespace ashfall
