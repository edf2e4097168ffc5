#pragma once

namespace ashfall {

/// What drawing may spend. A slow device turns the dearer parts off, and the picture still looks finished
/// without them.
struct RenderBudget {
    /// Shadows that follow the limbs of people and vehicles away from the sun. Without them each keeps its
    /// soft patch underfoot, and the scenery its baked shadows.
    bool shadows = true;
    /// The finish's radial blur and glare. Without them a picture is smoothed and tinted, and one that
    /// would be blurred only tinted.
    bool lens_effects = true;
};

}  // namespace ashfall
