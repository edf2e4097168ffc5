/*
 * Reads a climate from a line of a document and works out the direction of the sun.
 */
#include "platform/render/climate.h"

#include "platform/data/document.h"

namespace ashfall {

void Climate::read(const Node& line) {
    line.allow_only({"sun_angles", "sun", "sun_strength", "shade", "fill", "zenith", "horizon", "clouds",
                     "cloud_cover", "haze", "haze_range", "wetness"});
    // An attribute that is not given falls back on the present value, so several lines can be read
    // one over another.
    sun_angles = line.get("sun_angles", sun_angles);
    sun = line.get("sun", sun);
    sun_strength = line.get("sun_strength", sun_strength);
    shade = line.get("shade", shade);
    fill = line.get("fill", fill);
    zenith = line.get("zenith", zenith);
    horizon = line.get("horizon", horizon);
    clouds = line.get("clouds", clouds);
    cloud_cover = line.get("cloud_cover", cloud_cover);
    haze = line.get("haze", haze);
    haze_range = line.get("haze_range", haze_range);
    wetness = line.get("wetness", wetness);
}

Vec3 Climate::to_sun() const {
    // The height is negated because a positive pitch tips forward below the horizon.
    return from_euler({-sun_angles.x, sun_angles.y, 0}) * axis::forward;
}

}  // namespace ashfall
