#pragma once

namespace ashfall {

/// Lets scenes and templates name the components of the economy.
void register_economy_components();

}  // namespace ashfall
