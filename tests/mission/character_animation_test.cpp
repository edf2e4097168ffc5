/*
 * Drives real person and dog templates through walking, biting, rising, dying and being held, and
 * judges them by what can be measured: bone heights, distances, animator states and elapsed game
 * time. Most tests set up a person with the helpers of CharacterTest, let simulated time run, and
 * then look at the pose. Times in one test build on each other, because every run, step or
 * run_until moves the same clock forward. Changing one wait therefore shifts the later checks as
 * well.
 */
#include <set>

#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "mission/character_test.h"
#include "mission/person/body_zone.h"
#include "mission/person/dog.h"
#include "mission/person/person_animation.h"
#include "platform/base/text.h"
#include "platform/physics/queries.h"
#include "platform/render/model.h"
#include "platform/time/clock.h"

namespace ashfall {
namespace {

namespace parameter = person_animation::parameter;
namespace state = person_animation::state;

// Limits for the height of the Head bone above the floor. A body on the ground must stay at or
// below the first and one that is up must exceed the second; the gap leaves room for poses in
// between.
constexpr float lying_head = 0.45f;
constexpr float standing_head = 1.25f;

class CharacterAnimation : public CharacterTest {
protected:
    /// How fast the feet move over the ground while they are flat on it.
    float foot_slip(const PersonControl2& person) {
        // Follows one foot for 240 frames and then the other, adding up path and time only while
        // the foot is down. The result is a speed, so callers can compare it with the walking
        // speed.
        float slipped = 0;
        float seconds = 0;
        for (const char* name : {"LeftFoot", "RightFoot"}) {
            const Object& foot = bone(person, name);
            // The limit grows with the person's scale, so a larger template is judged by the same
            // part of its stride.
            const float planted = 0.083f * person.object().world_scale().y;
            for (int frame = 0; frame < 240; ++frame) {
                const Vec3 before = foot.position();
                step();
                // Both ends of the frame must be low. Frames in which the foot lifts off or lands
                // hold real swing movement and would count as slip.
                if (std::max(before.y, foot.position().y) > planted) continue;
                slipped += distance(before, foot.position());
                seconds += delta_time();
            }
        }
        // An average over hardly any contact says little, and with no contact at all the division
        // below would be zero by zero.
        EXPECT_GT(seconds, 0.2f) << "the feet are hardly ever down";
        return slipped / seconds;
    }
};

TEST_F(CharacterAnimation, FeetKeepTheirGripAtEverySpeed) {
    struct Walker {
        int kind;
        int gait;
        const char* path = "Prefabs/character01v2";
    };
    for (const Walker& walker : {Walker{PersonKind::human, 0},
                                 {PersonKind::zombie, 0},
                                 {PersonKind::zombie, 1},
                                 {PersonKind::zombie, 0, "Prefabs/characterSp38"}}) {
        for (const float speed : {0.3f, 0.6f, 1.0f, 1.4f, 2.0f, 2.6f, 3.5f, 5.2f}) {
            // A fresh stage for each speed keeps earlier walkers out of the way of the next one.
            clear_stage();
            PersonControl2& person = add_person(walker.kind, {}, walker.path);
            set_walking(person, speed);
            person.anim->set_int(parameter::zombie_action, walker.gait);
            run(1);
            // The allowance is a share of the speed: at 2.0 the feet may slide at 0.3, at 0.3 only
            // at 0.045.
            EXPECT_LT(foot_slip(person), 0.15f * speed)
                << walker.path << " kind " << walker.kind << " gait " << walker.gait << " at " << speed;
        }
    }
}

TEST_F(CharacterAnimation, AHumanGoesThroughAllItsWaysOfWaitingAndCanBeBittenInAny) {
    PersonControl2& idler = add_person(PersonKind::human);
    std::set<std::string> seen{"human_locomotion"};
    // The comma operator records the current state and then tests the count. The set already holds
    // the locomotion state, so seven further names end the wait early; otherwise it gives up after
    // 900 seconds.
    run_until([&] { return seen.insert(idler.anim->state()), seen.size() == 8; }, 900);
    for (const auto name :
         {state::look, state::alert, state::looking_round, state::frightened, state::crouched})
        EXPECT_TRUE(seen.contains(std::string(name))) << name;

    // A bite kills, so each recorded state needs a new human, which is put straight into that
    // state instead of waiting for it to come up.
    for (const std::string& name : seen) {
        PersonControl2& human = add_person(PersonKind::human);
        step();
        human.anim->play(name);
        human.atacado();
        step(2);
        EXPECT_EQ(human.anim->state(), state::bitten) << "from " << name;
        EXPECT_TRUE(human.isdead);
    }
}

TEST_F(CharacterAnimation, ABiteLandsOnTheNeckAndTheVictimLiesUntilItTurns) {
    load_mission().human_died_permitted = 2;
    cinderwake().humanos_alcanzados = 0;
    PersonControl2& victim = add_person(PersonKind::human, {0, 0, 2});
    PersonControl2& zombie = add_person(PersonKind::zombie);
    set_walking(zombie, 0.8f);
    zombie.anim->set_int(parameter::zombie_action, 0);
    // Left over from a freeze before play began.
    victim.anim->set_trigger(parameter::get_up);

    ASSERT_TRUE(run_until([&] { return victim.isdead; }));
    run(0.55);
    EXPECT_EQ(zombie.anim->state(), state::neck_bite);
    EXPECT_LT(distance(zombie.object().find_descendant("jaw")->position(), victim.cuello->position()), 0.3f);

    run(2.5);
    // The victim is shot about 3 seconds after the bite, while it lies there. It must stay down
    // for another 3.3 seconds, to about 6.3, and be standing 3.5 seconds later, so the hit may
    // neither wake it early nor keep it down.
    shoot(victim, 1);
    EXPECT_FALSE(run_until([&] { return head_height(victim) > lying_head; }, 3.3));
    run(3.5);
    EXPECT_GT(head_height(victim), standing_head);
    EXPECT_EQ(zombie.anim->state(), state::shambling);
}

// The blood shows half a second after the bite, the stain darkens by a fortieth every 0.05 s, and the
// blood goes at eight seconds; a frame rate that the steps do not divide keeps those times.
TEST_F(CharacterAnimation, ABittenHumanBleedsForItsStatedTimesAtThirtyFrames) {
    set_frame_rate(30);
    PersonControl2& human = add_person(PersonKind::human);
    step();
    ASSERT_FALSE(human.bodyrenderer->second_look.empty());
    const Ref<Object> blood = human.object().find_descendant("bite_blood");
    ASSERT_TRUE(blood);
    // If the blood were already showing, the first wait below would end at once and prove nothing.
    ASSERT_FALSE(blood->is_active_self());
    human.atacado();
    const float bitten_at = game_time();
    const float frame = 1.0f / 30;
    // A change is noticed at the first frame on or after its time, so it may be seen up to one
    // frame late but not early. The middle of that frame is the expected value, which accepts from
    // 0.001 seconds before the stated time to about 0.034 after it.
    const auto expect_after = [&](float seconds, const std::function<bool()>& condition) {
        EXPECT_TRUE(run_until(condition, 10));
        EXPECT_NEAR(game_time() - bitten_at, seconds + frame / 2, frame / 2 + 1e-3f);
    };
    expect_after(0.5f, [&] { return blood->is_active_self(); });
    // The first of the forty steps comes together with the blood, so 39 intervals remain: 0.5 +
    // 1.95 = 2.45 seconds. The limit just under 1 allows for rounding in the repeated additions.
    expect_after(0.5f + 39 * 0.05f, [&] { return human.bodyrenderer->fade >= 0.999f; });
    expect_after(8, [&] { return !blood->is_active_self(); });
}

TEST_F(CharacterAnimation, OneThatStartsOutTurningBecomesAZombieThatCanBeKilled) {
    const PersonControl2& person = add_person(PersonKind::turning);
    EXPECT_TRUE(run_until([&] { return person.person_actual_type == PersonKind::zombie; }, 6));
    EXPECT_FALSE(person.isdead);
}

TEST_F(CharacterAnimation, HitsNeitherRaiseAZombieThatIsDownNorStopItRising) {
    for (const int kind : {PersonKind::lying, PersonKind::underground}) {
        SCOPED_TRACE(kind);
        PersonControl2& zombie = add_person(kind);
        zombie.cuerpo_id = 1;
        zombie.start_to_up = 3;
        step();
        zombie.activarzombie();
        // No step runs between activation and this check, so the very first pose must already be a
        // low one.
        EXPECT_LT(head_height(zombie), 1) << "it is seen standing first";

        shoot(zombie, 1);
        // With start_to_up at 3, the head must stay low for 2.9 seconds in spite of the shot. Half
        // a second later the rise is under way, and the second shot falls into it.
        EXPECT_FALSE(run_until([&] { return head_height(zombie) > 1.1f; }, 2.9));
        run(0.5);
        // The state is read rather than named, so the same check serves both kinds whichever way
        // they get up.
        const std::string rising = zombie.anim->state();
        shoot(zombie, 1);
        step(3);
        EXPECT_EQ(zombie.anim->state(), rising);
        // A hit that was only put off during the rise would show up as a flinch in these 3
        // seconds.
        EXPECT_FALSE(run_until([&] { return zombie.anim->state() == "zombie_hit"; }, 3))
            << "it flinches late";
        EXPECT_GT(head_height(zombie), standing_head);
    }
}

TEST_F(CharacterAnimation, EveryBodyCanBeShotInTheHeadAndFallsFlatInOnePiece) {
    // Numbers 0 to 17 choose a body of the common template through cuerpo_id. Numbers 18 to 35
    // choose a template of their own, from characterSp21 to characterSp38.
    for (int number = 0; number < 36; ++number) {
        const bool is_super = number >= 18;
        clear_stage();
        PersonControl2& zombie =
            add_person(PersonKind::zombie, {},
                       is_super ? format("Prefabs/characterSp{}", number + 3) : "Prefabs/character01v2");
        zombie.cuerpo_id = is_super ? 0 : number;
        // The speeds repeat every twelve bodies, from standing still to 2.2, so the shots catch
        // different poses.
        set_walking(zombie, 0.2f * static_cast<float>(number % 12));
        run(0.7);
        SCOPED_TRACE(zombie.bodyrenderer->model());

        const Vec3 face = bone(zombie, "Head").to_world({0, 0.12f, 0});
        // The ray starts 5 above and 10 in front of the face and points straight at it. That is
        // about 11.2 away, well within the range of 20.
        const auto hit =
            raycast({face + Vec3(0, 5, 10), normalized(Vec3(0, -5, -10))}, 20, LayerMask::of(Layer::person));
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object->component<ZombieBodyParameter>()->zone_body, BodyZone::head);

        // The object and point found by the ray are passed on, unlike shoot(), which strikes the
        // chest.
        zombie.activaBody(1000, 1, -axis::forward, hit->object, hit->point, BodyZone::head);
        run(3.9);
        // Chest low means it fell, centre above zero means it did not sink through the floor, and
        // a neck close to the centre means the body was not pulled apart.
        EXPECT_LT(zombie.pecho->position().y, 0.55f);
        EXPECT_GT(zombie.centro->position().y, 0);
        EXPECT_LT(distance(zombie.cuello->position(), zombie.centro->position()), 0.9f);
    }
}

TEST_F(CharacterAnimation, TheDogRunsAtAZombieAndHoldsIt) {
    PersonControl2& zombie = add_person(PersonKind::zombie);
    set_walking(zombie, 0.5f);
    const Ref<Object> dog = instantiate("Prefabs/dog", {0, 0, 6}, {});
    dog->component<dogControl>()->send_after(zombie);

    ASSERT_TRUE(run_until([&] { return zombie.damage > 0; }, 3));
    run(2);
    EXPECT_EQ(zombie.anim->state(), state::attack);
    // Multiplying by (1, 0, 1) drops the height of the jaw, so only the distance over the ground
    // counts.
    EXPECT_LT(distance(dog->find_descendant("jaw")->position() * Vec3(1, 0, 1), zombie.object().position()),
              0.55f);
    EXPECT_TRUE(run_until([&] { return !dog->is_active(); }, 9));
}

}  // namespace
}  // namespace ashfall
