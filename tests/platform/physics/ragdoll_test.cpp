/*
 * Builds a person from boxes and capsules, lets build_ragdoll join the bones into bodies, strikes
 * one and checks how he falls. fell() must come first in a test: it loads the floor and the
 * person, fills `bodies` and gives the blow. watch_fall() then runs the scene and keeps the worst
 * stretch and knee bend of any frame, so a joint that gives way for a moment is caught even if it
 * recovers.
 */
#include "platform/physics/ragdoll.h"

#include "platform/physics/joint.h"
#include "platform/physics/physics_test.h"

namespace ashfall {
namespace {

// A limb hangs from its joint: its origin is at the upper end and the capsule's centre half a
// length below. A shin at -0.45 thus starts where a thigh of 0.45 ends. Names end in -1 or 1 for
// the two sides, as in thigh-1. The hull around the hips is not among the bones given to
// build_ragdoll.
constexpr const char* person = R"(
define limb name length=0.5 radius=0.1
  object $name
    CapsuleCollider radius=$radius height=$length center=0,$(-length / 2),0
    slot
object person layer=8 turn=0,40,0 scale=1.25
  object hips at=0,1,0
    BoxCollider size=0.34,0.22,0.22
    object hull layer=13
      CapsuleCollider radius=0.4 height=2
    for x -1 1
      use limb thigh$x at=$(x * 0.1),-0.05,0 turn=$(x * 15),0,0 length=0.45 radius=0.08
        use limb shin$x at=0,-0.45,0 turn=10,0,0 radius=0.07
    object chest at=0,0.2,0
      BoxCollider size=0.38,0.36,0.24 center=0,0.14,0
      object head at=0,0.36,0
        SphereCollider radius=0.13 center=0,0.14,0
      for x -1 1
        use limb arm$x at=$(x * 0.24),0.28,0 turn=$(x * 35 - 40),0,0 length=0.3 radius=0.055
          use limb forearm$x at=0,-0.3,0 length=0.4 radius=0.05
)";

class RagdollTest : public PhysicsTest {
protected:
    static Ref<Object> bone(const std::string& name) { return find_object("person")->find_descendant(name); }
    static std::array<Ref<Object>, 2> both(const std::string& name) {
        return {bone(name + "-1"), bone(name + "1")};
    }

    // Strikes 0.05 to the side of and above the bone's origin, so the blow can turn the bone as
    // well as push it.
    void fell(const std::string& struck, Vec3 impulse) {
        load_on_floor(person);
        bodies = build_ragdoll({bone("hips"), both("thigh"), both("shin"), bone("chest"), bone("head"),
                                both("arm"), both("forearm")},
                               find_object("person")->forward());
        body(struck).add_impulse_at(impulse, bone(struck)->position() + Vec3(0.05f, 0.05f, 0));
    }

    /// Checks at every frame that he holds together.
    void watch_fall(double seconds) {
        std::vector<Vec3> sockets;
        // Local positions are measured from the parent bone, so they stay put as he falls for as
        // long as the joints hold.
        for (const auto& limb : bodies) sockets.push_back(limb->object().local_position());
        float stretch = 0;
        float knee_reversal = 0;
        run_until(
            [&] {
                // Starts at 1 because the hips come first and have no joint above them; they move
                // freely.
                for (std::size_t i = 1; i < bodies.size(); ++i) {
                    stretch = std::max(stretch, distance(bodies[i]->object().local_position(), sockets[i]));
                }
                for (const auto& shin : both("shin")) {
                    // The shin's downward axis as its thigh sees it. It starts at z = -0.17, from
                    // the turn of 10 degrees; a positive z means that the knee bends forward past
                    // straight, and 0.3 allows about 17 degrees of that.
                    knee_reversal = std::max(knee_reversal, (shin->local_rotation() * axis::down).z);
                }
                // Never done early, so the whole time is watched.
                return false;
            },
            seconds);
        EXPECT_LT(stretch, 0.1f);
        EXPECT_LT(knee_reversal, 0.3f);
    }

    std::vector<Ref<RigidBody>> bodies;
};

TEST_F(RagdollTest, WhereverHeIsHitAPersonFallsInOnePieceAndLiesStill) {
    for (const char* struck : {"head", "chest", "hips", "forearm1", "shin-1"}) {
        for (const Vec3& impulse : {Vec3(0, -6, 24), Vec3(-40, 0, 0), Vec3(8, 32, -25), Vec3()}) {
            SCOPED_TRACE(fmt::format("{} {} {}", struck, impulse.x, impulse.z));
            fell(struck, impulse);
            watch_fall(impulse == Vec3() ? 6 : 4);  // With no blow he sinks to his knees first.
            for (const auto& limb : bodies) {
                // Above 0 he has not sunk into the floor, and below 0.7 no part of him is left
                // standing.
                EXPECT_THAT(limb->world_center_of_mass().y, testing::AllOf(testing::Gt(0), testing::Lt(0.7f)))
                    << limb->object().name();
                EXPECT_LT(length(limb->velocity()), 0.5f) << limb->object().name();
            }
            const Vec3 rest = bone("hips")->position();
            EXPECT_LT(length(rest), 5);
            // The height is struck out of the blow. He may not end up on the side it came from;
            // with no blow the product is 0 and passes.
            EXPECT_GE(dot(rest, impulse * Vec3(1, 0, 1)), 0);
        }
    }
}

TEST_F(RagdollTest, TheSameBlowGivesTheSameFall) {
    std::vector<Vec3> heads;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Starts the world afresh, as both falls must set out from the same state to end at
        // exactly equal places.
        restart();
        fell("chest", {5, 10, 30});
        run(3);
        heads.push_back(bone("head")->position());
    }
    EXPECT_EQ(heads[0], heads[1]);
}

TEST_F(RagdollTest, AThrownPersonCanBeHandedBackToAnimationAndFallAgainLessALimb) {
    fell("hips", {0, 200, 0});
    run(1.4);
    EXPECT_GT(bone("hips")->position().y, 9);
    run(4);
    EXPECT_NEAR(bone("hips")->position().y, 0.3f, 0.3f);

    // Kinematic bodies no longer fall, so the hips stay at a height of 3 for a second, as an
    // animation would need.
    for (const auto& limb : bodies) limb->set_kinematic(true);
    bone("hips")->set_position({20, 3, 0});
    run(1);
    EXPECT_THAT(bone("hips")->position(), is_near({20, 3, 0}));

    for (const auto& limb : bodies) limb->set_kinematic(false);
    // The head's joint is the one that ties it to the chest. With it off, the push carries the
    // head away, while chest and hips stay about 0.2 * 1.25 = 0.25 apart.
    bone("head")->component<Joint>()->set_enabled(false);
    body("head").add_impulse({0, 0, 6});
    run(4);
    EXPECT_LT(distance(bone("chest")->position(), bone("hips")->position()), 0.3f);
    EXPECT_GT(distance(bone("head")->position(), bone("chest")->position()), 3);
}

}  // namespace
}  // namespace ashfall
