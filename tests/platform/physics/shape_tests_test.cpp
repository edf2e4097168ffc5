#include "platform/physics/shape_tests.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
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
        EXPECT_EQ(shapes_overlap(test.other, test.other_pose, test.one, test.one_pose), test.meet);
    }
}

// The general test on the shapes' cores, against which the direct one is held.
bool general_overlap(const btConvexShape& a, const btTransform& a_pose, const btConvexShape& b,
                     const btTransform& b_pose, float& gap) {
    btGjkEpaSolver2::sResults cores;
    const btScalar margins = a.getMarginNonVirtual() + b.getMarginNonVirtual();
    if (!btGjkEpaSolver2::Distance(&a, a_pose, &b, b_pose, b_pose.getOrigin() - a_pose.getOrigin(), cores)) {
        gap = -1;
        return true;
    }
    gap = cores.distance - margins;
    return gap <= 0;
}

TEST(ShapeTests, TurnedBallsAndCapsulesMeetAsTheGeneralTestSays) {
    Random random(11);
    const auto any = [&](float low, float high) { return random.real(low, high); };
    std::vector<std::unique_ptr<btConvexShape>> shapes;
    for (int i = 0; i < 12; ++i) {
        const float radius = any(0.05f, 0.6f);
        const float shaft = any(0.1f, 2.5f);
        if (i % 4 == 0) shapes.push_back(std::make_unique<btSphereShape>(radius));
        if (i % 4 == 1) shapes.push_back(std::make_unique<btCapsuleShape>(radius, shaft));
        if (i % 4 == 2) shapes.push_back(std::make_unique<btCapsuleShapeX>(radius, shaft));
        if (i % 4 == 3) shapes.push_back(std::make_unique<btCapsuleShapeZ>(radius, shaft));
    }
    int meetings = 0;
    int tested = 0;
    for (int i = 0; i < 20'000; ++i) {
        const btConvexShape& a = *shapes[random.whole(0, static_cast<int>(shapes.size()))];
        const btConvexShape& b = *shapes[random.whole(0, static_cast<int>(shapes.size()))];
        const auto pose = [&] {
            btQuaternion turn(any(-1, 1), any(-1, 1), any(-1, 1), any(-1, 1));
            if (turn.length2() < 1e-3f) turn = btQuaternion::getIdentity();
            return btTransform(turn.normalized(),
                               btVector3(any(-0.8f, 0.8f), any(-0.8f, 0.8f), any(-0.8f, 0.8f)));
        };
        const btTransform a_pose = pose();
        const btTransform b_pose = pose();
        float gap = 0;
        const bool expected = general_overlap(a, a_pose, b, b_pose, gap);
        if (std::abs(gap) < 1e-3f) continue;  // Too close to call for the general test's tolerance.
        ++tested;
        meetings += expected;
        ASSERT_EQ(shapes_overlap(a, a_pose, b, b_pose), expected) << "case " << i << ", gap " << gap;
    }
    EXPECT_GT(meetings, tested / 5);
    EXPECT_LT(meetings, tested * 4 / 5);
}

}  // namespace
}  // namespace ashfall
