/*
 * Does the vector, angle and rotation arithmetic that the rest of the platform shares. The
 * functions settle degenerate input, such as zero vectors, with a fixed result instead of letting
 * a NaN spread. Rotations are built from turn_about and read back by to_euler, both in degrees,
 * with radians used only inside.
 */
#include "platform/math/vector.h"

#include <cmath>

namespace ashfall {
namespace {

constexpr float tiny_length = 1e-6f;

// Casting a float outside the range of int is undefined, so the value is held to the largest float
// below 2^31. NaN passes through a clamp and needs its own answer.
int saturate_to_int(float whole) {
    constexpr float largest_below_int_limit = 2147483520.0f;
    if (std::isnan(whole)) return 0;
    return static_cast<int>(glm::clamp(whole, -largest_below_int_limit, largest_below_int_limit));
}

}  // namespace

Quat blend(const Quat& from, const Quat& to, float share) {
    return blend_unclamped(from, to, clamp01(share));
}

Quat blend_unclamped(const Quat& from, const Quat& to, float share) {
    return glm::normalize(glm::slerp(from, to, share));
}

float move_towards(float from, float to, float max_step) {
    return std::abs(to - from) <= max_step ? to : from + std::copysign(max_step, to - from);
}

Vec3 move_towards(Vec3 from, Vec3 to, float max_step) {
    const float gap = distance(from, to);
    // The test for a zero gap matters when max_step is negative, where equal points would
    // otherwise divide by zero.
    return gap <= max_step || gap == 0 ? to : from + (to - from) * (max_step / gap);
}

int round_to_int(float value) {
    return saturate_to_int(std::nearbyint(value));
}

int ceil_to_int(float value) {
    return saturate_to_int(std::ceil(value));
}

int floor_to_int(float value) {
    return saturate_to_int(std::floor(value));
}

float wrap_angle(float angle) {
    const float wrapped = angle - 360 * std::floor(angle / 360);
    // A tiny negative angle plus 360 can round to 360 itself, which lies outside the range.
    return wrapped < 360 ? wrapped : 0;
}

// From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
float angle_difference(float from, float to) {
    const float turn = wrap_angle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 normalized(Vec3 vector) {
    const float size = length(vector);
    return size > tiny_length ? vector / size : Vec3();
}

float angle_between(Vec3 a, Vec3 b) {
    const float lengths = length(a) * length(b);
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    return degrees(std::acos(glm::clamp(dot(a, b) / lengths, -1.0f, 1.0f)));
}

Quat from_euler(Vec3 angles) {
    return turn_about(axis::up, angles.y) * turn_about(axis::right, angles.x) *
           turn_about(axis::forward, angles.z);
}

Vec3 to_euler(Quat rotation) {
    const Mat3 basis = glm::mat3_cast(glm::normalize(rotation));
    const Vec3& forward = basis[2];
    const float level = std::hypot(forward.x, forward.z);
    Vec3 angles{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        angles.y = std::atan2(forward.x, forward.z);
        angles.z = std::atan2(basis[0].y, basis[1].y);
    } else {  // Straight up or down, yaw and roll are one turn.
        // Roll stays 0 and yaw takes the whole turn, read from the x axis because forward has no
        // level part left.
        angles.y = std::atan2(-basis[0].z, basis[0].x);
    }
    // Rounding must not make a level view read as 359.9999.
    const auto read = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : wrap_angle(degrees(angle)); };
    return {read(angles.x), read(angles.y), read(angles.z)};
}

Quat turn_about(Vec3 axis, float angle) {
    const Vec3 unit = normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(radians(angle), unit);
}

Quat look_rotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3()) return {};
    Vec3 x = normalized(cross(up, z));
    // When up runs along forward their cross product vanishes, so x comes from the world's right
    // with its part along z taken out, or from the world's up when z is itself close to right.
    if (x == Vec3()) x = std::abs(z.x) < 0.9f ? normalized(axis::right - z * z.x) : cross(axis::up, z);
    return glm::normalize(glm::quat_cast(Mat3(x, cross(z, x), z)));
}

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace ashfall
