/*
 * Checks the scripted movement of scene props: the easing curves on their own, then moves, turns
 * and scalings run by ObjectAnimation, the fading of short-lived objects and the starting point of
 * a clip. Most tests describe a small scene in text, let the engine run for some seconds and
 * compare the object's state with the value worked out for that moment. Times add up over
 * successive run calls, so a change to one shifts the checks after it.
 */
#include "core/props/object_animation.h"
#include "platform/animation/clip_player.h"
#include "platform/render/model.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace ashfall {
namespace {

class Props : public EngineTest {
protected:
    // Loads a new scene around a prop at 10,0,0, with the given fields on its ObjectAnimation. The
    // reference belongs to that scene, so one from an earlier call must not be used after the
    // next.
    ObjectAnimation& animate(const std::string& fields) {
        load("object prop at=10,0,0\n  ObjectAnimation " + fields + "\n  object other\n  object sign hidden");
        prop = find_object("prop");
        return *prop->component<ObjectAnimation>();
    }

    Ref<Object> prop;
};

TEST(EaseFunction, FollowsEachCurveAlsoPastItsEnd) {
    // The third time lies past the end of the curve, where a long frame can land; the values there
    // are not cut off at 1. The Vec3 is merely a holder for three numbers.
    const Vec3 times{0.2f, 0.8f, 1.1f};
    const std::vector<std::pair<tipoEase, Vec3>> curves{
        {tipoEase::linear, {0.2000f, 0.8000f, 1.1000f}},
        {tipoEase::easeInBack, {-0.0465f, 0.2942f, 1.5369f}},
        {tipoEase::easeOutBack, {0.7058f, 1.0465f, 1.0197f}},
        {tipoEase::spring, {0.5573f, 0.9724f, 1.0000f}},
        {tipoEase::easeInCubic, {0.0080f, 0.5120f, 1.3310f}},
        {tipoEase::easeOutCubic, {0.4880f, 0.9920f, 1.0010f}},
        {tipoEase::easeInBounce, {0.0600f, 0.6975f, 0.9244f}},
        {tipoEase::easeOutBounce, {0.3025f, 0.9400f, 1.1444f}},
        {tipoEase::easeOutElastic, {1.1250f, 1.0020f, 1.0002f}},
        {tipoEase::easeOutSine, {0.3090f, 0.9511f, 0.9877f}},
        {tipoEase::easeInOutBack, {-0.0926f, 1.0926f, 1.0663f}},
        {tipoEase::custom, {0.2000f, 0.8000f, 1.1000f}},
    };
    for (const auto& [ease, expected] : curves) {
        Vec3 values;
        for (int index = 0; index < 3; ++index) values[index] = EaseFunction::EaseValue(ease, times[index]);
        EXPECT_THAT(values, is_near(expected)) << static_cast<int>(ease);
    }
    // Between two end values the result is start plus range times the cube of the time: 10 + 8 *
    // 0.125 = 11.
    EXPECT_FLOAT_EQ(EaseFunction::easeInCubic(10, 18, 0.5f), 11);
}

TEST_F(Props, AMoveOvershootsAtItsOwnSpeedAndEndsOnItsTarget) {
    animate("TimeAniPosition=1 target_Position=0,4,0 _tipoEasePosition=easeOutBack masterspeed=0.125");
    // At an eighth of the speed the one-second move takes 8 seconds. After 6 of them it is three
    // quarters through, where this curve is above its target of 4; after 8.1 it must rest exactly
    // on it.
    run(6);
    EXPECT_GT(prop->position().y, 4.1f);
    run(2.1);
    EXPECT_EQ(prop->position(), Vec3(10, 4, 0));
}

TEST_F(Props, ALoopWaitsOutItsDelayEachTimeRound) {
    animate(
        "TimeAniPosition=1 DelayTimeAniPosition=1 isLoopPosition _tipoEasePosition=customValues "
        "customCurvePositionZ=0,0;1,8");
    // One round is a second of delay and a second of movement. At 2.9 the prop waits in its second
    // delay, back at the start; at 3.5 it is half way along the curve from 0 to 8, so at 4.
    run(2.9);
    EXPECT_EQ(prop->position(), Vec3(10, 0, 0));
    run(0.6);
    EXPECT_THAT(prop->position(), is_near({10, 0, 4}, 0.2f));
}

TEST_F(Props, ATurnTakesTheShortWayUnlessItIsAFullOne) {
    // After a quarter of a second, 270 is approached backwards: a quarter of -90 is -22.5, or
    // 337.5. A target of 360 would be no turn at all by the short way, so it goes the long way and
    // stands at 90. The additive turn gives 80 * 0.5 * 0.25 = 10.
    const std::vector<std::pair<std::string, float>> turns{
        {"target_rotation=0,270,0", 337.5f},
        {"target_rotation=0,360,0", 90},
        {"isRotatingAdditive rotation_add=0,80,0 masterspeed=0.5", 10},
    };
    for (const auto& [fields, yaw] : turns) {
        animate("TimeAniRotating=1 initial_rotation=0 " + fields);
        run(0.25);
        EXPECT_NEAR(prop->euler().y, yaw, 2) << fields;
    }
}

TEST_F(Props, ACustomScaleIsNothingUntilItsDelayHasPassed) {
    animate("TimeAniScale=1 DelayTimeAniScale=1 _tipoEase=custom target_scale=3");
    run(0.9);
    EXPECT_EQ(prop->local_scale(), Vec3(0));
    run(1.2);
    EXPECT_EQ(prop->local_scale(), Vec3(3));
}

TEST_F(Props, ResumingOrShowingAgainStartsOver) {
    ObjectAnimation& animation = animate("TimeAniPosition=1 target_Position=0,4,0 obj_show_on_finish=sign");
    run(0.5);
    animation.Pause();
    run(1);
    EXPECT_NEAR(prop->position().y, 2, 0.1f);
    animation.Resume();
    // Checked before any further run: Resume itself puts the prop back at its start, and does not
    // go on from 2.
    EXPECT_EQ(prop->position(), Vec3(10, 0, 0));

    run(2);
    // The move is over by now, yet sign stays hidden until the finishedAnimation message arrives.
    EXPECT_FALSE(find_object("sign"));
    prop->send("finishedAnimation");
    EXPECT_TRUE(find_object("sign"));
    prop->set_active(false);
    prop->set_active(true);
    EXPECT_EQ(prop->position(), Vec3(10, 0, 0));
}

TEST_F(Props, ATargetDestroyedOnTheWayIsLeftAlone) {
    animate("manualTarget=other TimeAniPosition=1 target_Position=0,4,0 TimeAniRotating=1 TimeAniScale=1");
    run(0.5);
    const Ref<Object> target = find_object("other");
    EXPECT_NEAR(target->position().y, 2, 0.1f);
    target->destroy();
    // Keeps the prop and its animation alive while the new scene replaces the rest, so the
    // animation goes on running without its target. It must not fall back on moving the prop
    // itself.
    prop->keep_across_scenes();
    load("object elsewhere");
    run(1);
    EXPECT_EQ(prop->position(), Vec3(10, 0, 0));
}

TEST_F(Props, AShortLivedObjectFadesOverItsLastSecond) {
    // The object named bare gets no Model, so its countdown has to run out with nothing to fade.
    load(
        "object smoke\n  AutoDestruction timetodestroy=3 hidingsoftly\nobject bare\n  AutoDestruction "
        "timetodestroy=3 hidingsoftly");
    const Ref<Model> smoke = find_object("smoke")->add<Model>();
    run(1.9);
    EXPECT_EQ(smoke->own_material().color.a, 1);
    run(0.55);
    EXPECT_NEAR(smoke->own_material().color.a, 0.5f, 0.01f);
    run(0.6);
    EXPECT_TRUE(root_objects().empty());
}

TEST_F(Props, APropSetsOutFromItsPointInTheClip) {
    for (const std::string kind : {"loop", "once"}) {
        write_asset("clips/" + kind + ".clips", "clip recorrido length=10 " +
                                                    std::string(kind == "loop" ? "loop" : "") +
                                                    "\n  move . 0=0 10=10,0,0 linear");
        load("object boat\n  ClipPlayer fade=0 clips=" + kind + "\n  animationTime pointToStart=4");
        const Ref<ClipPlayer> player = find_component<ClipPlayer>();
        EXPECT_FALSE(player->is_playing());
        // The starting point must take effect when play is called, as nothing runs before. The
        // clip covers one unit a second, so from second 4 it reaches 5 after one second, looping
        // or not.
        player->play("recorrido");
        run(1);
        EXPECT_NEAR(player->object().position().x, 5, 0.1f) << kind;
    }
}

}  // namespace
}  // namespace ashfall
