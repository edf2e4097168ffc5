/*
 * Holds shapes_overlap against answers found in other ways. Placements worked out by hand cover
 * the limits of each pairing, Bullet's general solver judges random pairs of balls and capsules,
 * and dense sampling judges them against triangle meshes. The random tests draw shapes and poses
 * from a seeded RandomShapes, leave out cases too near to touching for the reference to decide,
 * and count the meetings to make sure that both answers came up often enough.
 */
#include "platform/physics/shape_tests.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <gtest/gtest.h>

#include "platform/math/random.h"

namespace ashfall {
namespace {

const btTransform unturned = btTransform::getIdentity();

btTransform at(float x, float y, float z) {
    return btTransform(btQuaternion::getIdentity(), btVector3(x, y, z));
}

TEST(ShapeTests, BallsAndCapsulesMeetWhereTheirSurfacesDo) {
    const btSphereShape ball(0.5f);
    const btCapsuleShape upright(0.25f, 2);  // Its ends' centres at heights of -1 and 1.
    const btCapsuleShapeX level(0.25f, 2);
    const struct {
        const char* name;
        const btConvexShape& one;
        btTransform one_pose;
        const btConvexShape& other;
        btTransform other_pose;
        bool meet;
    } cases[] = {
        {"balls just touching", ball, unturned, ball, at(0.99f, 0, 0), true},
        {"balls just apart", ball, unturned, ball, at(1.01f, 0, 0), false},
        {"a ball beside the shaft", ball, unturned, upright, at(0.74f, 0.9f, 0), true},
        {"a ball off the shaft", ball, unturned, upright, at(0.76f, 0.9f, 0), false},
        {"a ball over the end", ball, unturned, upright, at(0, -1.74f, 0), true},
        {"a ball past the end", ball, unturned, upright, at(0, -1.76f, 0), false},
        {"a ball past the end's corner", ball, unturned, upright, at(0.6f, -1.6f, 0), false},
        {"side by side", upright, unturned, upright, at(0.49f, 1.5f, 0), true},
        {"side by side, apart", upright, unturned, upright, at(0.51f, 1.5f, 0), false},
        {"end to end", upright, unturned, upright, at(0, 2.49f, 0), true},
        {"end to end, apart", upright, unturned, upright, at(0, 2.51f, 0), false},
        {"crossing in front", upright, unturned, level, at(0, 0.3f, 0.49f), true},
        {"crossing in front, apart", upright, unturned, level, at(0, 0.3f, 0.51f), false},
        {"a cross past the end", upright, unturned, level, at(0, 1.49f, 0), true},
        {"a cross past the end, apart", upright, unturned, level, at(0, 1.51f, 0), false},
        {"a cross past the other's end", level, at(0, 1.49f, 0), upright, unturned, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(shapes_overlap(test.one, test.one_pose, test.other, test.other_pose), test.meet);
        // The same pair the other way round, since the answer may not depend on which shape comes
        // first.
        EXPECT_EQ(shapes_overlap(test.other, test.other_pose, test.one, test.one_pose), test.meet);
    }
}

// The general test on the shapes' cores, against which the direct one is held.
bool general_overlap(const btConvexShape& a, const btTransform& a_pose, const btConvexShape& b,
                     const btTransform& b_pose, float& gap) {
    btGjkEpaSolver2::sResults cores;
    // For these shapes the margin is the whole radius: a ball's core is a point and a capsule's is
    // a line. The gap between surfaces is the cores' distance less both radii.
    const btScalar margins = a.getMarginNonVirtual() + b.getMarginNonVirtual();
    // No distance is given when the cores themselves cross. The gap is then set to -1, far enough
    // from 0 that the caller does not drop the case as too close.
    if (!btGjkEpaSolver2::Distance(&a, a_pose, &b, b_pose, b_pose.getOrigin() - a_pose.getOrigin(), cores)) {
        gap = -1;
        return true;
    }
    gap = cores.distance - margins;
    return gap <= 0;
}

/// Balls and capsules of all sizes and directions, turned and placed at random about the middle.
class RandomShapes {
public:
    explicit RandomShapes(std::uint64_t seed) : random_(seed) {
        // Three each of balls and of capsules along y, x and z.
        for (int i = 0; i < 12; ++i) {
            const float radius = any(0.05f, 0.6f);
            const float shaft = any(0.1f, 2.5f);
            if (i % 4 == 0) shapes_.push_back(std::make_unique<btSphereShape>(radius));
            if (i % 4 == 1) shapes_.push_back(std::make_unique<btCapsuleShape>(radius, shaft));
            if (i % 4 == 2) shapes_.push_back(std::make_unique<btCapsuleShapeX>(radius, shaft));
            if (i % 4 == 3) shapes_.push_back(std::make_unique<btCapsuleShapeZ>(radius, shaft));
        }
    }

    // Draws from the one shared generator, so an added or moved call changes every shape and pose
    // after it.
    float any(float low, float high) { return random_.real(low, high); }
    btVector3 place(float reach) { return {any(-reach, reach), any(-reach, reach), any(-reach, reach)}; }
    // The upper end of whole() is left out, so the index stays within the list. The shape belongs
    // to this object and must not be used after it is gone.
    const btConvexShape& shape() { return *shapes_[random_.whole(0, static_cast<int>(shapes_.size()))]; }
    btTransform pose() {
        btQuaternion turn(any(-1, 1), any(-1, 1), any(-1, 1), any(-1, 1));
        // Four numbers all near 0 give no direction to normalise.
        if (turn.length2() < 1e-3f) turn = btQuaternion::getIdentity();
        return btTransform(turn.normalized(), place(0.8f));
    }

private:
    Random random_;
    std::vector<std::unique_ptr<btConvexShape>> shapes_;
};

TEST(ShapeTests, TurnedBallsAndCapsulesMeetAsTheGeneralTestSays) {
    RandomShapes random(11);
    int meetings = 0;
    int tested = 0;
    for (int i = 0; i < 20'000; ++i) {
        const btConvexShape& a = random.shape();
        const btConvexShape& b = random.shape();
        const btTransform a_pose = random.pose();
        const btTransform b_pose = random.pose();
        float gap = 0;
        const bool expected = general_overlap(a, a_pose, b, b_pose, gap);
        if (std::abs(gap) < 1e-3f) continue;  // Too close to call for the general test's tolerance.
        ++tested;
        meetings += expected;
        ASSERT_EQ(shapes_overlap(a, a_pose, b, b_pose), expected) << "case " << i << ", gap " << gap;
    }
    // Between a fifth and four fifths of the cases must meet. A change to the sizes or places that
    // made nearly all pairs meet, or nearly none, would leave the comparison with little to say.
    EXPECT_GT(meetings, tested / 5);
    EXPECT_LT(meetings, tested * 4 / 5);
}

/// The distance from a point to a triangle, from where the point falls on the triangle's plane, or else
/// from the nearest of its edges.
btScalar distance_to_triangle(const btVector3& point, const std::array<btVector3, 3>& corners) {
    btScalar nearest = BT_LARGE_FLOAT;
    for (int i = 0; i < 3; ++i) {
        const btVector3 from = corners[i];
        const btVector3 edge = corners[(i + 1) % 3] - from;
        // Clamping keeps the nearest point between the edge's ends. An edge of no length would
        // divide by zero, so its start is taken.
        const btScalar along =
            edge.length2() > 0 ? btClamped(edge.dot(point - from) / edge.length2(), 0.f, 1.f) : 0;
        nearest = std::min(nearest, point.distance(from + edge * along));
    }
    const btVector3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    // Corners in a line span no plane, and the edges already give the whole answer.
    if (normal.length2() < 1e-10f) return nearest;
    const btVector3 unit = normal.normalized();
    const btScalar height = unit.dot(point - corners[0]);
    const btVector3 below = point - unit * height;
    // The foot of the point lies inside if it is on the inner side of all three edges. Comparing
    // with the triangle's own normal makes this hold for either winding.
    const bool inside = std::ranges::all_of(std::array{0, 1, 2}, [&](int i) {
        return (corners[(i + 1) % 3] - corners[i]).cross(below - corners[i]).dot(normal) >= 0;
    });
    return inside ? std::abs(height) : nearest;
}

/// The distance from a ball's or a capsule's surface to a triangle, from points all along its core.
btScalar sampled_gap(const btConvexShape& shape, const btTransform& pose,
                     const std::array<btVector3, 3>& corners) {
    // The farthest core points in two opposite directions are a capsule's two ends, whichever axis
    // it lies along. For a ball both are its centre, and all samples fall together.
    const btVector3 start = pose * shape.localGetSupportingVertexWithoutMargin(btVector3(1, 1, 1));
    const btVector3 end = pose * shape.localGetSupportingVertexWithoutMargin(btVector3(-1, -1, -1));
    btScalar nearest = BT_LARGE_FLOAT;
    // Shafts are at most 2.5 long, so samples lie up to 0.00625 apart and the nearest is within
    // about 0.0032 of the true closest point. The gap can come out too large by no more than that,
    // which the limit of 5e-3 in the test below covers.
    constexpr int steps = 400;
    for (int step = 0; step <= steps; ++step)
        nearest = std::min(nearest, distance_to_triangle(start.lerp(end, btScalar(step) / steps), corners));
    return nearest - shape.getMarginNonVirtual();
}

TEST(ShapeTests, BallsAndCapsulesMeetAMeshWhereTheyComeWithinReachOfATriangle) {
    RandomShapes random(5);
    int meetings = 0;
    int tested = 0;
    for (int i = 0; i < 400; ++i) {
        // A few triangles, the last a sliver whose corners lie in a line.
        std::vector<std::array<btVector3, 3>> triangles;
        for (int j = 0; j < 3; ++j)
            triangles.push_back({random.place(1.2f), random.place(1.2f), random.place(1.2f)});
        const btVector3 start = random.place(1);
        const btVector3 end = random.place(1);
        // The third corner lies between the other two, so this triangle has edges but no area and
        // has to be met like a line.
        triangles.push_back({start, end, start.lerp(end, random.any(0, 1))});
        btTriangleMesh mesh;
        for (const auto& corners : triangles) mesh.addTriangle(corners[0], corners[1], corners[2]);
        // The shape reads the triangles from the mesh and does not own it, so the mesh has to be
        // declared first and outlive it.
        const btBvhTriangleMeshShape ground(&mesh, true);
        const btTransform ground_pose(btQuaternion(btVector3(0, 1, 0), random.any(0, 3)), random.place(0.3f));

        const btConvexShape& shape = random.shape();
        const btTransform pose = random.pose();
        btScalar gap = BT_LARGE_FLOAT;
        // Takes a copy, as the corners are moved to where the ground stands while the mesh keeps
        // its own coordinates.
        for (auto corners : triangles) {
            for (btVector3& corner : corners) corner = ground_pose * corner;
            // The nearest triangle decides: the shape meets the mesh if it reaches any one of
            // them.
            gap = std::min(gap, sampled_gap(shape, pose, corners));
        }
        if (std::abs(gap) < 5e-3f) continue;  // Too close to call between the samples.
        ++tested;
        meetings += gap < 0;
        ASSERT_EQ(shapes_overlap(shape, pose, ground, ground_pose), gap < 0)
            << "case " << i << ", gap " << gap;
        // With the mesh first the answer must be the same.
        ASSERT_EQ(shapes_overlap(ground, ground_pose, shape, pose), gap < 0) << "case " << i;
    }
    EXPECT_GT(meetings, tested / 5);
    EXPECT_LT(meetings, tested * 4 / 5);
}

}  // namespace
}  // namespace ashfall
