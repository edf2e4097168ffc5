/*
 * Drives the developer tools and the house ad through their own panels and components, and judges
 * them by what they leave behind: label texts, stored preferences, a written file, log lines. The
 * tests load a prefab or a short inline scene and step it so that its components start, then
 * compare the result with fixed numbers or texts. The weapon, mission and game records they set
 * are shared ones, so values must be in place before the call that reads them. Developer and
 * HouseAd are aliases of one fixture, which gives the two groups separate suite names.
 */
#include "core/missions/mission_record.h"
#include "core/weapons/weapon_table.h"
#include "frontend/options/options_panel.h"
#include "frontend/startup/first_install.h"
#include "platform/base/utf8.h"
#include "platform/storage/files.h"
#include "platform/ui/text.h"
#include "services/developer/developer_panel.h"
#include "services/developer/simulator.h"
#include "services/developer/utilities.h"
#include "services/house_ad.h"
#include "support/upper_menu_test.h"

namespace ashfall {
namespace {

using Developer = UpperMenuTest;

TEST_F(Developer, TheEstimatePlaysTheWeaponAgainstEachArrival) {
    weapons_manager().load_if_needed();
    weapons_manager().time_next_fire[0] = 0.5f;
    weapons_manager().time_next_recarga[0] = 4;
    weapons_manager().tipo_recarga[0] = ReloadType::magazine;
    weapons_manager().id_arma_selected = 0;
    weapons_manager().selected_actual_capacity = 3;
    load_mission().mission_map = 1;
    load_mission().mission_recomended_power = 20.9f;
    load("instance Prefabs/simulator");
    step();
    tap("open_window");

    // Spawn points 1 and 2 are four units apart, which takes ten seconds at this speed.
    const auto walker = [](float wait, int kind = PersonKind::zombie, int body = 1) {
        // The f suffix keeps the division in floating point: 4 / 11 in integers is 0, and the
        // walker would have no speed at all.
        return MissionPerson{
            .start = 1, .target = 2, .kind = kind, .body = body, .speed = 4 / 11.f, .walk_delay = wait};
    };
    struct Case {
        std::vector<MissionPerson> persons;
        float power;
        std::string verdict;
    };
    // Time taken and time to spare add up to the arrival: 6.0 + 4.0 = 10 without a delay, 13.0 +
    // 1,997.0 = 2010 with a delay of 2000. The turning person has 2.5 seconds more, 6.0 + 6.5 =
    // 12.5. In the third case the later starter is added first, so list order and starting order
    // differ.
    for (const Case& test :
         std::vector<Case>{{{walker(0), walker(0, PersonKind::human)},
                            10,
                            "Tardarias 6.0s, con 1 momentos criticos, y te sobrarian 4.0s"},
                           {{walker(0, PersonKind::turning)},
                            10,
                            "Tardarias 6.0s, con 0 momentos criticos, y te sobrarian 6.5s"},
                           {{walker(4.5f), walker(0)}, 10, "Te faltarian 1.50s para matar al zombie 2"},
                           {{walker(2000, PersonKind::zombie, 21)},
                            20,
                            "Tardarias 13.0s, con 0 momentos criticos, y te sobrarian 1,997.0s"},
                           {{walker(0)}, 0, ""}}) {
        // The mission record outlives a round of the loop, so the people of the previous case have
        // to go before new ones are added.
        load_mission().clear_persons();
        for (const MissionPerson& person : test.persons) load_mission().add_person(person);
        weapons_manager().selected_actual_power = test.power;
        // The label also outlives the round. Without this a verdict left by the previous case
        // could be taken for the answer to this one.
        shown_object("simulator/window/panel/result").component<Text>()->set_text("");
        tap("updatemission");
        EXPECT_EQ(label_of("simulator/window/panel/result"), test.verdict);
    }
}

TEST_F(Developer, ACheatNeedsItsKeyboardAndAWordThatIsNotEmpty) {
    write_first_install_defaults();
    write_file(data_path("settings"), "cheat_money \"\"\n");
    cinderwake().MODE_DEVELOPER = true;
    load("instance Prefabs/menu/options");
    step(2);
    const int before = money();
    options& panel = *find_component<options>();
    // Tried once before the keyboard is opened and once after, so the single comparison of the
    // money below covers both refusals.
    panel.execute_hack();
    panel.open_hack();
    panel.execute_hack();
    EXPECT_EQ(money(), before);
}

TEST_F(Developer, TheExplorerSkipsMoveEachExplorerThatIsOut) {
    preferences().set_int("boy_starttime2", 10'000);
    preferences().set_int("boy_lastlogintime2", 12'000);
    load("instance Prefabs/ui_developerUI");
    step();
    find_component<developerUI>()->add60minutes_explorer();
    // Sixty minutes are 3600 seconds: 10,000 - 3600 = 6400. The login time moves by only 600, from
    // 12,000 to 11,400. Explorer 0 has no stored start, and skipping time must not create one.
    EXPECT_EQ(preferences().get_int("boy_starttime2"), 6400);
    EXPECT_EQ(preferences().get_int("boy_lastlogintime2"), 11'400);
    EXPECT_FALSE(preferences().has("boy_starttime0"));
}

TEST_F(Developer, TheAlphabetHasEachLatinCharacterOnce) {
    load("object tool\n  CreateAlfabeto2TXT");
    step();
    std::u32string alphabet = from_utf8(read_file(data_path("alfabeto.txt")).value());
    // A character that is not found gives npos, the largest value, so this also fails when ñ is
    // missing.
    EXPECT_LT(alphabet.find(U'ñ'), alphabet.find(U'ü'));
    EXPECT_EQ(alphabet.find(U'ж'), std::u32string::npos);
    // Sorting puts equal characters side by side, where adjacent_find sees them. It destroys the
    // order of the file, so the check of the order has to come first.
    std::ranges::sort(alphabet);
    EXPECT_EQ(std::ranges::adjacent_find(alphabet), alphabet.end());

    // A note that is missing costs its characters, not the extraction.
    find_component<CreateAlfabeto2TXT>()->loadcharacters("notes/note99_es");
    EXPECT_TRUE(was_logged("no text \"notes/note99_es\""));
}

TEST_F(Developer, ThePushSampleGreetsHidesWithoutAPushAndSpellsOutTheMessage) {
    cinderwake().PUSH_active = false;
    cinderwake().push_message_id = "7";
    load("object sample\n  push_sample mytext=./words obj=./panel\n  object words\n    Text\n  object panel");
    step();
    const Text& words = *find_object("sample/words")->component<Text>();
    EXPECT_EQ(words.text(), "PUSH RECEIVED!!");
    EXPECT_FALSE(find_object("sample/panel")->is_active_self());

    // PUSH_active is still false here. The direct call spells out the gift, the description and
    // the opened mark whatever that flag says, and leaves out the message id 7.
    cinderwake().PUSH_GIFT = "gold5";
    cinderwake().push_message_description = "Oro";
    cinderwake().push_message_opened = "1";
    find_component<push_sample>()->RecuperaMensaje();
    EXPECT_EQ(words.text(), "PUSH RECEIVED!!! TODO A MITAD DE PRECIO?:gold5(Mensaje:Oro) ( Abierto?:1 ) ");
}

using HouseAd = UpperMenuTest;

TEST_F(HouseAd, ItRunsHalfAMinuteAndThenWaitsTenSecondsForAPress) {
    for (const bool presses : {false, true}) {
        load("instance Prefabs/ui_videoAds");
        step();
        VideoAds& ad = *find_component<VideoAds>();
        // The routine runs on a component of a separate object, not on the ad, which is inactive
        // by the time the routine reaches its last checked value.
        const RoutineHandle show = create_object("placement")->add<Component>().run(ad.ShowAdCoroutine());
        run(28.5);
        EXPECT_EQ(label_of("clock/seconds"), "1");
        run(2);
        EXPECT_EQ(show.last_yield(), 0);
        // Both rounds stand at 30.5 seconds here and must end alike, with 2 yielded and the ad
        // hidden. A press gets there within 0.1 seconds, and without one 8 more seconds are
        // enough.
        if (presses) tap("btn_close");
        run(presses ? 0.1 : 8);
        EXPECT_EQ(show.last_yield(), 2);
        EXPECT_FALSE(ad.object().is_active());
    }
}

}  // namespace

}  // namespace ashfall
