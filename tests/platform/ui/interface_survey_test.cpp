/*
 * Loads small scenes, surveys the interface they produce and compares the layout faults found with
 * the expected ones. The scenes come from a table that pairs real collisions with arrangements
 * that look similar but must pass. Expected faults are given as fragments, so the rest of the
 * wording may change without breaking the test.
 */
#include "platform/ui/interface_survey.h"

#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using testing::HasSubstr;

class InterfaceSurveyTest : public EngineTest {
protected:
    std::vector<std::string> faults_of(std::string_view scene) {
        // The survey is taken after a step, once the loaded scene has been through a frame.
        load(scene);
        step();
        return layout_faults(survey_interface());
    }
};

TEST_F(InterfaceSurveyTest, FindsWhatCollidesAndNothingElse) {
    struct Case {
        std::string scene;
        std::vector<std::string> found;  ///< A piece of each fault, in order.
    };
    const std::string canvas = "object ui\n  Canvas\n";
    // Positions decide the outcome. The button at -20 with size 16 spans -28 to -12, and the label
    // centred at -5 is wide enough to reach back over it. FIRST and SECOND collide when 4 across
    // and 2 up apart, but not when 20 apart in height. An empty list means that no fault may be
    // found.
    const std::vector<Case> cases{
        // A caption set on its button belongs to it; one beside it that reaches over it does not.
        {canvas + "  object minus at=-20,0,0\n    Button size=16\n    Sprite size=16\n"
                  "    object caption\n      Text text=\"-\" size=8 box=14,10\n"
                  "  object label at=-5,0,0\n    Text text=\"ZOMBIES TO KILL\" size=8\n",
         {"\"ZOMBIES TO KILL\" (ui/label) lies over the button ui/minus"}},
        {canvas + "  object a\n    Text text=\"FIRST\" size=10\n  object b at=4,2,0\n    Text "
                  "text=\"SECOND\" size=10\n",
         {"\"FIRST\" (ui/a) lies over \"SECOND\" (ui/b)"}},
        {canvas + "  object a at=0,20,0\n    Text text=\"FIRST\" size=10\n  object b\n    Text "
                  "text=\"SECOND\" size=10\n",
         {}},
        {canvas + "  object edge at=170,0,0\n    Text text=\"FAR OUT\" size=10\n", {"runs off the screen"}},
        {canvas + "  object narrow\n    Text text=\"Donaudampfschiff\" size=10 box=20,0 wrap=true\n",
         {"is cut: a word is split"}},
        // A dialog's dimmer hides what lies under it; an opaque plate hides the text that it covers.
        {canvas +
             "  object a\n    Text text=\"UNDER\" size=10\n  object b at=4,2,0\n    Text text=\"ALSO\" "
             "size=10\n"
             "object dialog\n  Canvas order=5\n  object dimmer\n    Sprite stretch=1 size=2 color=#000000c0\n"
             "    TouchArea\n  object title\n    Text text=\"ON TOP\" size=10\n",
         {}},
        {canvas + "  object a\n    Text text=\"BEHIND\" size=10\n  object b at=30,0,0\n    Text "
                  "text=\"WORDS\" size=10\n"
                  "  object plate\n    Sprite size=60,20 color=#121316\n",
         {}},
    };
    // All cases run in one fixture, so a scene left over from the row before would add its faults
    // to the count.
    for (const Case& row : cases) {
        const std::vector<std::string> faults = faults_of(row.scene);
        // The counts must agree before the loop indexes row.found by a position in faults. A
        // mismatch ends the whole test, so later rows are not tried.
        ASSERT_EQ(faults.size(), row.found.size()) << row.scene << testing::PrintToString(faults);
        for (std::size_t i = 0; i < faults.size(); ++i)
            EXPECT_THAT(faults[i], HasSubstr(row.found[i])) << row.scene;
    }
}

}  // namespace
}  // namespace ashfall
