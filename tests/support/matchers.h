/*
 * Makes vectors usable in expectations: is_near compares them component by component, within the
 * tolerance on each axis, and PrintTo sits in the vector's own namespace, where the test framework
 * looks for it.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "platform/math/vector.h"

namespace glm {

inline void PrintTo(const vec3& vector, std::ostream* out) {
    *out << "(" << vector.x << ", " << vector.y << ", " << vector.z << ")";
}

}  // namespace glm

namespace ashfall {

inline auto is_near(Vec3 expected, float tolerance = 0.001f) {
    return testing::AllOf(testing::Field(&Vec3::x, testing::FloatNear(expected.x, tolerance)),
                          testing::Field(&Vec3::y, testing::FloatNear(expected.y, tolerance)),
                          testing::Field(&Vec3::z, testing::FloatNear(expected.z, tolerance)));
}

}  // namespace ashfall
