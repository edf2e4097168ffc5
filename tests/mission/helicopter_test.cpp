/*
 * Plays helicopter missions and checks the cabin round the sniper's view and the briefing that
 * shows the helicopter in flight. The cabin tests start with fly(), which hands back the cabin's
 * frame once play has begun. Pictures then captures the scene with that frame and without it, and
 * Difference turns the two images into the share of pixels that changed in a band of the screen.
 * The briefing tests stop before play and look at the interface objects, the drone and the camera
 * that films the helicopter. The last test begins a mission without the helicopter setting and
 * expects the frame to be inactive.
 */
#include "mission/vehicles/helicopter.h"

#include <cstring>

#include "drive/shortcuts.h"
#include "platform/host/offscreen_context.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "support/mission_test.h"
#include "weapon/controller/shot.h"

namespace ashfall {
namespace {

class Helicopter : public MissionTest {
protected:
    /// Starts a helicopter mission on a screen of that size, and returns the cabin once play has begun.
    Ref<Object> fly(ScreenSize screen) {
        // The screen size and the helicopter setting belong to the mission's start, so both are in
        // place before begin().
        test_host.screen = screen;
        helicopter = 1;
        begin({zombie(middle)});
        const Ref<Object> frame = find_object("cabin")->find_descendant("frame");
        run(1.5);  // Out of the fade that ends the fly-in.
        return frame;
    }
};

/// The picture with the cabin and without it.
struct Pictures {
    // No time runs between the two captures, so whatever differs between them comes from the frame
    // alone. The frame is passed active and is inactive afterwards.
    explicit Pictures(Object& frame) {
        OffscreenContext::shared(1, 1);
        with = render_system().capture();
        frame.set_active(false);
        without = render_system().capture();
    }
    Image with;
    Image without;
};

/// How much of a band of the picture the cabin changes, with the scene standing still.
class Difference {
public:
    // Keeps references, not copies, so both images must outlive this object.
    Difference(const Image& with, const Image& without) : with_(with), without_(without) {}

    // Takes the edges as fractions of the picture, with heights counted from the bottom, and flips
    // them because row 0 is the top. On a 256x144 picture in(0, 0.2f, 0.05f, 0.8f) covers rows 28
    // to 114 and columns 0 to 11, which is 87 times 12 or 1044 pixels.
    float in(float left, float bottom, float right, float top) const {
        int changed = 0;
        int all = 0;
        for (int y = floor_to_int((1 - top) * with_.height); y < floor_to_int((1 - bottom) * with_.height);
             ++y) {
            for (int x = floor_to_int(left * with_.width); x < floor_to_int(right * with_.width); ++x) {
                // A pixel counts as changed as soon as one of its first three bytes differs,
                // however slightly.
                changed += std::memcmp(with_.at(x, y), without_.at(x, y), 3) != 0 ? 1 : 0;
                ++all;
            }
        }
        // A band too thin to hold a pixel would give 0 / 0, which is not a number and fails the
        // comparisons made here, so it can't pass unnoticed.
        return static_cast<float>(changed) / static_cast<float>(all);
    }

private:
    const Image& with_;
    const Image& without_;
};

TEST_F(Helicopter, ItsCabinFramesTheViewLeavesTheMiddleAndTheShotClearAndHidesWhenZoomed) {
    const Ref<Object> frame = fly({256, 144});
    ASSERT_TRUE(frame->is_active());
    Object& eye = sniper().object();
    // Follows the line of a shot: from the eye straight ahead, as far as a shot reaches and on the
    // layers it can hit.
    const auto hit = raycast({eye.position(), eye.forward()}, Shot::reach, sniper().HitLayers);
    // A hit on something else in the scene is fine. What must not come first is an object under
    // the same root as the eye, and the cabin would be one if it hung there.
    EXPECT_TRUE(!hit || &hit->object->root() != &eye.root()) << "nothing of the sniper's stops his shot";

    const Pictures pictures(*frame);
    const Difference cabin(pictures.with, pictures.without);
    EXPECT_GT(cabin.in(0, 0.2f, 0.05f, 0.8f), 0.9f) << "the door post";
    EXPECT_GT(cabin.in(0.2f, 0.95f, 0.8f, 1), 0.5f) << "the top of the door";
    EXPECT_GT(cabin.in(0.3f, 0, 0.7f, 0.05f), 0.5f) << "the floor";
    // Zero is exact here: one changed pixel in this band fails the test.
    EXPECT_EQ(cabin.in(0.2f, 0.2f, 0.8f, 0.75f), 0) << "the middle";

    tap_when_ready("btn_zoom");
    run(1);
    EXPECT_FALSE(frame->is_active());
}

TEST_F(Helicopter, ItsDoorPostStandsInATabletsNarrowerView) {
    // Same height as the 256x144 screen but 4:3 instead of 16:9, so the sides of the view are cut.
    // The post's band is now 9 columns wide, since 0.05 * 192 is 9.6.
    const Pictures pictures(*fly({192, 144}));
    const Difference cabin(pictures.with, pictures.without);
    EXPECT_GT(cabin.in(0, 0.2f, 0.05f, 0.8f), 0.9f) << "the door post";
    EXPECT_EQ(cabin.in(0.2f, 0.2f, 0.8f, 0.75f), 0) << "the middle";
}

TEST_F(Helicopter, ItsOwnMissionsBriefOverAPictureOfItInPlaceOfALostSignal) {
    // Mission 4 has the flight behind its briefing. Mission 1 is the counterexample and must show
    // the lost signal instead.
    for (const auto& [number, flown] : {std::pair{4, true}, {1, false}}) {
        open_mission(3, MissionType::special, number);
        ASSERT_TRUE(run_until([] { return is_shown("btn_start"); })) << number;
        EXPECT_EQ(is_shown("helicopter_flight"), flown) << number;
        EXPECT_EQ(is_shown("no_signal"), !flown) << number;
        // The drone is looked up under the flight's picture, so the aim is checked just for the
        // mission that shows it.
        if (!flown) continue;
        const Object& drone = shown_object("helicopter_flight/drone");
        const Vec3 to_helicopter =
            find_component<HelicopterController>()->helicopter_obj->position() - drone.position();
        EXPECT_LT(angle_between(drone.forward(), to_helicopter), 1);
    }
}

TEST_F(Helicopter, ItsBriefingFliesItInTheUpperHalfClearOfTheTitleAndTheButtonOnEveryScreen) {
    // One screen is 4:3 and the other about 2.37:1, so a camera that suits one shape alone fails
    // on the other.
    for (const ScreenSize screen : {ScreenSize{1024, 768}, ScreenSize{2560, 1080}}) {
        test_host.screen = screen;
        open_mission(1, MissionType::special, 4);
        ASSERT_TRUE(run_until([] { return is_shown("helicopter_flight"); }));
        // Gives the picture half a second before the first sample.
        run(0.5);
        const Camera& eye = *shown_object("helicopter_flight").component_in_children<Camera>();
        const Object& helicopter = *find_component<HelicopterController>()->helicopter_obj;
        // The title's top lies at the middle of the screen, and the bar with the region's name above 0.9.
        for (int second = 0; second < 14; ++second, run(1)) {
            // Viewport heights grow upwards from 0 to 1. The limits of 0.6 and 0.8 leave a tenth
            // of the screen free towards the title and towards the bar.
            const float height = eye.world_to_viewport(helicopter.position()).y;
            EXPECT_GT(height, 0.6f) << "second " << second << " at " << screen.width << "x" << screen.height;
            EXPECT_LT(height, 0.8f) << "second " << second << " at " << screen.width << "x" << screen.height;
        }
    }
}

TEST_F(Helicopter, NoCabinStandsRoundTheViewOnARoof) {
    // Calls begin() directly instead of fly(), so this test doesn't ask for a helicopter.
    begin({zombie(middle)});
    EXPECT_FALSE(find_object("cabin")->find_descendant("frame")->is_active());
}

}  // namespace
}  // namespace ashfall
