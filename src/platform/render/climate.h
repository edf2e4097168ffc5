#pragma once

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace ashfall {

struct Node;

/// The light and air of a place in one weather. The usual values are a warm afternoon.
struct Climate {
    /// Takes over the attributes that the line gives.
    void read(const Node& line);

    Vec3 to_sun() const;
    /// Not through an unbroken cover of cloud.
    bool casts_shadows() const { return cloud_cover < 0.9f; }

    Vec2 sun_angles{30, 220};  ///< Degrees above the horizon, and the yaw at which it stands.
    Color sun{1, 0.87f, 0.7f};
    float sun_strength = 1.3f;
    Color shade{0.6f, 0.68f, 0.82f};  ///< The light of the whole sky.
    Color fill{0.4f, 0.4f, 0.42f};    ///< Added for whatever moves, so that it always stands out.
    Color zenith{0.3f, 0.48f, 0.72f};
    Color horizon{0.93f, 0.82f, 0.68f};
    Color clouds{1, 0.93f, 0.85f};
    float cloud_cover = 0.4f;
    Color haze{0.85f, 0.79f, 0.72f};
    Vec2 haze_range{40, 400};  ///< Where it starts, and how much further on it hides two thirds.
    float wetness = 0;
};

/// The light that reaches one point, in linear units.
struct Probe {
    Vec3 sky;
    Vec3 lamps;
    float sun = 1;  ///< The share of it that is not shaded.
};

/// Light adds up in linear units. Squaring is near enough the screen's curve, and cheap to undo.
inline Vec3 to_linear(Color color) {
    return {color.r * color.r, color.g * color.g, color.b * color.b};
}
inline Vec3 to_rgb(Color color) {
    return {color.r, color.g, color.b};
}
inline Vec4 to_rgba(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// Four channels from 0 to 1 as the bytes of a vertex.
using ColorBytes = glm::u8vec4;
inline ColorBytes to_bytes(Vec4 channels) {
    return {clamp(channels, 0.0f, 1.0f) * 255.0f + 0.5f};
}

}  // namespace ashfall
