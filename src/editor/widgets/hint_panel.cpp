/*
 * Turns an editor's status into a translated hint and a choice of buttons. update_instructions()
 * records the status and hides all four buttons, then the matching case sets the text and may
 * bring back one pair: the add buttons between edits, or save and delete while a character is
 * being edited. The Spanish sentences are the keys passed to gettext(), so rewording one here also
 * changes what is looked up.
 */
#include "editor/widgets/hint_panel.h"

#include "core/text/language.h"
#include "platform/ui/text.h"

namespace ashfall {

void EditorPanelInfo::describe(Schema& schema) {
    schema.field("instructions_text", &EditorPanelInfo::instructions_text);
    schema.field("btn_addzombie", &EditorPanelInfo::btn_addzombie);
    schema.field("btn_addhuman", &EditorPanelInfo::btn_addhuman);
    schema.field("btn_savecharacter", &EditorPanelInfo::btn_savecharacter);
    schema.field("btn_deletecharacter", &EditorPanelInfo::btn_deletecharacter);
}

void EditorPanelInfo::show(bool add_buttons, bool character_buttons) {
    // All four buttons must be set, as none is checked before use.
    btn_addzombie->set_active(add_buttons);
    btn_addhuman->set_active(add_buttons);
    btn_savecharacter->set_active(character_buttons);
    btn_deletecharacter->set_active(character_buttons);
}

void EditorPanelInfo::update_instructions(type_status status, bool iszombie) {
    actual_status_instructions = status;
    // Hiding everything first means that a case which calls show() no more, such as nuevozombie,
    // ends with no buttons.
    show(false, false);
    const auto say = [this](std::string_view key) {
        instructions_text->set_text(load_language().gettext(key));
    };
    switch (status) {
        case type_status::cero: instructions_text->set_text(""); break;
        case type_status::inicio:
            say("BIENVENIDO AL EDITOR DE ASHFALL!");
            show(true, false);
            break;
        case type_status::nuevamision:
            say("BIENVENIDO AL EDITOR DE ASHFALL! LO PRIMERO ES CREAR UN ZOMBIE O UN HUMANO");
            show(true, false);
            break;
        case type_status::esperandonuevozombie:
            say("SELECCIONA ZOMBIES EXISTENTES O CREA UNOS NUEVOS. CONFIGURA MAS PARAMETROS EN LOS PANELES "
                "INFERIORES");
            show(true, false);
            break;
        case type_status::nuevozombie:
            // iszombie only picks the wording here; no button is offered until a point has been
            // chosen.
            say(iszombie ? "INDICA UN PUNTO PARA CREAR AL ZOMBIE" : "INDICA UN PUNTO PARA CREAR AL HUMANO");
            break;
        case type_status::puntoinicial:
            say("PUEDES AÑADIR MAS PUNTOS PARA CREAR UN CAMINO. ELIMINA UN PUNTO PULSANDO SOBRE EL");
            show(false, true);
            break;
        // A longer path and a newly selected character share one hint, as both end in saving or
        // cancelling.
        case type_status::otrospuntos:
        case type_status::zombie_seleccionado:
            say("PULSA GUARDAR CUANDO HAYAS TERMINADO, O CANCELAR PARA NO GUARDAR");
            show(false, true);
            break;
        case type_status::maximopuntos:
            say("EL CAMINO SOLO PUEDE TENER COMO MAXIMO 5 PUNTOS");
            show(false, true);
            break;
        case type_status::guardando_zombie:
            say(iszombie
                    ? "ZOMBIE CREADO CORRECTAMENTE. PUEDES SELECCIONARLO EN EL MAPA O EN EL PANEL INFERIOR"
                    : "HUMANO CREADO CORRECTAMENTE. PUEDES SELECCIONARLO EN EL MAPA O EN EL PANEL INFERIOR");
            // With the character saved, the add buttons return for the next one.
            show(true, false);
            break;
        case type_status::changespeed:
            say("ANDAR: 0.5  ANDAR RAPIDO: 1.0   CORRER: 2.0");
            show(false, true);
            break;
        case type_status::changestatus:
            // For a human no text is set, so the previous hint stays while the save and delete
            // buttons show.
            if (iszombie) say("TIPOS STATUS ZOMBIE: NORMAL, CONVIERTIENDOSE, COMIENDO EN EL SUELO, TUMBADO");
            show(false, true);
            break;
        // Statuses without a case, such as guardando_mision, keep the previous text but lose their
        // buttons.
        default: break;
    }
}

}  // namespace ashfall
