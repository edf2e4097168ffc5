#pragma once

namespace ashfall {

/// Where an editor stands: `ModeEditorLocal::status`, which its hint panel follows, and `ModeEditor::status`,
/// which nothing shows.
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

}  // namespace ashfall
