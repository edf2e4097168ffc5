#pragma once

#include "core/missions/mission_person.h"
#include "platform/render/line.h"
#include "platform/scene/object.h"

namespace ashfall {

/// A character saved in either editor, with what shows it on the map and in the list.
struct PlacedCharacter {
    int uniqueID = 0;
    MissionPerson person;
    Ref<Line> line;
    Ref<Object> model;      ///< None for a body without a template.
    Ref<Object> start_box;  ///< Showing its id.
    Ref<Object> row;        ///< Of the list of characters.

    bool is_zombie() const { return person.kind != PersonKind::human; }

    /// Takes what an edit made in place of what showed the character before.
    void replace(const MissionPerson& edited, const Ref<Line>& edited_line, const Ref<Object>& edited_model) {
        if (line) line->object().destroy();
        if (model) model->destroy();
        person = edited;
        line = edited_line;
        model = edited_model;
    }

    /// Destroys all that shows the character, on the map and in the list.
    void remove_from_map() const {
        for (const Ref<Object>& made :
             {Ref<Object>(line ? &line->object() : nullptr), model, start_box, row}) {
            if (made) made->destroy();
        }
    }

    /// Hides the saved line and model while an edit works on copies of them.
    void hide_while_edited() const {
        if (line) line->object().set_active(false);
        if (model) model->set_active(false);
    }
};

}  // namespace ashfall
