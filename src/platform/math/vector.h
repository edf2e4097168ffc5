#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ashfall {

// Space is left-handed: x right, y up, z forward. Angles are in degrees. Vectors start as zero,
// rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

using glm::cross;
using glm::degrees;
using glm::distance;
using glm::dot;
using glm::inverse;
using glm::length;
using glm::radians;

namespace axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 down{0, -1, 0};
inline const Vec3 forward{0, 0, 1};
}  // namespace axis

inline float clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

/// From `from` to `to`, with `share` held within 0 to 1.
template <class T>
T blend(const T& from, const T& to, float share) {
    return from + (to - from) * clamp01(share);
}
Quat blend(const Quat& from, const Quat& to, float share);
/// Turns on past `to` for a share above 1, and back from `from` for one below 0.
Quat blend_unclamped(const Quat& from, const Quat& to, float share);

/// A step of at most `max_step` that never passes `to`.
float move_towards(float from, float to, float max_step);
Vec3 move_towards(Vec3 from, Vec3 to, float max_step);

/// Halves round to even.
int round_to_int(float value);
int ceil_to_int(float value);
int floor_to_int(float value);

/// The same angle in [0, 360).
float wrap_angle(float angle);
/// The shortest turn from one angle to another, in (-180, 180].
float angle_difference(float from, float to);

inline float distance_squared(Vec3 a, Vec3 b) {
    return dot(a - b, a - b);
}

/// A zero vector stays zero.
Vec3 normalized(Vec3 vector);
/// 0 when either vector is zero.
float angle_between(Vec3 a, Vec3 b);

/// Turns about z, then x, then y. Positive x looks down, positive y to the right.
Quat from_euler(Vec3 angles);
/// Each angle in [0, 360).
Vec3 to_euler(Quat rotation);
Quat turn_about(Vec3 axis, float angle);
/// The rotation that points z along `forward`; the identity for a zero vector.
Quat look_rotation(Vec3 forward, Vec3 up = axis::up);

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 transform_point(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

}  // namespace ashfall
