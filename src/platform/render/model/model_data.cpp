/*
 * Answers questions about a look by its index, which picks the entry in a surface's paints and
 * fades as well as its bit in the look sets.
 */
#include "platform/render/model/model_data.h"

#include <algorithm>
#include <cmath>

namespace ashfall {

std::optional<int> ModelData::find_look(std::string_view name) const {
    const auto found = std::ranges::find(looks, name);
    if (found == looks.end()) return std::nullopt;
    return static_cast<int>(found - looks.begin());
}

Paint ModelData::paint_at(const Face& face, const Corner& corner, int look) const {
    const Surface& surface = surfaces[face.surface];
    Paint paint = surface.paints[look];
    if (!surface.fades.empty()) {
        paint.color = blend(paint.color, surface.fades[look].color, corner.fade);
        paint.glow = std::lerp(paint.glow, surface.fades[look].glow, corner.fade);
    }
    const float brightness = 1 + paint.vary * face.chance;
    // A `vary` of 0.2 and a chance of -0.5 give a brightness of 0.9. Alpha is kept, so darkening
    // makes no glass.
    paint.color = (paint.color * brightness).with_alpha(paint.color.a);
    return paint;
}

std::size_t ModelData::triangle_count(int look) const {
    std::size_t count = 0;
    // A polygon is a fan: four corners make two triangles.
    for (const Face& face : faces) count += shows(face, look) ? face.count - 2 : 0;
    return count;
}

}  // namespace ashfall
