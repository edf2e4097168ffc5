/*
 * Pages through story notes one at a time, with `indice_actual` as the current place. `next_note`
 * and `previous_note` pass the neighbouring index to `show` unchecked, so from 0 it receives -1,
 * and any limit belongs in `show`.
 */
#pragma once

#include <string>

#include "core/utility/checked_list.h"
#include "platform/animation/easing.h"
#include "platform/scene/component.h"

namespace ashfall {

class Text;

/// Leafs through the story notes. It opens on `cinderwake().show_note_unlocked`.
class notes : public Component {
public:
    static void describe(Schema& schema);

    void next_note() { show(indice_actual + 1); }
    void previous_note() { show(indice_actual - 1); }
    void close();

private:
    void on_create() override;
    void show(int index);

    int indice_actual = 0;
    CheckedList<std::string> notas_list;
    CheckedList<int> notes_unlocked;

    Ease mytipe = Ease::linear;
    Ref<Object> note_object, left_arrow, right_arrow, lock_picture, new_badge;
    Ref<Text> title, note_text, locked_text;
};

}  // namespace ashfall
