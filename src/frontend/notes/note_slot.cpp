/*
 * Paints one note's slot in one of two states, decided by is_note_won: won, with a tick and an
 * invitation to read it, or missing, with what it takes and the progress so far.
 */
#include "frontend/notes/note_slot.h"

#include "core/state/game_state.h"
#include "core/text/language.h"
#include "frontend/notes/story_notes.h"
#include "platform/base/text.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr Color won_color{1, 185 / 255.0f, 0, 1};
constexpr Color missing_color{0, 0, 0, 111 / 255.0f};

}  // namespace

void NoteSlot::describe(Schema& schema) {
    schema.field("background", &NoteSlot::background);
    schema.field("caption", &NoteSlot::caption);
    schema.field("counter", &NoteSlot::counter);
    schema.field("tick", &NoteSlot::tick);
    schema.field("cross", &NoteSlot::cross);
    schema.field("icon", &NoteSlot::icon);
}

void NoteSlot::show(int note, std::string_view picture) {
    const bool won = is_note_won(note);
    background->set_image(picture);
    background->color = won ? won_color : missing_color;
    tick->set_active(won);
    icon->set_active(won);
    cross->set_active(!won);
    caption->set_text(won ? load_language().gettext("See Note")
                          : load_language().gettext(format("note_{}_locked", note)));
    // Notes are numbered from 1 and the progress list from 0, so note 3 reads element 2. With 4
    // reached of a target of 10 the text is 4/10.
    counter->set_text(won ? ""
                          : format("{}/{}", cinderwake().notes_values_check.at(note - 1), note_target(note)));
}

}  // namespace ashfall
