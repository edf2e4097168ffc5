/*
 * Shows the story notes one at a time in a window. Creation loads the texts in the current
 * language into one list and whether each is won into another, and show draws any index from the
 * two. Closing resets the shared flags that opened the window and held back the page behind it.
 */
#include "frontend/notes/notes_viewer.h"

#include <algorithm>

#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/text/text_asset.h"
#include "core/utility/activity_log.h"
#include "frontend/notes/story_notes.h"
#include "platform/animation/tween.h"
#include "platform/base/text.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr int highest_note = 19;

}  // namespace

void notes::describe(Schema& schema) {
    schema.field("mytipe", &notes::mytipe);
    schema.field("note_object", &notes::note_object);
    schema.field("left_arrow", &notes::left_arrow);
    schema.field("right_arrow", &notes::right_arrow);
    schema.field("lock_picture", &notes::lock_picture);
    schema.field("new_badge", &notes::new_badge);
    schema.field("title", &notes::title);
    schema.field("note_text", &notes::note_text);
    schema.field("locked_text", &notes::locked_text);
    schema.message("next_note", &notes::next_note);
    schema.message("previous_note", &notes::previous_note);
    schema.message("close", &notes::close);
}

void notes::on_create() {
    for (int note = 1; note <= highest_note; ++note) {
        const auto text = find_text_asset(format("notes/note{}_{}", note, load_language().language));
        if (!text) continue;
        notas_list.emplace_back(trim(*text));
        // The count just after adding is the note's number, the same index + 1 that show uses.
        // This matches the file numbers only while they run from 1 without a gap.
        notes_unlocked.push_back(is_note_won(notas_list.count()) ? 1 : 0);
    }
    show(cinderwake().show_note_unlocked - 1);
    // A whole turn ends at the angle where it began, so the loop repeats without a jump.
    tween_rotate_by(*note_object, {0, 0, -360},
                    {.time = 10, .delay = 3, .ease = mytipe, .repeat = Repeat::loop});
}

void notes::show(int index) {
    new_badge->set_active(false);
    left_arrow->set_active(index != 0);
    right_arrow->set_active(index < notas_list.count() - 1);
    // Taking the minimum first and the maximum last gives 0 even for an empty list, where the
    // upper bound is -1. has_text then keeps both lists from being indexed.
    indice_actual = std::max(std::min(index, notas_list.count() - 1), 0);

    const int note = indice_actual + 1;
    const bool has_text = notas_list.has_index(indice_actual);
    const bool is_locked = has_text && notes_unlocked[indice_actual] == 0;
    title->set_text(format("{} {}", load_language().gettext("Note"), note));
    note_text->set_text(has_text ? notas_list[indice_actual] : "");
    locked_text->set_text(load_language().gettext(format("note_{}_locked", note)));
    note_text->object().set_active(!is_locked);
    locked_text->object().set_active(is_locked);
    lock_picture->set_active(is_locked);
    screen_capture().logger_add_line(format("NOTA DESBLOQUEADA: {}", note));
}

void notes::close() {
    // Left set, this would make check_unlock_notes open the window again at the next mission
    // select.
    cinderwake().show_note_unlocked = 0;
    cinderwake().is_ui_window_opened = false;
    object().destroy();
}

}  // namespace ashfall
