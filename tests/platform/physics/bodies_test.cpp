/*
 * Builds small scenes from text, lets them run for a time or until a body sleeps, and compares the
 * outcome with figures that can be worked out by hand. Forces, flags and wheel torques are set on
 * the components between runs, and each later run goes on from the state the last one left. The
 * floor's top is at height 0, so resting heights can be read off the shapes' sizes.
 */
#include "platform/physics/physics_test.h"
#include "platform/physics/wheel.h"

namespace ashfall {
namespace {

using BodiesTest = PhysicsTest;

TEST_F(BodiesTest, ACrateLandsOnItsChildsColliderSleepsAndFallsWhenTheFloorGoes) {
    load_on_floor(R"(
object crate at=0,4,0 scale=2 layer=20
  RigidBody
  object shell at=0,-1,0
    BoxCollider
object bystander at=0,1,0 layer=8
  BoxCollider size=0.5
)");
    // Added before the first step so that it hears the landing. At scale 2 the shell hangs 2 below
    // the crate and is 2 high, so it rests with its centre at 1 and the crate at 3. The bystander
    // stands in the way, but the one collision heard is with the floor.
    const Bumper& bumper = find_object("crate")->add<Bumper>();
    ASSERT_TRUE(run_until([] { return body("crate").is_sleeping(); }));
    EXPECT_THAT(bumper.object().position(), is_near({0, 3, 0}, 0.05f));
    ASSERT_EQ(bumper.collisions.size(), 1u);
    EXPECT_EQ(bumper.collisions[0].other->object().name(), "floor");
    EXPECT_THAT(bumper.collisions[0].normal, is_near(axis::up, 0.01f));

    find_object("floor")->destroy();
    run(15);
    // The sleeping crate has to wake when its support goes. Free fall for 15 seconds would take it
    // far below -100, so it must have been stopped there.
    EXPECT_TRUE(body("crate").is_sleeping());
    EXPECT_NEAR(bumper.object().position().y, -100, 3) << "the kill height";
}

TEST_F(BodiesTest, PushesFollowMassDragAndTheFrozenRotation) {
    load(R"(
style floating gravity=false mass=2
for name plain dragged frozen fixed
  object $name layer=8
    BoxCollider
    RigidBody style=floating
)");
    body("dragged").drag = 1;
    body("frozen").freeze_rotation(true);
    body("fixed").set_kinematic(true);
    // All four crates share one spot, so the figures below hold only if layer 8 does not collide
    // with itself. An impulse of 4 on a mass of 2 gives a speed of 2.
    for (const auto& crate : find_components<RigidBody>()) crate->add_impulse_at({0, 0, 4}, {0, 0.1f, 0});
    run(1);
    EXPECT_THAT(body("plain").velocity(), is_near({0, 0, 2}));
    EXPECT_GT(body("plain").angular_velocity().x, 0.5f) << "struck high, it tips forward";
    // A drag of 1 for one second leaves 2 / e, about 0.74.
    EXPECT_NEAR(body("dragged").velocity().z, 2 * std::exp(-1.0f), 0.03f);
    EXPECT_THAT(find_object("frozen")->up(), is_near(axis::up));
    EXPECT_THAT(find_object("fixed")->position(), is_near({}));

    // Moving a body by hand keeps its velocity: from z = 0 it is at z = 2 a second later.
    find_object("plain")->set_position({50, 0, 0});
    run(1);
    EXPECT_THAT(find_object("plain")->position(), is_near({50, 0, 2}, 0.1f));
}

TEST_F(BodiesTest, AFastPebbleDoesNotPassThroughAThinFloor) {
    load_on_floor("object pebble at=0,7,0\n  SphereCollider radius=0.1\n  RigidBody\n");
    // At this speed the pebble crosses the floor's thickness of 0.1 in under two thousandths of a
    // second, so looking at its place once a step could miss the floor.
    body("pebble").set_velocity({0, -55, 0});
    run(2);
    EXPECT_NEAR(find_object("pebble")->position().y, 0.1f, 0.02f);
}

TEST_F(BodiesTest, AModelIsSolidLayerByLayerEvenWhenMirrored) {
    write_asset("models/yard.model", "box size=40,1,40 at=0,-1,0\nbox size=2,2,2 at=5,3,0 layer=11\n");
    load(R"(
object yard scale=-2,1,1
  Model model=yard
  ModelCollider
object crate at=0,6,0
  BoxCollider
  RigidBody
)");
    // The scale of -2 puts the box from x = 5 at x = -10. Mirroring also reverses the winding of
    // triangles, yet the normal met must still point up.
    const Ray down{{-10, 20, 0}, axis::down};
    const auto glass = raycast(down, 100, LayerMask::all());
    const auto ground = raycast(down, 100, LayerMask::of(0));
    ASSERT_TRUE(glass && ground);
    EXPECT_EQ(glass->object->layer(), 11);
    EXPECT_THAT(glass->point, is_near({-10, 4, 0}));
    EXPECT_THAT(glass->normal, is_near(axis::up));
    EXPECT_EQ(overlap_sphere(glass->point, 0.5f, LayerMask::all()).size(), 1u);

    ASSERT_TRUE(run_until([] { return body("crate").is_sleeping(); }));
    EXPECT_NEAR(find_object("crate")->position().y, ground->point.y + 0.5f, 0.05f);
}

TEST_F(BodiesTest, AFallIsSmoothInSlowMotion) {
    load("object pebble\n  SphereCollider\n  RigidBody\n");
    run(0.2);
    // A frame now brings a fifth of the usual time. The height must still drop at every frame,
    // also when a frame is shorter than a step of the simulation.
    set_time_scale(0.2f);
    for (int frame = 0; frame < 20; ++frame) {
        const float height = find_object("pebble")->position().y;
        step();
        EXPECT_LT(find_object("pebble")->position().y, height);
    }
}

TEST_F(BodiesTest, ACarStandsOnItsWheelsDrivesSteersAndBrakes) {
    load_on_floor(R"(
object car at=0,0.2,0
  RigidBody mass=400
  BoxCollider size=2,1,4.5 center=0,0.9,0
  for z 1.5 -1.5
    for x -0.9 0.9
      object wheel at=$x,0.4,$z
        Wheel radius=0.4
object rider at=0,1.6,0 layer=8
  CapsuleCollider
)");
    RigidBody& car = body("car");
    const auto wheels = find_components<Wheel>();
    car.set_center_of_mass({0, -1.5f, 0});
    ASSERT_TRUE(run_until([&] { return car.is_sleeping(); }));
    EXPECT_THAT(car.object().position(), is_near({}, 0.03f));
    EXPECT_NEAR(wheels[0]->hub_position().y, 0.4f, 0.01f);

    // The first two wheels are the front ones, at z = 1.5. Each pushes with 200 / 0.4 = 500,
    // together 1000 on a mass of 400, which is 2.5 a second per second and a speed of 10 after
    // four seconds.
    wheels[0]->motor_torque = wheels[1]->motor_torque = 200;
    run(4);
    EXPECT_THAT(car.velocity(), is_near({0, 0, 10}, 0.5f));
    // A rear wheel is not driven and just rolls: 10 / (2 * pi * 0.4) is about 3.98 turns a second,
    // or 239 a minute.
    EXPECT_NEAR(wheels[2]->rpm(), 239, 15);

    wheels[0]->steer_angle = wheels[1]->steer_angle = 25;
    run(0.6);
    EXPECT_GT(car.object().forward().x, 0.5f);
    EXPECT_GT(car.object().up().y, 0.95f);

    // The motor torque stays on, so the brakes have to overcome it as well as the speed.
    for (const auto& wheel : wheels) wheel->brake_torque = 400;
    EXPECT_TRUE(run_until([&] { return car.is_sleeping(); }, 6));
}

}  // namespace
}  // namespace ashfall
