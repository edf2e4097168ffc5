/*
 * Covers popups from the request to the reward: a missing one throws and is logged, a lesson
 * pointer hides while a higher modal box covers its target, and the newsletter box saves what is
 * typed. The scenes are written out in the tests, so no menu has to be loaded.
 */
#include <stdexcept>

#include "core/save/save_store.h"
#include "core/weapons/weapon_table.h"
#include "drive/hands.h"
#include "frontend/popups/popup_queue.h"
#include "frontend/tutorial/pointer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text_input.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using Popups = EngineTest;

TEST_F(Popups, AMissingPopupIsReportedAndItsCallbackNeverRuns) {
    load("object menu");
    bool called = false;
    const ui_popup_request request{
        .Priority = 1, .PopUpName = "no_such_box", .Callback = [&] { called = true; }};
    // Callers see an exception, and the log names the popup as well.
    EXPECT_THROW(request.InstantiatePopUp(), std::runtime_error);
    EXPECT_TRUE(was_logged("PopUp no_such_box not found in Resources folder"));
    EXPECT_FALSE(called);
}

TEST_F(Popups, ALessonPointsAtNothingInABoxThatWaitsBehindAnother) {
    load(R"(
object ui
  object gift
    Canvas order=40
    ModalBox
    object btn_collect
      Sprite size=20,10
      TouchArea
  object upgrade hidden
    Canvas order=55
    ModalBox
  object lesson
    Canvas order=60
    object pointer
      TutorialPointer target=gift/btn_collect mark=./mark
      object mark
        Sprite size=5
)");
    step();
    const Ref<Object> mark = find_object("ui/lesson/pointer/mark");
    EXPECT_TRUE(mark->is_active());
    // Its canvas order of 55 lies over the gift at 40 and under the lesson at 60: the pointer
    // itself is not covered, but its target is.
    find_object("ui/upgrade")->set_active(true);
    step();
    EXPECT_FALSE(mark->is_active());
    EXPECT_FALSE(find_component<TutorialPointer>()->shown_target());
    find_object("ui/upgrade")->set_active(false);
    step();
    EXPECT_TRUE(mark->is_active());
}

TEST_F(Popups, TheNewsletterKeepsTheLastAddressAndGivesWeaponTwoOnce) {
    load("object menu");
    instantiate("Prefabs/ui_newsletter");
    step();
    // Accepting twice shows that the second address replaces the first.
    for (const char* address : {"first@example.org", "second@example.org"}) {
        find_component<TextInput>()->set_text(address);
        tap("btn_accept");
    }
    EXPECT_EQ(preferences().get_text("emailnews"), "second@example.org");
    EXPECT_EQ(weapons_manager().id_arma_secundaria, 2);
    EXPECT_EQ(SaveLoadData::loadInt(save_key::weapon_unlocked(2)), 1);
}

}  // namespace
}  // namespace ashfall
