/*
 * Checks what rays, swept balls and overlaps meet, and what triggers hear, in scenes loaded from
 * text. Colliders that moved are brought up to date when a query needs them, so several tests
 * count colliders.changes() or compare a query's answer before and after a full refresh. The
 * trigger tests put a Bumper on each watched object, move or change colliders, step a few frames
 * and read the names it gathered. Names come in the order of the meetings, and the lists are
 * compared with that order.
 */
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_test.h"

namespace ashfall {
namespace {

using QueriesTest = PhysicsTest;
using testing::ElementsAre;

// Starts at z = -100, so a surface whose front is at z is met after 100 + z.
const Ray ahead{{0, 5, -100}, axis::forward};
constexpr float far = 100'000;

// The turned box reaches from -1 to 3 along its own x, and a yaw of 90 degrees brings that far end
// to z = -3; turned the other way its front would be at -1. The ball scaled by 1,2,1 stays round
// and grows to 0.2, though z itself is not scaled. A capsule's height includes its round ends, so
// a height of 3 gives 1.5 to either side.
TEST_F(QueriesTest, AShotMeetsEachShapeAtItsScaledAndTurnedSurface) {
    const struct {
        const char* placing;
        const char* collider;
        float front;
    } cases[] = {
        {"scale=1,1,3", "BoxCollider size=2", -3},
        {"turn=0,90,0", "BoxCollider size=4,1,1 center=1,0,0", -3},
        {"scale=1,2,1", "SphereCollider radius=0.1", -0.2f},
        {"scale=2", "CapsuleCollider radius=0.1 height=1", -0.2f},
        {"turn=90,0,0", "CapsuleCollider radius=0.1 height=3", -1.5f},
        {"", "CapsuleCollider radius=0.1 height=3 along=z", -1.5f},
    };
    for (const auto& shape : cases) {
        SCOPED_TRACE(shape.collider);
        // Each load has to replace the scene before it, or the first box with its front at -3
        // would stop the rays meant for the smaller shapes.
        load(fmt::format("object target at=0,5,0 {}\n  {}\n", shape.placing, shape.collider));
        const auto hit = raycast(ahead, far, LayerMask::all());
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, is_near({0, 5, shape.front}, 0.015f));
        EXPECT_THAT(hit->normal, is_near({0, 0, -1}, 0.1f));
        // This ray ends 0.1 before the surface.
        EXPECT_FALSE(raycast(ahead, 99.9f + shape.front, LayerMask::all()));
        // A ray that starts within a shape meets neither the near side behind it nor the far side
        // from within.
        EXPECT_FALSE(raycast({{0, 5, shape.front + 0.05f}, axis::forward}, far, LayerMask::all()))
            << "from inside";

        const auto swept = sphere_cast(ahead, 0.5f, far, LayerMask::all());
        ASSERT_TRUE(swept);
        // The distance is how far the ball's centre went. With a radius of 0.5 it stops that much
        // before the surface: 100 - 0.5 + front.
        EXPECT_NEAR(swept->distance, 99.5f + shape.front, 0.02f);
    }
}

TEST_F(QueriesTest, RaysSeeWhatChangedAMomentAgo) {
    load(R"(
object wall at=0,5,10
  BoxCollider size=50,50,1
object person
  RigidBody kinematic
  object head at=3,5,0 layer=8
    SphereCollider radius=0.2
object volume at=0,5,-5
  SphereCollider trigger
)");
    const auto met = [](LayerMask layers, Triggers triggers = Triggers::ignored) {
        const auto hit = raycast(ahead, far, layers, triggers);
        return hit ? hit->object->name() : "nothing";
    };
    // From here on no frame is stepped between a change and the next ray, so each change to place,
    // layer or state has to be seen by the query itself.
    const Ref<Object> head = find_object("head");
    EXPECT_EQ(met(LayerMask::all()), "wall");
    EXPECT_EQ(met(LayerMask::all(), Triggers::met), "volume");

    // The collider sits on the head, a child of what is moved. The head goes from x = 3 to x = 0,
    // into the ray's way and nearer than the wall.
    find_object("person")->set_position({-3, 0, 0});
    EXPECT_EQ(met(LayerMask::all()), "head");
    EXPECT_EQ(met(LayerMask::of(0)), "wall");

    head->set_layer(9);
    EXPECT_EQ(met(LayerMask::of(8)), "nothing");
    EXPECT_EQ(met(LayerMask::of(9)), "head");

    head->component<Collider>()->set_enabled(false);
    EXPECT_EQ(met(LayerMask::all()), "wall");
    find_object("wall")->set_active(false);
    EXPECT_EQ(met(LayerMask::all()), "nothing");
}

TEST_F(QueriesTest, OverlapsGoByShapeAndNotByBoundingBox) {
    load("object ball\n  SphereCollider radius=1\nobject crate at=3,0,0\n  BoxCollider\n");
    const Ref<Collider> ball = find_object("ball")->component<Collider>();
    const Ref<Collider> crate = find_object("crate")->component<Collider>();
    // The ball of the query reaches from 0.8 to 2.6 along x, past the ball's surface at 1 and the
    // crate's face at 2.5.
    EXPECT_THAT(overlap_sphere({1.7f, 0, 0}, 0.9f, LayerMask::all()), ElementsAre(ball, crate));
    EXPECT_THAT(overlap_sphere({}, 0.1f, LayerMask::all()), ElementsAre(ball));
    // The query's centre is about 1.56 from the ball's, more than the radii's sum of 1.3, although
    // it lies within the corner of the ball's bounding box.
    EXPECT_THAT(overlap_sphere({0.9f, 0.9f, 0.9f}, 0.3f, LayerMask::all()), ElementsAre());
    // Turned by 90 degrees the side of 4 runs along z and reaches the crate's face at z = 0.5.
    // Without the turn the box would stay short of it.
    EXPECT_THAT(overlap_box({3, 0, 2}, {4, 1, 1}, from_euler({0, 90, 0}), LayerMask::all()),
                ElementsAre(crate));
}

TEST_F(QueriesTest, MovingLimbsCostNothingUntilAShotLooksForThem) {
    load_on_floor(R"(
object person at=0,5,0 layer=8
  repeat 11
    object limb
      SphereCollider
object volume at=50,0,0
  SphereCollider trigger
object crate at=9,50,0
  BoxCollider
  RigidBody gravity=false
)");
    // Counts the colliders brought up to date by moving the person, five frames and one ray. The
    // frames are part of the count, so stepping alone may not refresh the limbs either.
    const auto refreshed_by = [&](LayerMask layers) {
        const std::uint64_t before = physics().colliders.changes();
        find_object("person")->move_by({0.01f, 0, 0});
        step(5);
        raycast(ahead, far, layers);
        return physics().colliders.changes() - before;
    };
    // Its count is dropped. The call brings the freshly loaded limbs up to date so that the next
    // counts start from a known state.
    refreshed_by(LayerMask::all());
    EXPECT_EQ(refreshed_by(LayerMask::of(0)), 0u);
    // The limbs have moved in this call and in the one before, but each is refreshed once for both
    // moves: 11, not 22.
    EXPECT_EQ(refreshed_by(LayerMask::of(8)), 11u);
}

// Bones that a query passes far from are left stale; whatever it reads must be what it would read with
// every collider up to date, wherever the old places of the stale ones lie.
TEST_F(QueriesTest, QueriesAfterACrowdMovesMeetWhatTheyWouldWithEveryColliderUpToDate) {
    load(R"(
repeat 30
  object person$i layer=8
    object arm at=0,0.3,0
      CapsuleCollider radius=0.1 height=1.6 along=x center=0.6,0,0
    object head at=0,0.8,0
      SphereCollider radius=0.2
    object chest
      BoxCollider size=0.5,0.6,0.3
)");
    // The collider's object and how far along the ray it was met.
    const auto met = [](const std::optional<RayHit>& hit) {
        // Uses the path because every person has an arm, a head and a chest of the same names.
        return hit ? std::pair(hit->object->path(), hit->distance) : std::pair(std::string("nothing"), 0.0f);
    };
    const auto names = [](const std::vector<Ref<Collider>>& found) {
        std::vector<std::string> names;
        for (const Ref<Collider>& collider : found) names.push_back(collider->object().path());
        return names;
    };
    Random random(11);
    const auto somewhere = [&](float size) {
        return Vec3(random.real(-size, size), random.real(-size, size), random.real(-size, size));
    };
    std::vector<Ref<Object>> persons;
    for (int i = 0; i < 30; ++i) persons.push_back(find_object(fmt::format("person{}", i)));
    // Asking for all groups brings every collider up to date, so that the first round starts with
    // none left stale.
    physics().colliders.groups({LayerMask::all(), LayerMask::all()});
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        for (const Ref<Object>& person : persons) {
            person->set_position(somewhere(3));
            person->set_rotation(from_euler(somewhere(180)));
            person->find_descendant("arm")->set_local_rotation(from_euler(somewhere(90)));
        }
        const std::uint64_t before = physics().colliders.changes();
        // The persons' centres stay within 3 of the middle along each axis, and their limbs reach
        // no more than about 1.5 further, so a ray at x = 20 passes them all by.
        EXPECT_FALSE(raycast({{20, 0, -100}, axis::forward}, far, LayerMask::all()));
        EXPECT_EQ(physics().colliders.changes(), before) << "a ray far from all refreshes none";

        // The ray starts 10 from the middle and aims at a point near it, so that it often goes
        // through the crowd.
        const Vec3 from = normalized(somewhere(1)) * 10.0f;
        const Ray ray{from, somewhere(1.5f) - from};
        const Vec3 middle = somewhere(2.5f);
        // These three must run before the full refresh below, which would hide a stale collider.
        // They also follow one another without a move between, so the later ones work on a mix of
        // fresh and stale places.
        const auto lazy_ray = met(raycast(ray, far, LayerMask::all()));
        const auto lazy_ball = met(sphere_cast(ray, 0.3f, far, LayerMask::all()));
        const auto lazy_overlap = names(overlap_sphere(middle, 0.5f, LayerMask::all()));

        physics().colliders.groups({LayerMask::all(), LayerMask::all()});
        // Exact equality is meant, for distances and for the order of the names too: a lazy answer
        // may not differ in either.
        EXPECT_EQ(lazy_ray, met(raycast(ray, far, LayerMask::all())));
        EXPECT_EQ(lazy_ball, met(sphere_cast(ray, 0.3f, far, LayerMask::all())));
        EXPECT_EQ(lazy_overlap, names(overlap_sphere(middle, 0.5f, LayerMask::all())));
    }
}

TEST_F(QueriesTest, TwoMovedTriggersHearOfEachOtherOnceForEachMeeting) {
    load("object human\n  SphereCollider trigger\nobject zombie at=5,0,0\n  CapsuleCollider trigger\n");
    const Bumper& human = find_object("human")->add<Bumper>();
    const Bumper& zombie = find_object("zombie")->add<Bumper>();
    // Both radii are 0.5, so they meet within 1. The walk is apart, in, in, in, out, in, which
    // makes two meetings: at 0.95 and, after the way out to -3, at -0.9 from the other side.
    for (const float x : {1.05f, 0.95f, 0.5f, 0.0f, -3.0f, -0.9f}) {
        zombie.object().set_position({x, 0, 0});
        step(3);
        if (x > 1) {
            EXPECT_THAT(human.entered, ElementsAre());
        }
    }
    EXPECT_THAT(human.entered, ElementsAre("zombie", "zombie"));
    EXPECT_THAT(zombie.entered, ElementsAre("human", "human"));
}

// The rules make the reach of zombies (layer 3) and of humans (4) blind to their own kind and to bodies.
TEST_F(QueriesTest, ACrowdOfOneKindOnOneSpotNoticesOnlyTheOtherKind) {
    load(R"(
repeat 300
  object zombie$i layer=3
    SphereCollider trigger
  object body$i layer=13
    CapsuleCollider
object human layer=4
  SphereCollider trigger
)");
    const Bumper& human = find_object("human")->add<Bumper>();
    Bumper& zombie = find_object("zombie7")->add<Bumper>();
    step(3);
    // The 300 bodies stand on the same spot, so 600 would mean that the human's trigger also
    // noticed layer 13.
    EXPECT_EQ(human.entered.size(), 300u);
    EXPECT_THAT(zombie.entered, ElementsAre("human"));

    find_object("human")->set_layer(3);
    zombie.entered.clear();
    step(3);
    EXPECT_THAT(zombie.entered, ElementsAre()) << "a human who turns is one of the crowd";
}

TEST_F(QueriesTest, ATriggerNoticesThoseWhoStandStillAsItAppearsOrGrows) {
    load(R"(
repeat 3
  object person$i at=$(i * 3),0,0 layer=13
    CapsuleCollider
    object limb layer=8
      SphereCollider
)");
    // Lets the persons settle before the blast appears. They do not move after this, so whatever
    // it hears must come from the trigger's own appearance or change.
    step(3);
    const Ref<Object> blast = create_object("blast");
    auto& volume = blast->add<SphereCollider>();
    volume.set_trigger(true);
    Bumper& bumper = blast->add<Bumper>();
    step(3);
    EXPECT_THAT(bumper.entered, ElementsAre("person0"));
    // The reach of 6 takes in the persons at 3 and 6. The first was inside already and is not told
    // again.
    volume.set_radius(6);
    step(3);
    EXPECT_THAT(bumper.entered, ElementsAre("person0", "person1", "person2"));

    bumper.entered.clear();
    bumper.once = true;
    // Off and on again makes all three persons new to the trigger, yet the handler turns the
    // collider off at the first, and the two others found in the same search must then be left
    // out.
    volume.set_enabled(false);
    volume.set_enabled(true);
    step(3);
    EXPECT_THAT(bumper.entered, ElementsAre("person0")) << "it switched itself off at the first";
}

// Many balls crowd into the same few cells of a grid, as persons do at a spawn. Each meeting is heard of
// once, by both sides, in the order in which the triggers and then the others appeared.
TEST_F(QueriesTest, ACrowdHearsOfEachNewMeetingOnceAndInTheOrderOfAppearance) {
    // These two counts have to agree with the repeats in the scene below: 12 triggers and 6 solids
    // make 18 balls.
    constexpr int triggers = 12;
    constexpr int balls = 18;
    load(R"(
repeat 12
  object trigger$i
    SphereCollider radius=0.6 trigger
repeat 6
  object solid$i
    SphereCollider radius=0.6
)");
    std::vector<Ref<Object>> objects;
    std::vector<Bumper*> bumpers;
    for (int i = 0; i < balls; ++i) {
        objects.push_back(
            find_object(i < triggers ? fmt::format("trigger{}", i) : fmt::format("solid{}", i - triggers)));
        bumpers.push_back(&objects.back()->add<Bumper>());
    }
    // Remembers from round to round which pairs were together, with the lower number first, so
    // that a lasting contact is not expected as a new meeting.
    std::vector<std::vector<bool>> inside(balls, std::vector<bool>(balls));
    Random random(5);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        std::vector<Vec3> places;
        for (const Ref<Object>& object : objects) {
            // The upper end is left out, so 18 balls share 16 cells and some must meet in each
            // round.
            places.emplace_back(random.whole(0, 4), 0, random.whole(0, 4));
            // Some stay where they are, so that a pair of which neither moved is not examined again.
            if (random.whole(0, 4) > 0) object->set_position(places.back());
            places.back() = object->position();
        }
        step(3);

        std::vector<std::vector<std::string>> heard(balls);
        // Goes through the pairs in the order expected of the engine: by trigger, then by the
        // other ball. Pairs of two solids are left out because neither of them is a trigger.
        for (int watcher = 0; watcher < triggers; ++watcher) {
            for (int other = watcher + 1; other < balls; ++other) {
                // Cells are a metre apart, and two balls meet within 1.2.
                const bool meet = distance(places[watcher], places[other]) < 1.1f;
                if (meet && !inside[watcher][other]) {
                    heard[watcher].push_back(objects[other]->name());
                    heard[other].push_back(objects[watcher]->name());
                }
                inside[watcher][other] = meet;
            }
        }
        for (int i = 0; i < balls; ++i) {
            EXPECT_EQ(bumpers[i]->entered, heard[i]) << objects[i]->name();
            bumpers[i]->entered.clear();
        }
    }
}

}  // namespace
}  // namespace ashfall
