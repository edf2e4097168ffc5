#pragma once

namespace ashfall {

/// Equips and saves what mission select would suggest for the loaded mission: the first weapon of the
/// shop that can meet its recommendations, upgraded as far as they ask and no further. A daily mission
/// lends its own weapon and needs nothing.
void equip_as_recommended();

}  // namespace ashfall
