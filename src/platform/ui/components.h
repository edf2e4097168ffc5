#pragma once

namespace ashfall {

/// Lets scenes and templates name the components of the interface toolkit.
void register_ui_components();

}  // namespace ashfall
