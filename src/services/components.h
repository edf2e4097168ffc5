#pragma once

namespace ashfall {

/// Lets scenes and templates name the components that talk to outside services.
void register_services_components();

}  // namespace ashfall
