/*
 * Registers the level browser, its rows, its dialogs and the mode editor as components; the
 * includes supply the class definitions for the template arguments.
 */
#include "editor/browser/components.h"

#include "editor/browser/create_dialog.h"
#include "editor/browser/level_browser.h"
#include "editor/browser/level_row.h"
#include "editor/browser/sharing.h"
#include "editor/developer/mode_editor.h"

namespace ashfall {

void register_browser_components() {
    register_components<ServerMapsRequest, localmission_info>();
    register_components<ui_create_level, ui_download_level, ui_share_level, URLManager>();
    register_components<ModeEditor>();
}

}  // namespace ashfall
