#pragma once

namespace ashfall {

/// Lets scenes and templates name the components of the menus and their widgets.
void register_frontend_components();

}  // namespace ashfall
