#pragma once

namespace ashfall {

/// Lets scenes and templates name the components of this folder.
void register_weapon_components();

}  // namespace ashfall
