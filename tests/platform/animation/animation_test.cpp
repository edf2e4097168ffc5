/*
 * Runs the animation system on a small leg made of hip, knee and foot, and on plain objects moved
 * by paths and tweens. The fixture writes the clips, a state machine and a template as text
 * assets, and each leg test loads an instance with a ClipPlayer or an Animator on it. Clips move
 * the joints and send footstep messages to the StepCounter at the leg's root. Tests run the clock
 * for a chosen time and compare positions, states and step counts with values worked out by hand.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/path_animator.h"
#include "platform/animation/tween.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace ashfall {
namespace {

class StepCounter : public Component {
public:
    // Ties the message name to count(). The walk clip's event uses the same name, so both must
    // change together.
    static void describe(Schema& schema) { schema.message("footstep", &StepCounter::count); }
    void count() { ++steps; }

    int steps = 0;
};

class Animation : public EngineTest {
protected:
    Animation() {
        register_components<StepCounter>();
        // The walk carries the hip 2 forward in one second and sends a footstep at the start of
        // each lap. The kick swings the hip by a quarter turn in half a second. The crouch lowers
        // the hip by 1 while the foot reaches for the ground.
        write_asset("clips/leg.clips", R"(
clip rest length=1 loop
clip walk length=1 loop
  move hip 0=0,0,0 100%=0,0,2 linear
  event 0 footstep
clip kick length=0.5
  turn hip 0=0,0,0 0.5=-90,0,0
clip crouch length=1 loop
  move hip 0,-1,0
  reach foot 0,0,0
)");
        // Speed 0 is pure rest and 1 is pure walk, and "stretch" covers speeds beyond 1. A kick
        // can start from the moving state but not from rest.
        write_asset("animators/leg.animator", R"(
clips leg
values speed
triggers kick
state rest clip=rest
  to moving if=speed>0.1
state moving by=speed stretch
  at 0 clip=rest
  at 1 clip=walk
  to kicking if=kick blend=0
state kicking clip=kick
  to rest
)");
        // Hip, knee and foot stand at heights 2, 1 and 0, so both bones have length 1. The
        // expected positions below rest on that.
        write_asset("templates/leg.template", R"(
object leg
  StepCounter
  object hip at=0,2,0
    object knee at=0,-1,0
      object foot at=0,-1,0
)");
    }

    static Vec3 position(std::string_view name) { return find_object(name)->position(); }
};

TEST_F(Animation, QueuedClipsFollowOneAnotherAtTheirOwnSpeeds) {
    load("instance leg\n  ClipPlayer clips=leg fade=0");
    ClipPlayer& player = *find_component<ClipPlayer>();
    // At half speed the kick of 0.5 seconds takes a full one. At 0.98 the leg is nearly level,
    // with the foot 2 ahead of the hip at the hip's height.
    player.set_speed("kick", 0.5f);
    player.play("kick");
    player.queue("walk");
    run(0.98);
    EXPECT_THAT(position("foot"), is_near({0, 2, 2}, 0.05f));
    // The walk began at second 1, so at 3.48 it is almost halfway through its third lap. That puts
    // the hip near 1 and gives footsteps at laps 0, 1 and 2.
    run(2.5);
    EXPECT_TRUE(player.is_playing("walk"));
    EXPECT_THAT(position("hip"), is_near({0, 2, 1}, 0.1f));
    EXPECT_EQ(find_component<StepCounter>()->steps, 3);
}

TEST_F(Animation, AReachingFootStaysPlantedAndLevel) {
    load("instance leg at=5,0,0 turn=0,90,0\n  ClipPlayer clips=leg default=crouch play_on_start");
    step(3);
    EXPECT_THAT(position("foot"), is_near({5, 0, 0}));
    // The hip is at height 1 and both bones have length 1, which makes an equilateral triangle.
    // The knee is at half the height and 0.866 forward, and the turn of 90 makes forward the x
    // axis.
    EXPECT_THAT(position("knee"), is_near({5.866f, 0.5f, 0}));
    EXPECT_THAT(find_object("foot")->up(), is_near(axis::up));
}

TEST_F(Animation, ATriggerWaitsUntilATransitionUsesIt) {
    load("instance leg\n  Animator machine=leg");
    Animator& animator = *find_component<Animator>();
    animator.set_trigger("kick");
    run(1);
    EXPECT_EQ(animator.state(), "rest");

    animator.set_float("speed", 1);
    // Two steps for two changes of state: rest to moving by speed, then moving to kicking by the
    // waiting trigger, which is used up there.
    step(2);
    EXPECT_EQ(animator.state(), "kicking");
    EXPECT_FALSE(animator.get_bool("kick"));

    animator.speed = 0;
    run(1);
    EXPECT_EQ(animator.state(), "kicking");
    animator.speed = 1;
    // The kick's 0.5 seconds run out, it falls back to rest, and the speed still set takes it on
    // to moving.
    run(0.6);
    EXPECT_EQ(animator.state(), "moving");
}

TEST_F(Animation, ABlendMixesItsClipsAndStretchesBeyondTheLast) {
    load("instance leg\n  Animator machine=leg");
    Animator& animator = *find_component<Animator>();
    animator.set_float("speed", 0.5f);
    run(0.5);
    // Halfway through the lap the walk alone would have the hip at 1. Mixed half and half with
    // rest, that becomes 0.5.
    EXPECT_THAT(position("hip"), is_near({0, 2, 0.5f}, 0.02f));

    animator.set_float("speed", 3);
    // Speed 3 plays the walk three times as fast, so two seconds hold six laps.
    run(2);
    EXPECT_EQ(find_component<StepCounter>()->steps, 6);

    // A body twice the size covers the same ground in half the steps.
    load("instance leg scale=2\n  Animator machine=leg");
    find_component<Animator>()->set_float("speed", 3);
    run(2);
    EXPECT_EQ(find_component<StepCounter>()->steps, 3);
}

TEST_F(Animation, APathKeepsItsPaceAndItsProgressWhenItsDurationChanges) {
    load(R"(
object rider
object path at=0,5,0
  PathAnimator rider=rider duration=4 faces_forward play_on_start
    point 0,0,0
    point 1,0,0
    point 20,0,0
)");
    // The path is 20 long and takes 4 seconds, so the rider covers 5 in the first one, however
    // unevenly the points are spaced. Height 5 comes from the path's own position.
    run(1);
    EXPECT_THAT(position("rider"), is_near({5, 5, 0}, 0.05f));
    EXPECT_THAT(find_object("rider")->forward(), is_near(axis::right));

    PathAnimator& path = *find_component<PathAnimator>();
    // The progress of 0.25 is kept. Four seconds of the new 16 add another 0.25, and the last half
    // then takes 8 seconds.
    path.duration = 16;
    run(4);
    EXPECT_NEAR(path.progress(), 0.5f, 0.001f);
    run(9);
    EXPECT_FALSE(path.is_playing());
    EXPECT_THAT(position("rider"), is_near({20, 5, 0}));
}

TEST_F(Animation, ADelayedTweenStartsFromWhereTheObjectIsThenAndTakesOver) {
    Object& object = *create_object("o");
    int completed = 0;
    tween_move_to(object, {10, 0, 0},
                  {.time = 2, .ease = Ease::linear, .on_complete = [&] { completed += 10; }});
    // Starts after one second, when the first tween has brought the object to x = 5, and is
    // halfway up at second 2. The replaced tween must not report completion, which would add 10.
    tween_move_to(object, {5, 4, 0},
                  {.time = 2, .delay = 1, .ease = Ease::linear, .on_complete = [&] { ++completed; }});
    run(2);
    EXPECT_THAT(object.position(), is_near({5, 2, 0}, 0.1f));
    run(2);
    EXPECT_THAT(object.position(), is_near({5, 4, 0}));
    EXPECT_EQ(completed, 1);
}

TEST_F(Animation, OverlappingPulsesLeaveTheScaleAsItWas) {
    Object& object = *create_object("o");
    for (int pulse = 0; pulse < 3; ++pulse) {
        tween_scale_from(object, Vec3(1.2f), {.time = 0.5f, .delay = 0.05f, .ease = Ease::spring});
        // Waits 0, 4 and then 8 steps, so pulses start on top of earlier ones. One that took a
        // half-pulsed scale for the resting one would leave the object the wrong size.
        step(pulse * 4);
    }
    run(1);
    EXPECT_THAT(object.local_scale(), is_near(Vec3(1)));
}

TEST(Easing, EveryCurveJoinsItsEnds) {
    // Counts through the enumeration by number, which relies on spring being its last value.
    for (int index = 0; index <= static_cast<int>(Ease::spring); ++index) {
        EXPECT_NEAR(eased(static_cast<Ease>(index), 0.00001f), 0, 0.01f) << index;
        EXPECT_NEAR(eased(static_cast<Ease>(index), 0.99999f), 1, 0.01f) << index;
    }
}

}  // namespace
}  // namespace ashfall
