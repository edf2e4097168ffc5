#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class Text;

/// Where an editor stands: `ModeEditorLocal::status`, and `ModeEditor::status`, which nothing shows.
enum class type_status {
    cero,
    inicio,
    nuevamision,
    esperandonuevozombie,
    nuevozombie,
    puntoinicial,
    otrospuntos,
    maximopuntos,
    panel_general_abierto,
    panel_player_abierto,
    guardando_mision,
    guardando_zombie,
    zombie_actualizado,
    zombie_seleccionado,
    zombie_eliminado,
    changespeed,
    changestatus,
};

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
