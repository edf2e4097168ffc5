/*
 * Checks the text files that hold levels made in the editor, and the browser that lists, opens,
 * plays, shares and deletes them. The store collects a level's lines in memory and writes them
 * under a name; loading checks the file and only then fills load_mission. Hence most tests compare
 * what load_mission, the energy count and the open-window flag hold after a refusal with what they
 * held before. The player starts with 3 units of energy.
 */
#include "editor/level_store.h"

#include "core/missions/map_plan.h"
#include "core/missions/mission_record.h"
#include "economy/energy_bar.h"
#include "editor/browser/level_browser.h"
#include "platform/base/text.h"
#include "platform/storage/file_operations.h"
#include "platform/storage/files.h"
#include "platform/ui/text_input.h"
#include "services/social/social_record.h"
#include "support/upper_menu_test.h"

namespace ashfall {
namespace {

using testing::ElementsAre;

class Levels : public UpperMenuTest {
protected:
    // Fills the route, the delays and the waits with distinct values, so that fields swapped or
    // lost in the text would show up in the comparison.
    static constexpr MissionPerson runner{.start = 5,
                                          .target = 9,
                                          .waypoints = {6, 7, 8},
                                          .rotation = 12.5f,
                                          .kind = PersonKind::zombie,
                                          .is_objective = 1,
                                          .body = 21,
                                          .speed = 0.7f,
                                          .rise_delay = 2,
                                          .walk_delay = 0.1f,
                                          .waits = {1, 2, 3.5f}};

    // Goes through the store's own steps: header, second line, then one person. The reset has to
    // come first, or lines collected for an earlier level could end up in this one. Returns
    // whether the file was written.
    static bool save(std::string_view name, std::string_view title = "Mine",
                     const MissionPerson& person = runner) {
        server_maps().reset_local_lines();
        server_maps().local_add_line_1(name, server_maps().author_id(), title, 2, 100, 1, 2, "night", "bb",
                                       1);
        server_maps().local_add_line_2(1.5f, {20, 15.25f, 0}, 1, 3, 30);
        server_maps().local_add_line_zombie(person);
        return server_maps().save_local_mission(name);
    }
    static std::string text_of(std::string_view name) {
        return read_file(server_maps().file_of(name)).value();
    }

    // The tutorial is hidden before the scene loads, so that it does not get in the way of the
    // taps.
    void browse() {
        preferences().set_int(level_key::tutorial_hidden, 1);
        load_scene("ServerMaps");
        step(3);
    }
    // Needs the browser with no dialog open. The wait lets the dialog appear before the code is
    // typed.
    void open_by_code(std::string_view code) {
        tap("btn_code");
        run(0.5);
        type_text(code);
        tap("btn_open");
    }
};

TEST_F(Levels, WhatIsWrittenIsReadBackWhateverItsTitleHolds) {
    // The semicolon separates fields and the line break separates lines, so both are dropped from
    // the title: it comes back as abc.
    ASSERT_TRUE(save("mine", "a;b\nc"));
    ASSERT_TRUE(server_maps().carga_local_mision_inLoadMission("mine"));
    EXPECT_EQ(load_mission().mission_description, "abc");
    EXPECT_EQ(load_mission().scenename, "room2");
    EXPECT_EQ(load_mission().weather, "night");
    EXPECT_EQ(load_mission().initialrotation, Vec3(20, 15.25f, 0));
    EXPECT_EQ(load_mission().helicopterTime, 30);
    EXPECT_EQ(load_mission().person(0), runner);
    EXPECT_THAT(server_maps().get_local_mission_info("mine")->superzombies_included, ElementsAre(21));
}

TEST_F(Levels, TheExamplesAreWrittenOnceAndACopiedFileIsSomebodyElses) {
    server_maps().getFilesfromLocalFolder();
    EXPECT_THAT(server_maps().filesFromPath, ElementsAre("ztemplate3", "ztemplate2", "ztemplate1"));
    EXPECT_EQ(server_maps().local_maps.at(0)->tagtype, LevelTag::example);
    // A second listing must not bring a deleted example back, so ztemplate2 has to stay away
    // below.
    server_maps().delete_local_mission("ztemplate2");
    save("mine");
    // The copy has the same text and author as the original; only its file name differs, and that
    // alone makes it a downloaded level.
    write_file(server_maps().file_of("copy"), text_of("mine"));
    server_maps().getFilesfromLocalFolder();
    EXPECT_THAT(server_maps().filesFromPath, ElementsAre("ztemplate3", "ztemplate1", "mine", "copy"));
    EXPECT_EQ(server_maps().local_maps.at(2)->tagtype, LevelTag::own);
    EXPECT_EQ(server_maps().local_maps.at(3)->tagtype, LevelTag::downloaded);
    fb_parameters().sample_friends();
    EXPECT_EQ(server_maps().get_local_mission_info("copy")->fb_friendname, "marek2");
}

TEST_F(Levels, ABadFileOrNameChangesNothing) {
    save("good");
    const std::string good = text_of("good");
    // Stands for the level loaded before; a refused file must not have changed even this much of
    // it.
    load_mission().mission_description = "before";
    for (const auto& [from, to] :
         std::vector<std::pair<std::string, std::string>>{{"region;2", "region;6"},
                                                          {"region;2", "region;x"},
                                                          {"pid;1", "pid;40"},
                                                          {"hel;3", "hel;4"},
                                                          {"from;5", "from;-1"},
                                                          {"ips;6", "ips;9000"},
                                                          {"type;2", "type;5"},
                                                          {"body;21", "body;39"},
                                                          {";wait;1;2;3.5", ""},
                                                          {good.substr(good.find('\n')), ""}}) {
        // Each pair spoils a file that is otherwise good, so a refusal is due to that change
        // alone. If the text to replace were not there, the file would load and the test would
        // fail. The last pair cuts everything after the first line.
        write_file(server_maps().file_of("bad"), replace_all(good, from, to));
        EXPECT_FALSE(server_maps().carga_local_mision_inLoadMission("bad")) << from;
    }
    // A readable level is put outside the levels folder, so only the name can be the reason for
    // refusing it.
    write_file(data_path("outside.txt"), good);
    for (const char* name : {"../outside", "", "good\n", "..\\outside"}) {
        EXPECT_FALSE(server_maps().carga_local_mision_inLoadMission(name)) << name;
        EXPECT_FALSE(save(name)) << name;
    }
    EXPECT_EQ(load_mission().mission_description, "before");
}

/// A disk on which nothing can be put in place.
class FullDisk : public FileOperations {
public:
    // Only the last step fails: the other operations stay as they are, so new text can be written
    // but cannot take the place of the old file.
    void rename(const std::string& /*from*/, const std::string& /*to*/) override {
        throw FileError("the disk is full");
    }
};

TEST_F(Levels, AFailedSaveSaysSoAndKeepsTheOldFile) {
    ASSERT_TRUE(save("mine", "Old"));
    const std::string old = text_of("mine");
    // Declared before the object that is given it, because locals are destroyed in reverse order
    // and the disk has to outlive it.
    FullDisk disk;
    const ReplacedFileOperations replaced(disk);
    EXPECT_FALSE(save("mine", "New"));
    EXPECT_EQ(text_of("mine"), old);
}

TEST_F(Levels, ANewLevelNeverTakesAnOldOnesName) {
    const std::string author = server_maps().author_id();
    save("001" + author);
    EXPECT_EQ(server_maps().next_level_name(), "002" + author);
    // The number is padded to three digits but not limited to them, so 999 is followed by 1000.
    preferences().set_int("localcountermap", 999);
    EXPECT_EQ(server_maps().next_level_name(), "1000" + author);
}

TEST_F(Levels, AnUnreadableLevelCostsNothingAndLocksNothing) {
    // A start of 9000 can be saved and listed; it is refused only when the level is read.
    save("far", "Far", {.start = 9000});
    browse();
    tap("level_far");
    tap("btn_play");
    run(1);
    EXPECT_TRUE(sees_text("This level cannot be read."));
    EXPECT_EQ(hearts(), 3);
    EXPECT_FALSE(cinderwake().is_ui_window_opened);
}

/// The first example's two header lines and its first person, `persons` times.
std::string crowd(int persons) {
    // Listing the folder writes the examples, so it has to come before one of them is read.
    server_maps().getFilesfromLocalFolder();
    const std::vector<std::string> lines =
        split_lines(read_file(server_maps().file_of("ztemplate3")).value());
    std::string text = lines.at(0) + "\n" + lines.at(1);
    for (int person = 0; person < persons; ++person) text += "\n" + lines.at(2);
    return text;
}

TEST_F(Levels, ALevelThatHoldsMoreThanTheEditorCanMakeIsRefusedForNothing) {
    // Every person in the crowd is the same line with the same start, so only their number can
    // decide. A level with exactly as many persons as the map has spawn points is accepted, and
    // one more is refused.
    const auto spawns = static_cast<int>(MapPlan::of(1).spawns.size());
    write_file(server_maps().file_of("full"), crowd(spawns));
    EXPECT_TRUE(server_maps().carga_local_mision_inLoadMission("full"));
    EXPECT_EQ(load_mission().person_count(), spawns);
    // More persons than the map has spawn points; more than the editor ever writes, too many to read.
    write_file(server_maps().file_of("zcrowd"), crowd(spawns + 1));
    write_file(server_maps().file_of("crowd"), crowd(5000));
    write_file(server_maps().file_of("huge"), crowd(99'998));
    for (const char* name : {"zcrowd", "crowd", "huge"})
        EXPECT_FALSE(server_maps().carga_local_mision_inLoadMission(name)) << name;
    // None of the three refusals has replaced the last level that did load.
    EXPECT_EQ(load_mission().localfilename, "full");

    browse();
    // The oversized level gets no card, while the one with a single person too many does, so the
    // first can only be reached by its code.
    EXPECT_FALSE(is_shown("level_crowd"));
    tap("level_zcrowd");
    tap("btn_play");
    run(1);
    EXPECT_TRUE(sees_text("This level holds more than the editor can make."));
    tap("btn_dismiss");
    for (const char* code : {"crowd", "huge"}) {
        open_by_code(code);
        run(1);
        EXPECT_TRUE(sees_text("This level holds more than the editor can make.")) << code;
        tap("btn_dismiss");
        // Dismissing the message returns to the code dialog, which must be closed before the next
        // code can be tried.
        EXPECT_TRUE(is_shown("btn_open")) << code;
        tap("window/panel/btn_close");
    }
    EXPECT_EQ(hearts(), 3);
    EXPECT_FALSE(cinderwake().is_ui_window_opened);
    EXPECT_EQ(scene_name(), "ServerMaps");
}

TEST_F(Levels, OpeningByCodeWithNoEnergyLeavesThePopupModalAndTheChoiceAlone) {
    preferences().set_int(preference_key::hearts, 0);
    browse();
    // Takes away as many units as the bar can hold, so that none is left whatever the scene gave
    // back at its start.
    find_component<HeartsControl>()->update_hearts(-HeartsControl::maxHearts);
    tap("level_ztemplate3");
    open_by_code("ztemplate1");
    run(0.5);
    EXPECT_TRUE(is_shown("btn_more_energy"));
    EXPECT_TRUE(cinderwake().is_ui_window_opened);

    find_component<HeartsControl>()->hide_more_energy();
    // Editing uses the card that was tapped, so the code that could not be opened must not have
    // replaced that choice.
    find_component<ServerMapsRequest>()->edit_local_mission();
    EXPECT_EQ(server_maps().local_map_selected->path, "ztemplate3");
    EXPECT_EQ(load_mission().localfilename, "ztemplate3");
}

TEST_F(Levels, ANewLevelStartsOnTheFirstMapWithATitleThatTheFileCanHold) {
    browse();
    tap("btn_create");
    run(0.5);
    find_component<TextInput>()->set_focus(true);
    type_text("a;b");
    // The browser has a button of the same name, so the path picks the one in the dialog.
    tap("window/panel/btn_create");
    EXPECT_EQ(load_mission().mission_map, 1);
    EXPECT_EQ(load_mission().scenename, "room");
    EXPECT_EQ(load_mission().mission_description, "ab");
    EXPECT_EQ(load_mission().localfilename, "001" + server_maps().author_id());
}

TEST_F(Levels, PlayingCostsOneHeartHoweverOftenItIsPressed) {
    browse();
    tap("level_ztemplate3");
    // Both taps come before any time is run, so the second arrives while the first is still being
    // carried out; 3 becomes 2 and not 1.
    tap("btn_play");
    tap("btn_play");
    run(0.2);
    EXPECT_EQ(hearts(), 2);
    EXPECT_TRUE(cinderwake().MODE_TEST_LOCALMISSION);
}

TEST_F(Levels, AnUnknownCodeLeavesTheDialogOpenToMendIt) {
    browse();
    // Tries an empty code, one that is only the beginning of real names, and one that is a path
    // instead of a name.
    for (const char* code : {"", "ztemplate", "../myLocalScenes/ztemplate1"}) {
        open_by_code(code);
        EXPECT_TRUE(is_shown("btn_open")) << code;
        tap("window/panel/btn_close");
    }
    EXPECT_EQ(hearts(), 3);
    EXPECT_FALSE(cinderwake().is_ui_window_opened);
}

TEST_F(Levels, TheShareDialogTakesNoneOfTheGamesOwnValuesForACode) {
    // The level is named like a value that the game itself saves. The dialog must not show that
    // value as the level's code, nor may sharing change the player's 500.
    save("money");
    browse();
    tap("level_money");
    tap("btn_share");
    run(0.5);
    EXPECT_TRUE(is_shown("btn_test"));
    EXPECT_FALSE(is_shown("window/code"));
    EXPECT_EQ(money(), 500);
}

TEST_F(Levels, TheFilterAndTheBinRebuildTheCards) {
    save("mine");
    browse();
    // Tapping the tag on a card narrows the list to levels with that tag, which hides the
    // examples.
    tap("level_mine/tag");
    EXPECT_FALSE(is_shown("level_ztemplate1"));
    tap("level_mine/btn_delete");
    // The bin only asks; the file goes when the question is answered with yes.
    EXPECT_TRUE(file_exists(server_maps().file_of("mine")));
    tap("level_mine/question/btn_yes");
    EXPECT_FALSE(file_exists(server_maps().file_of("mine")));
    // The first filter brings the examples back, and the deleted level must not return with them.
    tap("filter0");
    EXPECT_TRUE(is_shown("level_ztemplate1"));
    EXPECT_FALSE(is_shown("level_mine"));
}

}  // namespace

}  // namespace ashfall
