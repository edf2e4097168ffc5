/*
 * Checks how points move the rank from its starting 3.2, and what the box for a new rank pays. The
 * whole part is the rank and the fraction fills the bar. Each test adds points through the menu's
 * rankcontrol, then reads the store, the bar and the box.
 */
#include "economy/rank.h"

#include "platform/ui/fill_bar.h"
#include "support/upper_menu_test.h"

namespace ashfall {
namespace {

class Rank : public UpperMenuTest {
protected:
    void add(float points) {
        show_upper_menu();
        find_component<rankcontrol>()->suma(points, 0.5f);
        run(0.6);
    }
    static float bar() { return shown_object("rank").component_in_children<FillBar>()->value(); }
};

TEST_F(Rank, TheBarFillsOverThreeSecondsWithNoBoxWithinARank) {
    add(0.5f);
    EXPECT_EQ(SaveLoadData::loadString("rank"), "3.700");
    // After 0.6 of 3 seconds a fifth of the 0.5 is filled: 0.2 + 0.1 is about 0.3.
    EXPECT_NEAR(bar(), 0.31f, 0.02f);
    run(2.6);
    EXPECT_NEAR(bar(), 0.7f, 1e-4f);
    EXPECT_FALSE(is_shown("ui_box_nextrank"));
    EXPECT_EQ(hearts(), 3);
}

// 3.2 + 0.7996 is 3.9996, which three decimals turn into 4.000. A video closed early pays nothing
// and leaves the box open, so continuing still pays 1; a completed one pays 2 and closes it.
TEST_F(Rank, TheBoxPaysWhatItsLabelsPromise) {
    add(0.7996f);  // Reaches 4 only as the store rounds it.
    EXPECT_EQ(hearts(), 10);
    EXPECT_EQ(label_of("new_rank"), "4");
    EXPECT_EQ(label_of("normal_gold"), "+ 1");
    EXPECT_EQ(label_of("video_gold"), "+ 2");
    ad_service().behaviour = AdService::Behaviour::close;
    tap("btn_rank_video");
    sit_through_video();
    EXPECT_EQ(gold(), 25);
    tap("btn_rank_continue");
    EXPECT_EQ(gold(), 26);
    EXPECT_FALSE(cinderwake().is_ui_window_opened);

    add(1);
    ad_service().behaviour = AdService::Behaviour::complete;
    tap("btn_rank_video");
    sit_through_video();
    EXPECT_EQ(gold(), 28);
    EXPECT_FALSE(is_shown("ui_box_nextrank"));
}

TEST_F(Rank, ALevelTestOnlyShowsIt) {
    cinderwake().MODE_LEVEL_TEST = true;
    // These points would reach 4.7 and open the box outside a level test.
    add(1.5f);
    run(3);
    EXPECT_EQ(label_of("rank_text"), "3");
    EXPECT_NEAR(bar(), 0.2f, 1e-4f);
    EXPECT_FALSE(is_shown("ui_box_nextrank"));
    EXPECT_EQ(hearts(), 3);
}

}  // namespace
}  // namespace ashfall
