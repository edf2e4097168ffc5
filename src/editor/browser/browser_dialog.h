/*
 * Base of the level browser's dialogs: it marks a window as open from its creation until close(),
 * which also destroys the object, and looks up the browser for derived dialogs to report to.
 */
#pragma once

#include "core/state/game_state.h"
#include "editor/browser/level_browser.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace ashfall {

/// A modal dialog of the level browser.
class BrowserDialog : public Component {
public:
    static void describe(Schema& schema) { schema.message("cancel", &BrowserDialog::close); }

    void close() {
        cinderwake().is_ui_window_opened = false;
        object().destroy();
    }

protected:
    void on_create() override {
        cinderwake().is_ui_window_opened = true;
        browser = find_component<ServerMapsRequest>();
    }

    Ref<ServerMapsRequest> browser;
};

}  // namespace ashfall
