/*
 * Tries the shared widgets one by one in small scenes written as text: buttons, timed effects,
 * saved places, bars, labels and the loading overlay. Most tests load a scene, act on it through
 * taps, time or direct calls, and compare the state of the components. Save keys, language texts
 * and shared flags are read by the widgets themselves, so they are set before the step that should
 * notice them.
 */
#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "drive/eyes.h"
#include "drive/hands.h"
#include "frontend/loading_overlay.h"
#include "frontend/widgets/game_button.h"
#include "frontend/widgets/placement.h"
#include "frontend/widgets/stat_bars.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using Widgets = EngineTest;

TEST_F(Widgets, TheWholeKitLoadsAndItsDialogCloses) {
    load_scene("kit");
    step();
    // The tap throws when the button cannot be reached, which is the proof that the dialog covers
    // it.
    EXPECT_THROW(tap("fire"), std::runtime_error) << "behind the dimmer";
    tap("btn_close");
    EXPECT_TRUE(shown_objects("dialog").empty());
}

TEST_F(Widgets, ALockedButtonSendsNothingBehindAModalWindowButItsSubscribersHear) {
    load(R"(
object screen
  Canvas
  object box
    hideAction
  object close
    tk2dUIItem size=30 target=box click=hide dont_work_if_ui_window_opened deactivateTextOnPress
    Text text=X gradient=2 color=1,1,1,0.8
  object window hidden
    Canvas order=40
    ModalBox
)");
    const Ref<Text> caption = find_component<Text>();
    int presses = 0;
    // A subscriber of its own, apart from the click action that hides the box.
    find_component<tk2dUIItem>()->pressed.connect([&] { ++presses; });
    find_object("screen/window")->set_active(true);
    cinderwake().is_ui_window_opened = true;
    tap("close");
    // The lock holds back the action but not the signal, so the press is counted while the box
    // stays.
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(shown_objects("box").size(), 1u);
    EXPECT_EQ(caption->gradient, 2);

    // Dimming runs from the first press, and a second one must not remember the dimmed look.
    find_object("screen/window")->set_active(false);
    cinderwake().is_ui_window_opened = false;
    tap("close");
    EXPECT_TRUE(shown_objects("box").empty());
    run(0.5);
    tap("close");
    EXPECT_FLOAT_EQ(caption->color.a, 0.3f);
    run(0.5);
    EXPECT_EQ(caption->gradient, 2);
    // One second after the first press the look is back, though the second came only half a second
    // ago. Had that one stored the dimmed look, 0.3 would remain.
    EXPECT_FLOAT_EQ(caption->color.a, 0.8f);
}

TEST_F(Widgets, APulseComesAfterFiveToTenSecondsAndHidingStopsAFade) {
    load(R"(
object pulsing
  Text text=A
  tk2dTextEffects effect_scale effect_glow GlowColor=#ff0000
object fading
  Sprite size=1
  tk2dButtonEffects effect_hide
)");
    const Ref<Object> fading = find_object("fading");
    run(0.2);
    fading->set_active(false);
    const float alpha = fading->component<Widget>()->color.a;
    // 0.2 seconds hold ten steps of 0.05, which take 1 down to 0.5. The tolerance leaves room for
    // one step more or less.
    EXPECT_NEAR(alpha, 0.5f, 0.06f) << "a step of 0.05 every 0.02 s, whatever the frame rate";

    const Ref<Text> text = find_component<Text>();
    // The limit of 11 seconds lies beyond the latest moment at which a pulse may begin.
    EXPECT_TRUE(run_until([&] { return text->object().local_scale().x > 1.04f; }, 11));
    EXPECT_GT(game_time(), 5);
    // The glow is pure red, so the green of the white text has to fall on the way there.
    EXPECT_LT(text->color.g, 0.5f);
    run(1);
    EXPECT_EQ(text->object().local_scale(), Vec3(1));
    EXPECT_EQ(text->color, Color());
    // Seconds have passed since the object was hidden, and the fade must not have moved on.
    EXPECT_EQ(fading->component<Widget>()->color.a, alpha);
}

TEST_F(Widgets, ASavedPlaceCountsOnlyWithBothKeysAndAResetForgetsIt) {
    SaveLoadData::saveFloat("btn_fire_x", 0.25f);
    load(R"(
object CameraGUI
  Canvas
  object btn_fire
    AdjustPos UINamePos=btn_fire CameraUIString=CameraGUI align=DownCenter offsetY=0.1
)");
    const Ref<AdjustPos> anchor = find_component<AdjustPos>();
    const auto is_at = [&](Vec2 point) {
        // Compares fractions of the view, so the same numbers hold for any screen size.
        return distance(Vec2(find_component<Camera>()->world_to_viewport(anchor->object().position())),
                        point) < 1e-4f;
    };
    // With only the x saved the anchor keeps to its designed place and ignores the 0.25.
    EXPECT_TRUE(is_at({0.56f, 0.1f}));

    SaveLoadData::saveFloat("btn_fire_y", 0.5f);
    anchor->updateAdjust();
    test_host.screen = {1024, 768};
    step();
    // The saved place replaces the alignment, but the offset still counts: 0.5 plus 0.1 gives 0.6.
    // A screen of another shape does not change the fractions.
    EXPECT_TRUE(is_at({0.25f, 0.6f}));

    SaveLoadData::deleteKey("btn_fire_y");
    anchor->resetUpdateAdjust();
    EXPECT_TRUE(is_at({0.56f, 0.1f}));
}

TEST_F(Widgets, LevelZeroLightsOneBox) {
    load("object bar\n  ProgressBar boxes=b0,b1,b2\n  repeat 3\n    object b$i\n      Sprite\n");
    // Going from 2 to 1 at the end shows that boxes are also switched off again, and -1 leaves
    // none lit.
    for (const int level : {0, -1, 2, 1}) {
        find_component<ProgressBar>()->updateBar(level);
        const auto boxes = find_components<Widget>();
        EXPECT_EQ(std::ranges::count_if(boxes, [](const Ref<Widget>& box) { return box->is_enabled(); }),
                  level + 1);
    }
}

TEST_F(Widgets, OnlyALabelOverSeventyCharactersIsSqueezed) {
    // The first label has 70 characters but 71 bytes, as the last letter takes two in UTF-8.
    // Counting bytes would squeeze it.
    load_language().languageText = {{"fits", std::string(69, 'm') + "я"}, {"long", std::string(71, 'm')}};
    load(
        "for key fits long\n  object $key\n    Text text=designed\n    SetLanguageText textKey=$key\n"
        "object designed\n  Text text=designed\n");
    const auto width_of = [](const char* name) {
        return find_object(name)->component<Text>()->bounds().size().x;
    };
    EXPECT_EQ(find_object("fits")->local_scale().x, 1);
    // The long text is narrowed to the width of the words the label was designed with, which the
    // third object shows unaltered.
    EXPECT_NEAR(width_of("long"), width_of("designed"), 0.01f);
}

TEST_F(Widgets, TheLoadingOverlayChoosesItsTipAndHidesOnceTheSceneIsThere) {
    struct Case {
        bool bonus;
        bool as_zombie;
        std::string words;
        bool hands;
    };
    load_language().load_language("en");
    load_mission().mission_map = load_mission().mission_type = 1;
    load_mission().number_mission = 2;
    for (const Case& row : {Case{false, false, "one thumb", true}, Case{true, false, "bonus round", false},
                            Case{false, true, "BE A ZOMBIE:", true}}) {
        cinderwake().MODE_BONUS = row.bonus;
        // The round as a zombie needs both flags, which are set and cleared together.
        cinderwake().MODE_MULTIPLAYER = cinderwake().MODE_MULTIPLAYER_ISZOMBIE = row.as_zombie;
        ui_loading_scene::find_or_create()->LoadScene("toolkit");
        step();
        EXPECT_TRUE(sees_text("LOADING... 0%"));
        EXPECT_TRUE(sees_text(row.words));
        EXPECT_EQ(!shown_objects("manos").empty(), row.hands);
        EXPECT_TRUE(run_until([] { return !sees_text("LOADING"); }));
        EXPECT_EQ(scene_name(), "toolkit");
    }
    // Three loads went through find_or_create(), and they must have shared one overlay.
    EXPECT_EQ(find_components<ui_loading_scene>().size(), 1u);
    // The tips count from 0, so the last valid one is lastTipNumber - 1.
    for (int tip = 0; tip < cinderwake().lastTipNumber; ++tip) {
        EXPECT_TRUE(load_language().languageText.contains("tip" + std::to_string(tip)));
    }
}

}  // namespace
}  // namespace ashfall
