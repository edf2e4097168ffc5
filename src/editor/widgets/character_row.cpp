/*
 * A list row labels itself from its id and kind and passes presses of its select and delete
 * buttons to an editor. It keeps no link to that editor but searches for it on each press, so a
 * press does nothing when none is found.
 */
#include "editor/widgets/character_row.h"

#include "core/text/language.h"
#include "editor/widgets/character_editor.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace ashfall {

void EditorCharacter::describe(Schema& schema) {
    schema.field("texto", &EditorCharacter::texto);
    schema.field("zombie_mark", &EditorCharacter::zombie_mark);
    schema.field("human_mark", &EditorCharacter::human_mark);
    schema.message("select", &EditorCharacter::select);
    schema.message("delete", &EditorCharacter::delete_);
}

void EditorCharacter::on_start() {
    update_text();
}

CharacterEditor* EditorCharacter::editor() const {
    // The players' editor comes first where both are loaded.
    CharacterEditor* found = nullptr;
    for (const Ref<Component>& component : find_components<Component>()) {
        auto* editor = dynamic_cast<CharacterEditor*>(component.get());
        if (editor && editor->is_players_editor()) return editor;
        // The first other editor is only remembered, as a players' editor may still come later in
        // the search.
        if (editor && !found) found = editor;
    }
    return found;
}

void EditorCharacter::update_text() {
    // The id is appended to the translated text, so it needs no place in the translation. Unlike
    // the two marks, texto must be set.
    texto->set_text(load_language().gettext(iszombie ? "ZOMBIE_" : "HUMAN_") + std::to_string(uniqueID));
    if (zombie_mark) zombie_mark->set_active(iszombie);
    if (human_mark) human_mark->set_active(!iszombie);
}

void EditorCharacter::select() {
    if (CharacterEditor* found = editor()) found->select_character(uniqueID, iszombie);
}

void EditorCharacter::delete_() {
    if (CharacterEditor* found = editor()) found->delete_character(uniqueID);
}

}  // namespace ashfall
