/*
 * Draws small scenes written as text and checks the colour of chosen pixels, along with what
 * cameras report about points and visibility. The Drawing fixture fixes the screen at 200 by 100
 * and writes one plain card model; load then turns scene text into live objects. A picture is
 * captured only after OffscreenContext::shared has been called, inside seen_at or by the test
 * itself. The expected numbers follow from the geometry: with field_of_view=90, a thing at depth
 * 10 is drawn at 5 pixels a unit, so a change of screen or card size moves them.
 */
#include "platform/host/offscreen_context.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/render/particles.h"
#include "platform/render/render_system.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

class Drawing : public EngineTest {
protected:
    // The card is 2 units wide and high, so it reaches one unit to each side of its place, and the
    // pixel positions in the tests rest on that. Its glow lets it show its palette colour in
    // scenes that place no lamp.
    Drawing() {
        test_host.screen = {200, 100};
        write_asset("models/card.model",
                    "palette face=#ffffff\nlook red\n  palette face=#ff0000\nbone hinge\n  box size=2,2,0.01 "
                    "color=face glow=1");
    }

    /// The colour drawn at a viewport point.
    Vec3 seen_at(float x, float y) const {
        OffscreenContext::shared(1, 1);
        const Image image = render_system().capture();
        // Image rows run down from the top while viewport y runs up, hence the flip: (0.875, 0.75)
        // reads column 174, row 25.
        const std::uint8_t* pixel = image.at(round_to_int(x * 199), round_to_int((1 - y) * 99));
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }
};

MATCHER_P3(IsAbout, x, y, z, "") {
    *result_listener << arg.x << "," << arg.y << "," << arg.z;
    return distance(arg, Vec3(x, y, z)) < 0.03f;
}

TEST_F(Drawing, PointsGoToTheScreenAndBackAndAreDrawnThere) {
    load(R"(
object eye at=1,2,3 turn=0,90,0
  Camera field_of_view=90 viewport=0.5,0,0.5,1 vignette=0
object card at=11,7,-2 turn=0,90,0
  Model model=card
)");
    const Ref<Camera> camera = find_component<Camera>();
    // Turned by 90 degrees, the eye looks along +x, so the card is 10 ahead, 5 up and 5 to the
    // right. At depth 10 the view reaches 10 each way, so the card is at 0.75 of the viewport on
    // both axes, and x is 100 + 75 because the viewport is the screen's right half.
    EXPECT_THAT(camera->world_to_screen({11, 7, -2}), IsAbout(175, 75, 10));
    EXPECT_THAT(camera->screen_to_world({175, 75, 10}), IsAbout(11, 7, -2));
    const Ray ray = camera->screen_ray({175, 75});
    EXPECT_THAT(ray.at(distance(ray.origin, {11, 7, -2})), IsAbout(11, 7, -2));
    EXPECT_THAT(seen_at(0.875f, 0.75f), IsAbout(1, 1, 1));
    EXPECT_THAT(seen_at(0.875f, 0.25f), IsAbout(0, 0, 0));

    camera->orthographic = true;
    camera->half_height = 20;
    // Depth no longer scales anything: 5 of 20 units gives 0.5 + 0.125 = 0.625. The corner ray
    // starts 20 right, 20 down and 0.3 in front of the eye.
    EXPECT_THAT(camera->world_to_viewport({11, 7, -2}), IsAbout(0.625f, 0.625f, 10));
    EXPECT_THAT(camera->viewport_ray({1, 0}).origin, IsAbout(1.3f, -18, -17));
}

TEST_F(Drawing, OnlyWhatALiveCameraHasInViewIsVisibleWithNoContext) {
    load(R"(
object eye
  Camera field_of_view=20 layers=0 far=100
object ahead at=0,0,10
  Model model=card
object grazing at=4.3,0,10
  Model model=card
object aside at=5,0,10
  Model model=card
object behind at=0,0,-10
  Model model=card
object beyond at=0,0,110
  Model model=card
object elsewhere at=0,0,10 layer=5
  Model model=card
object off at=0,0,10
  Model model=card disabled
)");
    std::vector<std::string> visible;
    for (const Ref<Model>& model : find_components<Model>()) {
        if (model->is_visible()) visible.push_back(model->object().name());
    }
    // At depth 10 the view is 10 * tan(10 degrees) = 1.76 high each way and, on a screen twice as
    // wide as high, 3.53 wide each way. The card at 4.3 begins at 3.3 and counts as seen, while
    // the one at 5 begins at 4 and does not.
    EXPECT_THAT(visible, testing::ElementsAre("ahead", "grazing"));
    EXPECT_EQ(render_system().visible_to(*find_component<Camera>(), Queue::opaque).size(), 2u);
    find_object("eye")->set_active(false);
    EXPECT_FALSE(find_object("ahead")->component<Model>()->is_visible());
}

TEST_F(Drawing, CamerasStackAndTheInterfaceEscapesTheWorldsEffects) {
    load(R"(
object interface layer=10
  Camera order=2 orthographic half_height=5 clear=depth layers=10
  object panel at=-8,0,50
    Model model=card look=red
object hands layer=5
  Camera order=1 clear=depth layers=5
  object glove at=0,0,40
    Model model=card
object eye
  Camera layers=0 background=#ff0000 saturation=0 vignette=0
object wall at=0,0,10
  Model model=card tint=0,0,0
)");
    EXPECT_THAT(seen_at(0.1f, 0.5f), IsAbout(1, 0, 0));
    // The black wall at 10 is nearer than the glove at 40, so the glove shows only because its
    // camera clears the depth first.
    EXPECT_THAT(seen_at(0.5f, 0.5f), IsAbout(1, 1, 1));
    EXPECT_THAT(seen_at(0.9f, 0.5f), IsAbout(0.3f, 0.3f, 0.3f));

    find_object("eye")->destroy();
    step();
    EXPECT_THAT(seen_at(0.9f, 0.5f), IsAbout(0, 0, 0));
    EXPECT_THAT(seen_at(0.5f, 0.5f), IsAbout(1, 1, 1));

    find_object("hands")->destroy();
    find_object("interface")->destroy();
    step();
    EXPECT_THAT(seen_at(0.5f, 0.5f), IsAbout(0, 0, 0)) << "with no camera at all the screen is black";
    EXPECT_THAT(seen_at(0.1f, 0.5f), IsAbout(0, 0, 0));
}

TEST_F(Drawing, ACanvasOfTheInterfaceDrawsOverTheModelsOfTheCanvasesBelow) {
    // The depth that a canvas leaves is cleared for the next one, though one with nothing drawn leaves none.
    load(R"(
object top layer=10
  Camera order=4 orthographic half_height=5 clear=depth layers=10
  object far at=0,0,50
    Model model=card look=red
object bare layer=11
  Camera order=3 orthographic half_height=5 clear=depth layers=11
object models layer=12
  Camera order=2 orthographic half_height=5 clear=depth layers=12
  object near at=0,0,5
    Model model=card
object eye
  Camera layers=0 background=#0000ff vignette=0
)");
    EXPECT_THAT(seen_at(0.5f, 0.5f), IsAbout(1, 0, 0));
    EXPECT_THAT(seen_at(0.1f, 0.5f), IsAbout(0, 0, 1));
}

TEST_F(Drawing, BlendedThingsGoFromBackToFrontAndSolidOnesHideThem) {
    load(R"(
object eye
  Camera orthographic half_height=1
object near at=0,0,1
  Model model=card tint=1,0,0,0.5
object far at=0,0,2
  Model model=card tint=0,1,0,0.5
object solid at=0,0,3
  Model model=card tint=0,0,1
object hidden at=0,0,4
  Model model=card tint=1,1,1,0.9
)");
    // From the back: blue, then half green gives (0, 0.5, 0.5), then half red gives (0.5, 0.25,
    // 0.25). The scene lists near before far, and blending in that order would give (0.25, 0.5,
    // 0.25) instead.
    EXPECT_THAT(seen_at(0.5f, 0.5f), IsAbout(0.5f, 0.25f, 0.25f));
}

TEST_F(Drawing, AModelFollowsItsBonesFadesBetweenLooksAndWearsOverlays) {
    write_asset("materials/ghost.material", "material color=0,1,0,0.5 blend=alpha flat unlit through_walls");
    load(R"(
object eye
  Camera orthographic half_height=2
object card at=0,0,5
  Model model=card second_look=red fade=0.75
object wall at=9,0,1
  Model model=card tint=0,0,0
)");
    const Ref<Model> model = find_component<Model>();
    // Only the bone moves, not the object. The card leaves the middle and appears 2 of 4 units to
    // the right, at 0.75, where a fade of 0.75 from white to red leaves a quarter of the green and
    // blue.
    find_object("card/hinge")->move_by({2, 0, 0});
    EXPECT_THAT(seen_at(0.5f, 0.5f), IsAbout(0, 0, 0));
    EXPECT_THAT(seen_at(0.75f, 0.5f), IsAbout(1, 0.25f, 0.25f));

    find_object("wall")->set_position({2, 0, 1});
    model->overlays.push_back(Material::shared("materials/ghost"));
    EXPECT_THAT(seen_at(0.75f, 0.5f), IsAbout(0, 0.5f, 0));
    // A copy has a colour of its own, so changing it leaves the picture alone. The model wears the
    // shared material itself, so the next line does show.
    Material::shared("materials/ghost")->copy()->color.a = 0;
    Material::shared("materials/ghost")->color.a = 0.25f;
    EXPECT_THAT(seen_at(0.75f, 0.5f), IsAbout(0, 0.25f, 0));
}

TEST_F(Drawing, GlareSpillsPastABrightThingAndRadialBlurSmearsItWhileTheBudgetAllowsLensEffects) {
    load("object eye\n  Camera field_of_view=90 vignette=0\nobject card at=16,0,10\n  Model model=card");
    const Ref<Camera> camera = find_component<Camera>();
    // The card spans 15 to 17 of the 20 units to the right, which is 0.875 to 0.925 of the screen.
    // This point is about two pixels further out, where only an effect can bring light.
    constexpr float just_outside = 0.94f;
    EXPECT_THAT(seen_at(just_outside, 0.5f), IsAbout(0, 0, 0));
    camera->bloom = 4;
    EXPECT_GT(seen_at(just_outside, 0.5f).g, 0.05f);
    camera->bloom = 0;
    camera->radial_blur = 3;
    EXPECT_GT(seen_at(just_outside, 0.5f).g, 0.2f);

    camera->bloom = 4;
    render_system().budget.lens_effects = false;
    EXPECT_THAT(seen_at(just_outside, 0.5f), IsAbout(0, 0, 0));
    EXPECT_THAT(seen_at(0.9f, 0.5f), IsAbout(1, 1, 1)) << "the card itself is still drawn";
    camera->radial_blur = 0;
    EXPECT_THAT(seen_at(just_outside, 0.5f), IsAbout(0, 0, 0));
    render_system().budget.lens_effects = true;
    EXPECT_GT(seen_at(just_outside, 0.5f).g, 0.05f) << "and the glare comes back at once";
}

TEST_F(Drawing, RadialBlurSmearsAThinBrightLineAllTheWayRatherThanLeavingCopiesOfIt) {
    // A line 3 pixels wide, 60 pixels right of the middle, which the blur carries outwards.
    load(
        "object eye\n  Camera field_of_view=90 vignette=0 radial_blur=20\n"
        "object line at=12,0,10 scale=0.3,1,1\n  Model model=card");
    OffscreenContext::shared(1, 1);
    const Image image = render_system().capture();
    const auto band_brightness = [&](int x) {
        float sum = 0;
        for (int y = 45; y <= 54; ++y) sum += image.at(x, y)[1] / 255.0f;
        return sum / 10;
    };
    // Copies would leave columns between them with nothing of the line in any row.
    for (int x = 158; x <= 195; ++x) EXPECT_GT(band_brightness(x), 0.02f) << "column " << x;
    EXPECT_LT(band_brightness(150), 0.01f) << "nothing spills towards the middle";
}

TEST_F(Drawing, UnderAnOpeningOnlyItsPartOfThePictureIsDrawnAndGlareStillReachesIt) {
    // The opening covers the screen's middle 20 by 20 pixels, and the bright card begins two pixels to its
    // right, so its glare and its smoothed edge spill into the opening.
    load(R"(
object interface layer=10
  Camera order=2 orthographic half_height=5 clear=depth layers=10
  object hole at=0,0,50
    Model model=card tint=1,1,1,0
object eye
  Camera field_of_view=90 vignette=0 bloom=4
object card at=3.4,0,10
  Model model=card
)");
    OffscreenContext::shared(1, 1);
    // With a tint alpha of 0 the hole adds no colour of its own; it only marks a place. At 10
    // pixels a unit it covers columns 90 to 109 and rows 40 to 59.
    find_object("eye")->component<Camera>()->opening = find_object("interface/hole")->component<Model>();
    const Image opened = render_system().capture();
    find_object("interface/hole")->set_active(false);
    const Image whole = render_system().capture();

    const auto row = [](const Image& image, int y) { return std::vector(image.at(90, y), image.at(110, y)); };
    EXPECT_GT(whole.at(109, 50)[1], 10) << "the glare reaches into the opening";
    for (int y = 40; y < 60; ++y) EXPECT_EQ(row(opened, y), row(whole, y)) << "row " << y;
    EXPECT_EQ(opened.at(117, 50)[1], 0) << "the card outside the opening is not drawn";
    EXPECT_GT(whole.at(117, 50)[1], 200) << "a hidden opening leaves the picture whole";
}

TEST_F(Drawing, ALineShowsAnotherColourBehindWallsAndATrailDiesAway) {
    write_asset("materials/route.material", "material color=0,1,0 behind=0,0,1");
    load(R"(
object eye
  Camera orthographic half_height=5
object wall at=0,0,1
  Model model=card
object route
  Line points=-9,0,5;9,0,5 width=1 material=materials/route
object bullet at=-9,3,5
  Trail width=1 lifetime=0.5
)");
    EXPECT_THAT(seen_at(0.25f, 0.5f), IsAbout(0, 1, 0));
    EXPECT_THAT(seen_at(0.5f, 0.5f), IsAbout(0, 0, 1));

    // This step gives the trail its start at x=-9, so the move to 9 draws it across the middle at
    // y=3, which is viewport height 0.8.
    step();
    find_object("bullet")->move_by({18, 0, 0});
    step();
    EXPECT_THAT(seen_at(0.5f, 0.8f), IsAbout(1, 1, 1));
    run(0.6);
    EXPECT_THAT(seen_at(0.5f, 0.8f), IsAbout(0, 0, 0));
}

TEST_F(Drawing, ParticlesFlyAtTheirPlaybackSpeedAndKeepToTheirLimit) {
    load(R"(
object eye
  Camera orthographic half_height=5
object spark at=-5,0,5 turn=0,90,0
  Particles burst=1 speed=10 lifetime=2 size=1 stamp=solid end_color=#ffffff playback_speed=0.5
object rain at=0,50,0
  Particles rate=100 lifetime=1 duration=3
)");
    const Ref<Particles> rain = find_object("rain")->component<Particles>();
    run(2);
    // Two seconds at half speed are one second for the spark, which flies 10 units from -5 to 5:
    // 0.75 of a view 20 units wide.
    EXPECT_THAT(seen_at(0.75f, 0.5f), IsAbout(1, 1, 1));
    EXPECT_THAT(seen_at(0.25f, 0.5f), IsAbout(0, 0, 0));
    EXPECT_NEAR(rain->count(), 100, 5);
    rain->max_particles = 20;
    // Of the drops alive when the limit was set, only those younger than 0.05 seconds are left
    // after this run, about 5. The check therefore holds whether or not a lowered limit removes
    // living drops at once.
    run(0.95);
    EXPECT_LE(rain->count(), 20);
    run(1.2);
    EXPECT_FALSE(rain->is_playing());
    EXPECT_EQ(rain->count(), 0);
}

TEST_F(Drawing, WeatherKeepsItsLookThroughAScopeAndItsTrueSizeInAWideView) {
    load(R"(
object eye
  Camera field_of_view=21 vignette=0
object rain
  Particles fill_view prewarm rate=400 lifetime=1 speed=0 box=0,0,30 size=0.3 stamp=solid color=#ffffff
)");
    run(0.5);
    const Ref<Camera> eye = find_object("eye")->component<Camera>();
    // No time passes between the measurements, so the same drops are compared and only the field
    // of view differs.
    const auto covered = [&](float field_of_view) {
        eye->field_of_view = field_of_view;
        OffscreenContext::shared(1, 1);
        const Image image = render_system().capture();
        float lit = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x) lit += static_cast<float>(image.at(x, y)[0]) / 255;
        }
        return lit / (200 * 100);
    };
    const float naked_eye = covered(21);
    EXPECT_GT(naked_eye, 0.02f);
    EXPECT_NEAR(covered(6), naked_eye, naked_eye * 0.35f);
    // The view at 60 degrees is about three times as wide as at 21 (tan 30 over tan 10.5), so
    // drops that keep their size cover a much smaller share.
    EXPECT_LT(covered(60), naked_eye * 0.4f);
}

}  // namespace
}  // namespace ashfall
