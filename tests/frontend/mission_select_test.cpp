/*
 * Checks the mission select screen: which region and mission it picks, what it says about the
 * weapon, what a play costs and which windows open on entering. The fixture writes small mission
 * texts for the regions and types and replaces the scenes that the screen leads to with stubs. A
 * test then changes save keys or rewrites a mission, calls enter() to load the screen with that
 * state, and taps its way on. As the screen is loaded anew by enter(), a test calls it again after
 * changing the save to see the effect.
 */
#include "frontend/missions/mission_select.h"

#include "core/missions/mission_record.h"
#include "platform/base/text.h"
#include "platform/ui/sprite.h"
#include "support/upper_menu_test.h"

namespace ashfall {
namespace {

/// Mission select for a player who is past the walkthroughs, over five regions of small missions.
class MissionSelect : public UpperMenuTest {
protected:
    // What a mission asks of the weapon. A test names the fields it cares about and leaves the
    // others at values that let a mission start without a warning, as the play for one heart
    // relies on.
    struct Wants {
        int power = 40;
        int stability = 0;
        float zoom = 0;
        int capacity = 0;
        int mandatory = 0;
    };

    MissionSelect() {
        for (int region = 1; region <= final_region; ++region) {
            for (const int type : official_mission_types) write_mission(region, type, {});
        }
        // One empty object is enough for these scenes, since the tests look at which scene was
        // reached and not at what is in it.
        for (const char* scene : {"main", "tienda", "improveweapon", "room"})
            write_asset(format("scenes/{}.scene", scene), "object nothing");
        set(save_key::last_unlocked_number, 20);
    }

    // Writes mission number 1 of a region and type, with a single zombie in it. A second call for
    // the same pair replaces the text, so a test can alter the mission as long as it does so
    // before enter().
    void write_mission(int region, int type, const Wants& wants) {
        write_asset(
            format("text/scenes/{0}/{1}/mission_{0}_{1}_1.txt", region, type),
            format("id;{};type;{};1;d;reward;45;p;{};s;{};z;{};c;{};i;0;rank;0.5;o;{}\n"
                   "z;1;h;1;u;0;m;0;scenename;room;weather;sunny;helicopter;0;helicopterTime;0\n"
                   "posOffset;0;rotation;12;0;0;posplayerid;0\n"
                   "i;26;o;0;w;0;0;0;r;90;t;2;o;1;a;0;body;30;s;0;u;0;w;0;w;0;0;0\n",
                   region, type, wants.power, wants.stability, wants.zoom, wants.capacity, wants.mandatory));
    }

    static void set(std::string_view key, int value) { SaveLoadData::saveInt(key, value); }
    // The default of -1 tells a key that was never written from one that holds 0.
    static int saved(std::string_view key) { return SaveLoadData::loadInt(key, -1); }
    // Looked up on each call because enter() replaces the scene, and with it the control.
    static MissionControl& screen() { return *find_component<MissionControl>(); }

    void enter() {
        load_scene("missions");
        run(0.3);
    }
};

TEST_F(MissionSelect, OnePlayCostsOneHeartAndShutsEveryExit) {
    enter();
    // The place is remembered so that the second press lands there whatever the first one did to
    // the button.
    const Vec2 play = spot_of("button_fire");
    tap_at(play);
    tap_at(play);
    // Tapped while the start is still under way, the short time in which an exit could interfere
    // with it.
    for (const char* exit : {"btn_preview", "btn_back"}) tap(exit);
    EXPECT_EQ(scene_name(), "missions");
    EXPECT_FALSE(cinderwake().MODE_SCENEPREVIEW);
    ASSERT_TRUE(run_until([] { return scene_name() == "room"; }, 3));
    // A player begins with three hearts, so two presses that were both charged would leave 1.
    EXPECT_EQ(hearts(), 2);
}

TEST_F(MissionSelect, WithoutEnergyItOffersMore) {
    preferences().set_int(preference_key::hearts, 0);
    enter();
    tap("button_fire");
    run(2);
    EXPECT_TRUE(is_shown("btn_more_energy"));
    EXPECT_EQ(scene_name(), "missions");
}

TEST_F(MissionSelect, AWeakWeaponMeetsTheBoxThatFitsIt) {
    // The border lies at a power of 90: up to there improving the weapon is offered, from 91 on
    // another weapon. A mandatory want turns the advice into a demand and takes btn_accept away.
    const std::vector<std::pair<Wants, std::string>> cases{{{.power = 90}, "upgrade_advised"},
                                                           {{.power = 91}, "weapon_advised"},
                                                           {{.power = 90, .mandatory = 1}, "upgrade_needed"},
                                                           {{.power = 91, .mandatory = 1}, "weapon_needed"}};
    for (const auto& [wants, box] : cases) {
        SCOPED_TRACE(box);
        write_mission(1, MissionType::campaign, wants);
        enter();
        EXPECT_EQ(is_shown("btn_best_weapon"), wants.power > 90);
        EXPECT_EQ(is_shown("btn_improve"), wants.power <= 90);
        tap("button_fire");
        ASSERT_TRUE(is_shown(box));
        EXPECT_EQ(is_shown("btn_accept"), wants.mandatory == 0);
        tap("btn_close");
        EXPECT_FALSE(cinderwake().is_ui_window_opened);
    }
    // Four boxes were opened and closed without a start, so no heart may be gone.
    EXPECT_EQ(hearts(), 3);
}

TEST_F(MissionSelect, GoingOnWithAWeakWeaponKeepsItsPenalty) {
    write_mission(1, MissionType::campaign, {.power = 0, .stability = 40, .capacity = 12});
    enter();
    EXPECT_EQ(shown_object("ui_rec_stability").local_position().x, 20);
    // One step of 20 beyond the stability: the zoom, which this mission leaves at 0, takes no
    // place between the two.
    EXPECT_EQ(shown_object("ui_rec_capacidad").local_position().x, 40);
    tap("button_fire");
    step(2);
    EXPECT_EQ(shown_object("refpos").child_count(), 1);
    tap("btn_accept");
    ASSERT_TRUE(run_until([] { return scene_name() == "room"; }, 3));
    EXPECT_EQ(hearts(), 2);
    // Read after the change of scene, because the mission that follows has to find the mark still
    // set.
    EXPECT_EQ(cinderwake().not_recomended_requeriments_weapon, 1);
}

TEST_F(MissionSelect, TheAdviceShowsAFractionWithTheLanguagesDecimalMark) {
    load_language().load_language("de");
    write_mission(1, MissionType::campaign, {.zoom = 19});
    enter();
    // German writes the fraction with a comma, so a plain 2.5x would fail.
    EXPECT_EQ(label_of("ui_rec_zoom/ui_value"), "2,5x");
}

TEST_F(MissionSelect, PagesThroughTheRegionsToTheExtremeModeAndBack) {
    set(save_key::region_unlocked(3), 1);
    enter();
    // Even from region 1 five swipes reach the page behind the fifth region. The sixth shows that
    // the pages end there and do not start over.
    for (int page = 0; page < 6; ++page) swipe(screen_center(), {-1, 0});
    EXPECT_TRUE(sees_text("EXTREME MODE"));
    EXPECT_EQ(shown_object("showcase/stand").child_count(), 1);
    EXPECT_EQ(saved(save_key::last_selected_region), 3) << "only an open region is remembered";
    tap("btn_previous");
    EXPECT_EQ(screen().region, 5);
    tap("btn_back");
    // The step goes to region 4, although region 3 is the one that this test opened.
    EXPECT_EQ(screen().region, 4) << "back leaves a locked region for the one before";
}

TEST_F(MissionSelect, GoldOpensTheRegionThatIsShown) {
    set(save_key::region_unlocked(3), 1);
    set(save_key::last_selected_region, 4);
    set(save_key::gold, 249);
    enter();
    EXPECT_EQ(label_of("btn_unlock/price"), "250");
    tap("btn_unlock");
    // One coin short of the price of 250: nothing is taken and, as the -1 below shows, the key of
    // the region is not even written.
    EXPECT_EQ(gold(), 249);
    EXPECT_EQ(saved(save_key::region_unlocked(4)), -1);

    set(save_key::gold, 250);
    enter();
    tap("btn_unlock");
    run(0.3);
    EXPECT_EQ(gold(), 0);
    // Region 2 was never opened here either, and the purchase must not reach beyond the region on
    // display.
    EXPECT_EQ(saved(save_key::region_unlocked(2)), -1);
    EXPECT_EQ(screen().region, 4);
    EXPECT_TRUE(is_shown("button_fire"));
}

TEST_F(MissionSelect, GreetsANewRegionAndANewTypeOnce) {
    set(save_key::region_unlocked(3), 1);
    set(save_key::last_unlocked_mission(3, MissionType::superzombie), 1);
    set(save_key::region_to_announce, 3);
    set(save_key::type_to_announce, MissionType::superzombie);
    enter();
    // The region and the type are announced by a box each, both in the same visit.
    EXPECT_EQ(shown_objects("ui_box_message").size(), 2);
    EXPECT_EQ(load_mission().mission_map, 3);
    EXPECT_EQ(load_mission().mission_type, MissionType::superzombie);
    EXPECT_EQ(label_of("zombie_name"), "Backdraft");
    enter();
    // The first visit used the announcements up, without the test clearing their keys.
    EXPECT_FALSE(is_shown("ui_box_message"));
}

TEST_F(MissionSelect, AFinishedTypeHandsOverToTheNext) {
    for (const int type : official_mission_types) set(save_key::last_unlocked_mission(1, type), 1);
    // The second round builds on the first, whose finished campaign stays in the save, so by then
    // two types are finished.
    for (const int finished : {MissionType::campaign, MissionType::superzombie}) {
        set(save_key::last_unlocked_mission(1, finished), cinderwake().nivel_id_completado);
        set(save_key::last_selected_region, 1);
        for (const int note : {1, 4}) preferences().set_int(format("note_{}_check", note), 1);
        enter();
        // Relies on the types being numbered in the order in which they follow one another.
        EXPECT_EQ(load_mission().mission_type, finished + 1);
        EXPECT_EQ(label_of("btn_campaign/number"), "COMPLETED");
    }
}

TEST_F(MissionSelect, AFinishedCampaignWithNothingOpenAfterItOffersNoMission) {
    set(save_key::last_unlocked_mission(1, MissionType::campaign), cinderwake().nivel_id_completado);
    preferences().set_int("note_1_check", 1);
    enter();
    ASSERT_EQ(screen().region, 1);
    EXPECT_FALSE(is_shown("button_fire"));
    // Called directly because the button is hidden and cannot be tapped, so play() itself has to
    // refuse.
    screen().play();
    run(1);
    EXPECT_EQ(scene_name(), "missions");
    EXPECT_EQ(hearts(), 3);
}

TEST_F(MissionSelect, TheDailyMissionComesBackAfterSevenOthers) {
    set(save_key::last_unlocked_mission(1, MissionType::daily), 1);
    set(save_key::daily_mission_ready(1), 1);
    set(save_key::missions_finished(1), 12);
    enter();
    tap("btn_daily");
    // Plays the daily mission at a count of 12, from which the seven others are reckoned.
    tap("button_fire");

    set(save_key::missions_finished(1), 17);
    cinderwake().hasupdateeweapon = true;
    enter();
    tap("btn_daily");
    // 17 less 12 makes five missions since then, and two of the seven are left. At 19 the seven
    // are complete.
    EXPECT_EQ(label_of("availability"), "Available in 2 missions");
    // Tapping the card of a mission that is still waiting leaves the campaign selected.
    EXPECT_EQ(load_mission().mission_type, MissionType::campaign);

    set(save_key::missions_finished(1), 19);
    enter();
    tap("btn_daily");
    EXPECT_EQ(load_mission().mission_type, MissionType::daily);
}

TEST_F(MissionSelect, ASpecialMissionsCardShowsItsKindInWordsAndPicture) {
    set(save_key::last_unlocked_mission(1, MissionType::special), 1);
    set(save_key::last_selected_region, 1);
    enter();
    // The fixture's missions each have one zombie.
    EXPECT_EQ(label_of("btn_special/description/caption"), "SPEEDY ZOMBIE");
    // The picture of a special mission has one number more in its name than that of the campaign
    // below, which leaves room for a picture per kind.
    EXPECT_EQ(find_object("btn_special/art")->component<Sprite>()->image(), "missions/btn_missions_1_3_3");
    EXPECT_EQ(find_object("btn_campaign/art")->component<Sprite>()->image(), "missions/btn_missions_1_1");
}

TEST_F(MissionSelect, TheFirstRegionsPreviewLoadsItsMap) {
    enter();
    tap("btn_preview");
    step();
    EXPECT_EQ(scene_name(), "room");
    EXPECT_TRUE(cinderwake().MODE_SCENEPREVIEW);
}

TEST_F(MissionSelect, TheEditorOpensWithSixSuperzombieDays) {
    set(save_key::last_unlocked_mission(1, MissionType::superzombie), 1);
    set(save_key::last_unlocked_mission(2, MissionType::superzombie), 3);
    enter();
    // The days add up over the regions: 1 and 3 make four, so two of the six are missing. Raising
    // the first to 3 completes them.
    EXPECT_THAT(label_of("btn_levels/lock"), testing::HasSubstr(" 2 SUPERZOMBIES"));
    set(save_key::last_unlocked_mission(1, MissionType::superzombie), 3);
    enter();
    EXPECT_FALSE(is_shown("btn_levels/lock"));
}

TEST_F(MissionSelect, ANewNoteIsShownOnceAndAFullSetOpensItsRegion) {
    set(save_key::zombies_killed, 500);
    enter();
    EXPECT_TRUE(sees_text("Note 10"));
    EXPECT_TRUE(sees_text("Theo counts your shots"));
    tap("btn_next_note");
    EXPECT_TRUE(sees_text("Use adrenaline 10 times"));
    tap("btn_close");
    EXPECT_EQ(screen().region, 4);

    set(save_key::last_unlocked_mission(3, MissionType::campaign), 30);
    set(save_key::last_unlocked_mission(3, MissionType::superzombie), 4);
    set("spankys_usados", 10);
    enter();
    tap("btn_close");
    // All four notes are there, yet the region stays shut until the last condition is met.
    EXPECT_EQ(label_of("note_4/counter"), "4/4") << "the last superzombie is still alive";
    enter();
    // A set that is full but brings nothing new does not open the notes again.
    EXPECT_FALSE(is_shown("notes"));

    set(save_key::last_unlocked_mission(3, MissionType::superzombie), cinderwake().nivel_id_completado);
    enter();
    EXPECT_TRUE(sees_text("NEW PLACE UNLOCKED!"));
    EXPECT_FALSE(is_shown("notes"));
    EXPECT_EQ(saved(save_key::region_unlocked(4)), 1);
}

TEST_F(MissionSelect, SurvivesALanguageWithoutNotesAndARegionWithoutSuperzombies) {
    // An empty text stands for a region that has no superzombie mission to read.
    write_asset("text/scenes/1/2/mission_1_2_1.txt", "");
    // Sets the name alone, without loading any texts, so that the notes are looked up in a
    // language that has none.
    load_language().language = "xx";
    enter();
    tap("button_NOTES/face");
    EXPECT_EQ(label_of("sheet/words"), "");
}

TEST_F(MissionSelect, TheGalleryOpensOnTheDaysSuperzombieAndGoesRound) {
    // The first line does not have the form of an entry and must be passed over without harm to
    // the two after it.
    write_asset("text/zombiesroom.txt", "oops\n21;First;a\n30;Chosen;b\n");
    set(save_key::last_unlocked_mission(1, MissionType::superzombie), 1);
    enter();
    tap("btn_superzombie");
    tap("btn_gallery");
    run(30);
    // The mission text of the fixture gives its zombie the body 30, which is the entry named here.
    EXPECT_EQ(label_of("zombie_name"), "Chosen");
    // Eight taps lead from 30 to 38, the last in the gallery. It has no entry in the text, so its
    // name stays empty.
    for (int id = 30; id < 38; ++id) tap("btn_next");
    EXPECT_TRUE(is_shown("zombie38"));
    EXPECT_EQ(label_of("zombie_name"), "");
    tap("btn_next");
    // Going on from the last one leads round to the lowest, number 21, and btn_previous leads back
    // the same way.
    EXPECT_EQ(label_of("zombie_name"), "First");
    tap("btn_previous");
    EXPECT_TRUE(is_shown("zombie38"));
    tap("btn_back");
    step();
    EXPECT_EQ(scene_name(), "missions");
    tap("btn_superzombie");
    tap("btn_gallery");
    step();
    hit_key(Key::back);
    step();
    EXPECT_EQ(scene_name(), "missions") << "the back key leaves the gallery too";
}

}  // namespace
}  // namespace ashfall
