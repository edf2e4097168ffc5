#pragma once

namespace ashfall {

void register_browser_components();

}  // namespace ashfall
