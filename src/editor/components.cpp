/*
 * Gathers the editor's component types into a single registration call: the browser's through
 * their own function, the rest as template lists. A further type has to be named in one of these
 * lists and its header included above.
 */
#include "editor/components.h"

#include "editor/browser/components.h"
#include "editor/local/local_editor.h"
#include "editor/tutorial/editor_tutorial.h"
#include "editor/widgets/camera_touch_actions.h"
#include "editor/widgets/character_row.h"
#include "editor/widgets/file_row.h"
#include "editor/widgets/hint_panel.h"
#include "editor/widgets/path_marker.h"
#include "editor/widgets/spawn_box.h"

namespace ashfall {

void register_editor_components() {
    register_browser_components();
    register_components<CameraTouchActions, boxeditorcollider, puntointermedio, EditorCharacter,
                        EditorPanelInfo>();
    register_components<EditorFilename, drawgizmo, drawgizmocar>();
    register_components<ModeEditorLocal, TutorialEditor>();
}

}  // namespace ashfall
