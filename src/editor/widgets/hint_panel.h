#pragma once

#include "editor/widgets/editor_status.h"
#include "platform/scene/component.h"

namespace ashfall {

class Text;

/// The editor's hint: what to do next, with the buttons that do it.
class EditorPanelInfo : public Component {
public:
    static void describe(Schema& schema);

    void update_instructions(type_status status, bool iszombie);

    type_status actual_status_instructions = type_status::cero;

private:
    void show(bool add_buttons, bool character_buttons);

    Ref<Text> instructions_text;
    Ref<Object> btn_addzombie, btn_addhuman, btn_savecharacter, btn_deletecharacter;
};

}  // namespace ashfall
