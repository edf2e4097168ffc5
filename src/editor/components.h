#pragma once

namespace ashfall {

void register_editor_components();

}  // namespace ashfall
