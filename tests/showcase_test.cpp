/*
 * Renders a scene offscreen and checks that what should be visible really changes pixels, instead
 * of comparing with stored pictures. A test projects an object or a bone to a screen point,
 * captures pictures before and after a change, and counts the differing pixels in a box around
 * that point. The thresholds are well below the area of the box, except where any change at all is
 * enough. The last test applies the same idea to sound and measures the loudness of a recording.
 */
#include <cmath>

#include "drive/hands.h"
#include "platform/audio/mixer.h"
#include "platform/base/text.h"
#include "platform/host/offscreen_context.h"
#include "platform/physics/ragdoll.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

/// The engine's fixture scene, drawn with no window: two people in the lit street, a button and a title.
class Showcase : public EngineTest {
protected:
    Showcase() {
        test_host.screen = {640, 360};
        // The context takes its size from the host's screen, so the screen has to be set first.
        OffscreenContext::shared(test_host.screen.width, test_host.screen.height);
        load_scene("showcase");
        step();
    }

    static Image picture() { return render_system().capture(); }

    static Vec2 on_screen(const Object& object) {
        const Vec3 point = find_object("Camera")->component<Camera>()->world_to_screen(object.position());
        return {point.x, point.y};
    }

    /// Pixels of a box, centred on a screen point, that differ clearly between two pictures.
    static int changed(const Image& before, const Image& after, Vec2 centre, Vec2 half_size) {
        int count = 0;
        // Screen points count y from the bottom and picture rows count from the top: in a picture
        // 360 high, y = 100 is row 260.
        const int top = round_to_int(static_cast<float>(before.height) - centre.y);
        for (int y = top - round_to_int(half_size.y); y <= top + round_to_int(half_size.y); ++y) {
            for (int x = round_to_int(centre.x - half_size.x); x <= round_to_int(centre.x + half_size.x);
                 ++x) {
                // A box may reach over the edge; the part outside just adds nothing. Only the size
                // of the first picture is checked, so both must be equally large.
                if (x < 0 || y < 0 || x >= before.width || y >= before.height) continue;
                int difference = 0;
                for (int channel = 0; channel < 3; ++channel)
                    difference += std::abs(before.at(x, y)[channel] - after.at(x, y)[channel]);
                // The three colour differences are summed: 20 in each gives 60 and does not count,
                // 21 in each gives 63 and does.
                if (difference > 60) ++count;
            }
        }
        return count;
    }

    /// What a box looks like with and without an object.
    static int drawn_by(Object& object, Vec2 centre, Vec2 half_size) {
        // No frame is stepped between the two pictures, so animation cannot add to the difference.
        // The object must be active on entry, and it is left active.
        const Image with = picture();
        object.set_active(false);
        const Image without = picture();
        object.set_active(true);
        return changed(with, without, centre, half_size);
    }

    static Ref<Object> bone(std::string_view person, std::string_view name) {
        return find_object(person)->find_descendant(format("mixamorig_{}", name));
    }
};

TEST_F(Showcase, ALitFigureIsDrawnWhereItStandsAndMovesAsItIsAnimated) {
    Object& walker = *find_object("walker");
    const Vec2 chest = on_screen(*bone("walker", "Spine1"));
    // The box is 25 by 25, about 625 pixels, so nearly half of it has to be the figure.
    EXPECT_GT(drawn_by(walker, chest, {12, 12}), 300);

    // Both the position and the picture must be taken before time runs, as they are what the later
    // ones are compared with.
    const Vec3 hand = bone("walker", "RightHand")->position();
    const Image now = picture();
    run(0.7);
    EXPECT_GT(distance(bone("walker", "RightHand")->position(), hand), 0.002f)
        << "even standing, he breathes";
    EXPECT_GT(changed(now, picture(), on_screen(*bone("walker", "Hips")), {25, 60}), 0) << "the skin follows";
}

TEST_F(Showcase, AFigureLetGoFallsInOnePieceAndIsDrawnWhereHeLies) {
    const auto limb = [](std::string_view name) { return bone("faller", name); };
    // Projected while he still stands. Later the same bone gives the place where he lies.
    const Vec2 standing = on_screen(*bone("faller", "Spine1"));
    const Image before = picture();
    const float hips_height = bone("faller", "Hips")->position().y;

    const std::vector<Ref<RigidBody>> bodies = build_ragdoll({limb("Hips"),
                                                              {limb("LeftUpLeg"), limb("RightUpLeg")},
                                                              {limb("LeftLeg"), limb("RightLeg")},
                                                              limb("Spine1"),
                                                              limb("Neck"),
                                                              {limb("LeftArm"), limb("RightArm")},
                                                              {limb("LeftForeArm"), limb("RightForeArm")}},
                                                             find_object("faller")->forward());
    // The push is applied at chest height, so it tips him over as well as moving him.
    bodies[0]->add_impulse_at({0, 0, 30}, bone("faller", "Spine1")->position());
    run(4);

    EXPECT_LT(bone("faller", "Hips")->position().y, hips_height - 0.5f);
    // A neck still within 0.8 of the hips shows that the joints held during the fall.
    EXPECT_LT(distance(bone("faller", "Neck")->position(), bone("faller", "Hips")->position()), 0.8f);
    EXPECT_GT(changed(before, picture(), standing, {10, 10}), 150) << "he is no longer drawn standing";
    EXPECT_GT(drawn_by(*find_object("faller"), on_screen(*bone("faller", "Spine1")), {20, 20}), 100);
}

TEST_F(Showcase, WithoutLiveShadowsAFigureKeepsTheSoftPatchUnderItsFeet) {
    Object& shadow = *find_object("walker/shadow");
    const Vec2 feet = on_screen(*find_object("walker"));
    const Image live = picture();
    render_system().budget.shadows = false;
    const Image plain = picture();
    // The difference between the two pictures comes from the live shadows alone. What follows is
    // measured with them switched off, so the patch has to show without their help.
    EXPECT_GT(changed(live, plain, feet, {80, 60}), 99) << "the shadows of his limbs are gone";
    EXPECT_GT(drawn_by(shadow, feet, {10, 5}), 30) << "the patch stays";
}

TEST_F(Showcase, LatinAndCyrillicLettersAreBothDrawn) {
    const Vec2 centre = spot_of_text("Ashfall · Пепел");
    Object& title = *find_object("UI/header/title");
    // The boxes span -85 to -15 and 30 to 90 around the centre and do not overlap, so neither
    // alphabet can pass on the other's pixels.
    EXPECT_GT(drawn_by(title, centre - Vec2(50, 0), {35, 6}), 150) << "Ashfall";
    EXPECT_GT(drawn_by(title, centre + Vec2(60, 0), {30, 6}), 150) << "Пепел";
}

TEST_F(Showcase, AClickOnTheButtonIsAnsweredAndHeard) {
    mixer().start_recording();
    run(0.2);
    // Throws away whatever sounded while the scene settled, so that only sound from the click
    // onwards is measured.
    mixer().take_recording();
    tap("UI/footer/play");
    run(0.4);
    const Recording heard = mixer().take_recording();

    EXPECT_TRUE(was_logged("clicked UI/footer/play"));
    double energy = 0;
    for (const float sample : heard.left) energy += sample * sample;
    // This is the root mean square of the samples. An empty recording gives 0 / 0, which is not a
    // number and fails the comparison too.
    EXPECT_GT(std::sqrt(energy / static_cast<double>(heard.left.size())), 0.001) << "silence is 0";
}

}  // namespace
}  // namespace ashfall
