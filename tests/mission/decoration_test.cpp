/*
 * Loads small scenes written as text, lets them run, and checks what the decoration components did
 * to models, particles, sprites and cameras. Expected values are worked out from the fields in the
 * scene text, so a change to a field there needs a matching change in the checks below it.
 */
#include "mission/cameras/fade.h"
#include "mission/decoration/mesh_combiner.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/render/model/model_data.h"
#include "platform/render/particles.h"
#include "platform/ui/sprite.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace ashfall {
namespace {

using Decoration = EngineTest;

TEST_F(Decoration, MergedModelsCoverWhatTheirPartsDidAndCanBeTakenApart) {
    load(R"(
object group at=10,0,0 turn=0,90,0
  CombineChildren RecombineOnAllDestroyed
  repeat 2
    object crate$i at=0,0,$(i*4)
      Model model=props/supply_box
)");
    // The group's quarter turn carries the crate's offset of 4 along z over to x, which puts
    // crate1 at x = 14, the far end. Its highest corner must therefore be that of the merged model
    // too, which fails if the merge drops the group's turn or place.
    const Model& part = *find_object("crate1")->component<Model>();
    const Model& merged = *find_object("CombinedMesh_group")->component<Model>();
    EXPECT_FALSE(part.is_live());
    EXPECT_EQ(merged.data().triangle_count(0), 2 * part.data().triangle_count(0));
    EXPECT_THAT(merged.bounds().max, is_near(part.bounds().max));

    find_component<CombineChildren>()->UncombineChildrens();
    EXPECT_TRUE(part.is_live() && !merged.is_live());
    // The crate moves while the parts are separate, so the last check passes only if the new merge
    // is built from present positions and not from the first ones.
    part.object().move_by({0, 5, 0});
    // Asking again while already apart must not stop the parts from merging later.
    find_component<CombineChildren>()->UncombineChildrens();
    run(3.1);
    EXPECT_TRUE(merged.is_live());
    EXPECT_THAT(merged.bounds().max, is_near(part.bounds().max));
}

TEST_F(Decoration, AGustGivesTheDustThePapersSpeedAndLifetimeTheOtherWayRound) {
    load(R"(
object gust
  paperswind smoke=./dust papers=./litter
  object dust
    Particles play_on_start=false
  object litter
    Particles play_on_start=false
)");
    const Particles& dust = *find_object("dust")->component<Particles>();
    const Particles& litter = *find_object("litter")->component<Particles>();
    int gusts = 0;
    // Starts at 1, which lies outside the range of 1.5 to 3 checked below, so no gust can be
    // mistaken for it.
    for (float last_speed = 1; gusts < 8; ++gusts) {
        ASSERT_TRUE(run_until([&] { return dust.speed.x != last_speed; }, 16));
        last_speed = dust.speed.x;
        EXPECT_TRUE(dust.is_playing());
        EXPECT_GE(dust.speed.x, 1.5f);
        EXPECT_LE(dust.speed.x, 3);
        EXPECT_GE(dust.lifetime.x, 2);
        EXPECT_LE(dust.lifetime.x, 5);
        if (litter.max_particles > 0) {
            // Dust with speed 2 and lifetime 4 goes with papers of speed 4 and lifetime 2.
            EXPECT_EQ(litter.speed.x, dust.lifetime.x);
            EXPECT_EQ(litter.lifetime.x, dust.speed.x);
        }
    }
}

TEST_F(Decoration, PropsMoveAndChangeAsTheirFieldsSay) {
    load(R"(
object eye tag=MainCamera at=0,5,0
  Camera
object behind at=0,0,-4
  Sprite
  BillboardLaub
object ahead at=4,0,4
  Sprite color=#000000
  BillboardLaub
  buttonAnimatedColor buttonBase=. colorTo=#ffffff aniLoop=1
object star
  RotateStar rotationto=0,90,0 delay=0 timerotate=3 easetyper=linear
object drifter
  wintermove
object follower
  samepos target=drifter initialoffset=0,1,0
)");
    run(2);
    EXPECT_FALSE(find_object("behind")->component<Sprite>()->is_enabled());
    // The camera stands 5 higher, yet the expected direction is level: the sprite turns towards it
    // only about the upright axis.
    EXPECT_THAT(find_object("ahead")->forward(), is_near(normalized({-1, 0, -1})));
    EXPECT_NEAR(find_object("ahead")->component<Sprite>()->color.r, 1, 0.02f);
    // A linear turn of 90 degrees in 3 seconds has reached 60 after 2.
    EXPECT_NEAR(find_object("star")->euler().y, 60, 1);
    EXPECT_GT(length(find_object("drifter")->position()), 0.5f);
    EXPECT_THAT(find_object("follower")->position(), is_near(find_object("drifter")->position() + axis::up));
}

TEST_F(Decoration, AFadeThatInterruptsAnotherStillClears) {
    const Ref<Camera> curtain = instantiate("Prefabs/CameraBlack")->component<Camera>();
    fade::play(fade::to_black_slowly);
    run(3);
    EXPECT_TRUE(curtain->is_live());
    fade::play(fade::to_black_slowly);
    // Stops the second fade before it is over, so the clearing one starts from a curtain in
    // mid-change.
    run(0.9);
    fade::play(fade::from_black_slowly);
    run(2.1);
    EXPECT_FALSE(curtain->is_live());
}

}  // namespace

}  // namespace ashfall
