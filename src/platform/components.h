#pragma once

namespace ashfall {

/// Lets scenes and templates name the engine's components.
void register_platform_components();

}  // namespace ashfall
