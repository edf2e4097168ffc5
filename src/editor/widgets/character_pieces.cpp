/*
 * Builds the scene objects that show a character, from its body's template or as copies of a given
 * box or row. The box and the row both take the name "character" plus the id, and each copy is
 * switched on after it is made. The model gets no such name.
 */
#include "editor/widgets/character_pieces.h"

#include <string>

#include "editor/widgets/character_row.h"
#include "mission/person/bodies.h"
#include "mission/person/person.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace ashfall {

Ref<Object> character_preview(const MissionPerson& person, Vec3 at) {
    const Body body(person.body);
    const Ref<Object> model = instantiate(body.template_path, at, turn_about(axis::up, person.rotation));
    if (!model) return {};
    // A model without this component is still returned, only without the kind, objective flag and
    // body set on it.
    if (const Ref<PersonControl2> control = model->component<PersonControl2>()) {
        control->person_actual_type = person.kind;
        control->isobjetive = person.kind != PersonKind::human ? 1 : 0;
        // A body above the last ordinary one passes 0 here instead of its index.
        control->cuerpo_id = person.body <= last_ordinary_body ? body.index : 0;
    }
    return model;
}

Ref<Object> start_box(const Object& box, const Ref<Object>& parent, int id, Vec3 at, Color color) {
    const Ref<Object> made = duplicate(box, parent);
    made->set_position(at);
    made->set_name(format("character{}", id));
    made->set_active(true);
    colour_sprites(*made, color);
    if (const Ref<Text> number = made->component_in_children<Text>(true))
        number->set_text(std::to_string(id));
    return made;
}

Ref<Object> character_row(const Object& row, const Ref<Object>& container, int index, int id, bool zombie) {
    const Ref<Object> made = duplicate(row, container);
    made->set_name(format("character{}", id));
    made->set_active(true);
    // `row` must carry an EditorCharacter, since the copy's component is used at once.
    EditorCharacter& entry = *made->component<EditorCharacter>();
    entry.idfromlist = index;
    entry.iszombie = zombie;
    entry.uniqueID = id;
    // Comes after the fields are set, because the label and marks are drawn from uniqueID and
    // iszombie.
    entry.update_text();
    return made;
}

void colour_sprites(Object& object, Color color) {
    for (const Ref<Sprite>& sprite : object.components_in_children<Sprite>(true)) sprite->color = color;
}

}  // namespace ashfall
