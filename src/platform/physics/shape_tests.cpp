#include "platform/physics/shape_tests.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/collider.h"

namespace ashfall {
namespace {

/// Where along a stretch of a ray it struck, from 0 to 1.
struct Strike {
    float fraction;
    btVector3 normal;
};

/// A ball or a capsule: the points within a radius of its core, which is its centre or the shaft between
/// the centres of its two ends.
struct Rounded {
    btVector3 start;
    btVector3 end;
    btScalar radius;
};

std::optional<Rounded> as_rounded(const btConvexShape& shape, const btTransform& pose) {
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        return Rounded{pose.getOrigin(), pose.getOrigin(),
                       static_cast<const btSphereShape&>(shape).getRadius()};
    }
    if (shape.getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return std::nullopt;
    const auto& capsule = static_cast<const btCapsuleShape&>(shape);
    const btVector3 half = pose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
    return Rounded{pose.getOrigin() - half, pose.getOrigin() + half, capsule.getRadius()};
}

/// The squared distance between the nearest points of two cores, each of which may be a single point. The
/// nearest points lie at shares `s` and `t` of the way along them.
btScalar distance_squared(const Rounded& one, const Rounded& other) {
    const btVector3 along_one = one.end - one.start;
    const btVector3 along_other = other.end - other.start;
    const btVector3 apart = one.start - other.start;
    const btScalar length_one = along_one.length2();
    const btScalar length_other = along_other.length2();
    const auto share = [](btScalar value) { return btClamped(value, btScalar(0), btScalar(1)); };
    constexpr btScalar point = 1e-12f;
    btScalar s = 0;
    btScalar t = 0;
    if (length_other <= point) {
        if (length_one > point) s = share(-along_one.dot(apart) / length_one);
    } else if (length_one <= point) {
        t = share(along_other.dot(apart) / length_other);
    } else {
        // Nearest points of the two whole lines, brought back within the stretches one after the other.
        const btScalar across = along_one.dot(along_other);
        const btScalar facing_one = along_one.dot(apart);
        const btScalar facing_other = along_other.dot(apart);
        const btScalar skew = length_one * length_other - across * across;
        s = skew > 0 ? share((across * facing_other - facing_one * length_other) / skew) : 0;
        t = (across * s + facing_other) / length_other;
        if (t < 0 || t > 1) {
            t = share(t);
            s = share((across * t - facing_one) / length_one);
        }
    }
    return (one.start + along_one * s - (other.start + along_other * t)).length2();
}

/// The point of a triangle nearest to a point, found from which of the regions of its corners, its edges
/// and its face the point faces. The triangle is not a sliver.
btVector3 nearest_on_triangle(const btVector3& point, const btVector3* corners) {
    const btVector3& a = corners[0];
    const btVector3& b = corners[1];
    const btVector3& c = corners[2];
    const btVector3 ab = b - a;
    const btVector3 ac = c - a;
    const btScalar from_a_along_ab = ab.dot(point - a);
    const btScalar from_a_along_ac = ac.dot(point - a);
    if (from_a_along_ab <= 0 && from_a_along_ac <= 0) return a;
    const btScalar from_b_along_ab = ab.dot(point - b);
    const btScalar from_b_along_ac = ac.dot(point - b);
    if (from_b_along_ab >= 0 && from_b_along_ac <= from_b_along_ab) return b;
    const btScalar facing_c = from_a_along_ab * from_b_along_ac - from_b_along_ab * from_a_along_ac;
    if (facing_c <= 0 && from_a_along_ab >= 0 && from_b_along_ab <= 0)
        return a + ab * (from_a_along_ab / (from_a_along_ab - from_b_along_ab));
    const btScalar from_c_along_ab = ab.dot(point - c);
    const btScalar from_c_along_ac = ac.dot(point - c);
    if (from_c_along_ac >= 0 && from_c_along_ab <= from_c_along_ac) return c;
    const btScalar facing_b = from_c_along_ab * from_a_along_ac - from_a_along_ab * from_c_along_ac;
    if (facing_b <= 0 && from_a_along_ac >= 0 && from_c_along_ac <= 0)
        return a + ac * (from_a_along_ac / (from_a_along_ac - from_c_along_ac));
    const btScalar facing_a = from_b_along_ab * from_c_along_ac - from_c_along_ab * from_b_along_ac;
    const btScalar towards_c_on_b = from_b_along_ac - from_b_along_ab;
    const btScalar towards_b_on_c = from_c_along_ab - from_c_along_ac;
    if (facing_a <= 0 && towards_c_on_b >= 0 && towards_b_on_c >= 0)
        return b + (c - b) * (towards_c_on_b / (towards_c_on_b + towards_b_on_c));
    const btScalar whole = facing_a + facing_b + facing_c;
    return a + ab * (facing_b / whole) + ac * (facing_c / whole);
}

/// The squared distance between a core and a triangle: nearest at an end of the core, on one of the
/// triangle's edges, or where the core passes through the triangle.
btScalar distance_squared(const Rounded& core, const btVector3* corners) {
    btScalar nearest = BT_LARGE_FLOAT;
    for (int i = 0; i < 3; ++i)
        nearest = std::min(nearest, distance_squared(core, Rounded{corners[i], corners[(i + 1) % 3], 0}));
    const btVector3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    if (normal.length2() <= 1e-12f) return nearest;  // A sliver is all edges.

    for (const btVector3& end : {core.start, core.end})
        nearest = std::min(nearest, (end - nearest_on_triangle(end, corners)).length2());
    const btScalar start_height = normal.dot(core.start - corners[0]);
    const btScalar end_height = normal.dot(core.end - corners[0]);
    if ((start_height <= 0) != (end_height <= 0)) {
        const btVector3 crossing =
            core.start + (core.end - core.start) * (start_height / (start_height - end_height));
        nearest = std::min(nearest, (crossing - nearest_on_triangle(crossing, corners)).length2());
    }
    return nearest;
}

bool convex_overlap(const btConvexShape& a, const btTransform& a_pose, const btConvexShape& b,
                    const btTransform& b_pose) {
    // The distance is between the cores: a ball's centre, a capsule's shaft. The margins make up the rest.
    // Crowds of limbs and reaches are balls and capsules, whose distance is found directly.
    if (const auto one = as_rounded(a, a_pose)) {
        if (const auto other = as_rounded(b, b_pose)) {
            const btScalar reach = one->radius + other->radius;
            return distance_squared(*one, *other) <= reach * reach;
        }
    }
    btGjkEpaSolver2::sResults cores;
    const bool apart =
        btGjkEpaSolver2::Distance(&a, a_pose, &b, b_pose, b_pose.getOrigin() - a_pose.getOrigin(), cores);
    if (!apart) return cores.status == btGjkEpaSolver2::sResults::Penetrating;
    return cores.distance <= a.getMarginNonVirtual() + b.getMarginNonVirtual();
}

struct TriangleOverlap : btTriangleCallback {
    TriangleOverlap(const btConvexShape& convex, const btTransform& in_mesh)
        : shape(convex), pose(in_mesh), rounded(as_rounded(convex, in_mesh)) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        if (found) return;
        if (rounded) {
            found = distance_squared(*rounded, corners) <= rounded->radius * rounded->radius;
            return;
        }
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        found = convex_overlap(shape, pose, triangle, btTransform::getIdentity());
    }

    const btConvexShape& shape;
    btTransform pose;
    std::optional<Rounded> rounded;
    bool found = false;
};

/// The general test is approximate, which would show as uneven ground; boxes have an exact one.
std::optional<Strike> ray_against_box(const ColliderProxy& box, const btVector3& from, const btVector3& to) {
    const btVector3 half = static_cast<const btBoxShape&>(*box.shape).getHalfExtentsWithMargin();
    const btVector3 start = box.pose.invXform(from);
    const btVector3 end = box.pose.invXform(to);
    Strike strike{1, {0, 0, 0}};
    if (!btRayAabb(start, end, -half, half, strike.fraction, strike.normal) || strike.normal.isZero())
        return {};
    if (strike.normal.dot(end - start) > 0) strike.normal = -strike.normal;
    return Strike{strike.fraction, box.pose.getBasis() * strike.normal};
}

std::optional<Strike> ray_against(const ColliderProxy& target, const btVector3& from, const btVector3& to) {
    if (target.shape->getShapeType() == BOX_SHAPE_PROXYTYPE) return ray_against_box(target, from, to);
    btCollisionObject stand_in;
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    const btQuaternion unturned = btQuaternion::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(unturned, from), btTransform(unturned, to), &stand_in,
                                    target.shape.get(), target.pose, result);
    if (!result.hasHit()) return {};
    return Strike{result.m_closestHitFraction, result.m_hitNormalWorld};
}

std::optional<Strike> ball_against(const ColliderProxy& target, const btVector3& from, const btVector3& to,
                                   float radius) {
    const btSphereShape ball(radius);
    btCollisionObject stand_in;
    btCollisionWorld::ClosestConvexResultCallback result(from, to);
    const btQuaternion unturned = btQuaternion::getIdentity();
    btCollisionWorld::objectQuerySingle(&ball, btTransform(unturned, from), btTransform(unturned, to),
                                        &stand_in, target.shape.get(), target.pose, result, 0);
    if (!result.hasHit() || result.m_closestHitFraction == 0) return {};
    return Strike{result.m_closestHitFraction, result.m_hitNormalWorld};
}

}  // namespace

bool shapes_overlap(const btCollisionShape& a, const btTransform& a_pose, const btCollisionShape& b,
                    const btTransform& b_pose) {
    if (!a.isConvex()) return b.isConvex() && shapes_overlap(b, b_pose, a, a_pose);
    const auto& convex = static_cast<const btConvexShape&>(a);
    if (b.isConvex()) return convex_overlap(convex, a_pose, static_cast<const btConvexShape&>(b), b_pose);

    TriangleOverlap test(convex, b_pose.inverseTimes(a_pose));
    btVector3 low;
    btVector3 high;
    convex.getAabb(test.pose, low, high);
    static_cast<const btConcaveShape&>(b).processAllTriangles(&test, low, high);
    return test.found;
}

std::optional<RayHit> cast_against(const ColliderProxy& target, const Ray& ray, float radius, float reach) {
    // Only the stretch beside the collider is tested: over a shot's whole length a float is too coarse.
    const float middle = dot(from_bullet(target.box.Center()) - ray.origin, ray.direction);
    const float spread = dot(from_bullet(target.box.Extents()) + radius, glm::abs(ray.direction)) + 0.1f;
    const float near = std::max(middle - spread, 0.0f);
    const float far = std::min(middle + spread, reach);
    if (near >= far || target.shape->getShapeType() == EMPTY_SHAPE_PROXYTYPE) return std::nullopt;

    const btVector3 from = to_bullet(ray.at(near));
    const btVector3 to = to_bullet(ray.at(far));
    const auto strike = radius > 0 ? ball_against(target, from, to, radius) : ray_against(target, from, to);
    if (!strike) return std::nullopt;
    const float distance = near + (far - near) * strike->fraction;
    const Vec3 normal = normalized(from_bullet(strike->normal));
    return RayHit{target.collider, target.collider.object(), ray.at(distance) - normal * radius, normal,
                  distance};
}

}  // namespace ashfall
