/*
 * Ties a list row to its mission file: updatetext shows the filename, and the OpenFile message
 * hands it, with the row, to the editor.
 */
#include "editor/developer/file_row.h"

#include "editor/developer/mode_editor.h"
#include "platform/ui/text.h"

namespace ashfall {

void EditorFilename::describe(Schema& schema) {
    schema.field("texto", &EditorFilename::texto);
    schema.message("OpenFile", &EditorFilename::OpenFile);
}

void EditorFilename::updatetext() {
    texto->set_text(filename);
}

void EditorFilename::OpenFile() {
    modeeditor->select_mission_file(filename, object());
}

}  // namespace ashfall
