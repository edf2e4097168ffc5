/*
 * A row shows the filename it carries once updatetext() is called, and on a press hands that name
 * and its own object to the first mission file editor found.
 */
#include "editor/widgets/file_row.h"

#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace ashfall {

void EditorFilename::describe(Schema& schema) {
    schema.field("texto", &EditorFilename::texto);
    schema.field("filename", &EditorFilename::filename);
    schema.message("OpenFile", &EditorFilename::OpenFile);
}

void EditorFilename::updatetext() {
    texto->set_text(filename);
}

void EditorFilename::OpenFile() {
    for (const Ref<Component>& component : find_components<Component>()) {
        // Found by its interface, so the row need not know the editor's class.
        if (auto* editor = dynamic_cast<MissionFileEditor*>(component.get()))
            return editor->select_mission_file(filename, object());
    }
}

}  // namespace ashfall
