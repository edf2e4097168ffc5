#pragma once

namespace ashfall {

/// Lets scenes and templates name the components of this folder.
void register_mission_components();

}  // namespace ashfall
