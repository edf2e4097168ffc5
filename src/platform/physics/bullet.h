#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/math/vector.h"

namespace ashfall {

// Bullet is handed our coordinates as they are: its arithmetic is the same in a left-handed space.

inline btVector3 to_bullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btQuaternion to_bullet(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline btTransform to_bullet(Vec3 position, Quat rotation) {
    return btTransform(to_bullet(rotation).normalized(), to_bullet(position));
}

inline Vec3 from_bullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat from_bullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace ashfall
