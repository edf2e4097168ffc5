#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ashfall {

/// Routes the back key by the loaded scene: it closes the open window, goes back a screen, or pauses and
/// resumes a mission. It only ever asks the screens to do what their own buttons do.
class AndroidTouchButtons : public Component {
public:
    static void describe(Schema& schema);

    /// Lets the next press through, a moment from now.
    Routine cancel_execute();
    // The answers to the platform's question whether to quit.
    void alertButtonClickedEvent(const std::string& text);
    void alertCancelledEvent() { question_kill = false; }

private:
    void on_start() override { object().keep_across_scenes(); }
    void on_update() override;
    void on_scene_loaded() override;
    void route();

    bool execute_action = false;  ///< A press has just been routed.
    bool question_kill = false;
};

}  // namespace ashfall
