/*
 * Runs the developers' mission editor in a loaded scene and checks its fields, its panels and the
 * mission files that it writes. Each test gets the editor from open_editor, then either begins a
 * new mission or selects a file and opens it, and calls the editor's methods directly. The editor
 * and the file reader both work through the one record behind load_mission(), so reading a file
 * for comparison replaces what that record held. Comparisons of files therefore take the text of
 * the record before the editor acts and read the file again after it has saved.
 */
#include "editor/developer/mode_editor.h"

#include <set>

#include "core/missions/mission_files.h"
#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "platform/base/text.h"
#include "platform/render/line.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/ui/text.h"
#include "support/upper_menu_test.h"

namespace ashfall {
namespace {

/// The developers' editor over the crossroads, on the missions of one type.
class DeveloperEditor : public UpperMenuTest {
protected:
    // Copies the built-in missions first, so that filesFromPath has entries to open, and sets the
    // type and the mode before the scene that uses them loads. The reference belongs to that
    // scene: after another load it is no longer valid, which is why loops call this anew for each
    // type.
    ModeEditor& open_editor(int type) {
        save_missions().copy_built_in_missions_once();
        load_mission().carga_mision("", 1, type, 1);
        cinderwake().MODE_LEVEL_EDITOR = true;
        load_scene("room");
        step(3);
        return *find_component<ModeEditor>();
    }

    /// All that a mission file says, as the record holds it.
    static std::string record() {
        // Joins the characters into one text in file order, each closed by a semicolon, so that a
        // missing, added or moved character changes the result.
        std::string people;
        for (int i = 0; i < load_mission().person_count(); ++i) {
            const MissionPerson person = load_mission().person(i);
            people += format("{} {} {} {} {} {} {} {} {} {} {} {} {} {};", person.start, person.target,
                             person.waypoints[0], person.waypoints[2], person.rotation, person.kind,
                             person.is_objective, person.body, person.speed, person.rise_delay,
                             person.walk_delay, person.waits[0], person.waits[1], person.waits[2]);
        }
        // The mission's own values stand before the bar and the characters after it. A value added
        // to the list needs its own placeholder, in the same position.
        return format(
            "{} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {}|{}",
            load_mission().mission_map, load_mission().mission_type, load_mission().mission_daytext,
            load_mission().mission_description, load_mission().mission_reward,
            load_mission().mission_recomended_power, load_mission().mission_recomended_stability,
            load_mission().mission_recomended_zoom, load_mission().mission_recomended_capacity,
            load_mission().mission_recomended_infrared, load_mission().aumento_rank,
            load_mission().mission_recomended_obligatorio, load_mission().mission_zombies_objetive,
            load_mission().human_died_permitted, load_mission().unblock_next_type,
            load_mission().unblock_next_map, load_mission().scenename, load_mission().weather,
            load_mission().helicopter, load_mission().helicopterTime, load_mission().CarPathId,
            load_mission().initialposXoffset, load_mission().initialrotation.x,
            load_mission().initialrotation.y, load_mission().SpawnPlayerID,
            load_mission().armamento_especifico, load_mission().temporal_arma_cedida_id,
            load_mission().temporal_level_zoom_arma_cedida, people);
    }
    // Loads the file into the shared record on the way, so call it before the editor opens a
    // mission or after it has saved, not while the record is still needed.
    static std::string record_of(std::string_view file, int type) {
        load_mission().carga_mision(file, 1, type, 0);
        return record();
    }
};

// Extreme players meet harder missions, and special missions grow with each round; none of that may
// reach the file.
TEST_F(DeveloperEditor, AMissionSavedUnchangedReadsBackEqualWhateverTheModes) {
    // Raised before the first load and left on, so that reading, opening and saving all happen
    // under it.
    cinderwake().MODE_EXTREME = true;
    for (const int type : {MissionType::campaign, MissionType::special, MissionType::daily}) {
        ModeEditor& editor = open_editor(type);
        const std::string file = save_missions().filesFromPath[0];
        // Taken before the editor opens the file. Selecting and opening come afterwards and load
        // the mission again, so this reading does not disturb them.
        const std::string written = record_of(file, type);
        editor.select_mission_file(file, editor.object());
        editor.open_mission_selected();
        editor.create_mission_file();
        EXPECT_EQ(record_of(file, type), written) << file;
    }
}

TEST_F(DeveloperEditor, ANewMissionBelongsToTheSceneAndGoingBackLeavesTheEditor) {
    // Emptied so that a name left over from earlier cannot pass for the one the new mission should
    // take from its scene.
    load_mission().scenename.clear();
    ModeEditor& editor = open_editor(MissionType::campaign);
    editor.create_new_mission();
    EXPECT_EQ(editor.scenename, "room");
    EXPECT_EQ(editor.mapa_id, 1);
    // Going back works in two stages: the first call leaves the mission but keeps the editor open,
    // the second leaves the editor, lowers its mode and returns to the missions.
    editor.back();
    EXPECT_TRUE(editor.object().is_active_self());
    editor.back();
    step(2);
    EXPECT_EQ(scene_name(), "missions");
    EXPECT_FALSE(cinderwake().MODE_LEVEL_EDITOR);
}

// A new mission made after a file was opened takes the number after that file's, so that saving it
// cannot write over the file.
TEST_F(DeveloperEditor, ANewMissionAfterAnOpenedOneTakesTheNextNumber) {
    ModeEditor& editor = open_editor(MissionType::campaign);
    const std::string file = save_missions().filesFromPath[0];
    editor.select_mission_file(file, editor.object());
    editor.open_mission_selected();
    const int opened = editor.number_mission;
    // This is the text that the file must still have at the end; reading it also puts the opened
    // mission back into the record.
    const std::string written = record_of(file, MissionType::campaign);
    editor.back();
    editor.create_new_mission();
    EXPECT_EQ(editor.number_mission, opened + 1);
    // The new mission starts from the reward that the record holds, not from an empty value.
    EXPECT_EQ(editor.reward, load_mission().mission_reward);
    // Two characters are the number from which a new mission offers to be saved.
    for (const int spawn : {3, 4}) {
        editor.new_zombie_line();
        editor.tap_spawn(spawn);
        editor.save_character_line();
    }
    editor.create_mission_file();
    // Had the new mission kept the opened number, the save just made would have replaced this file
    // and the texts would differ.
    EXPECT_EQ(record_of(file, MissionType::campaign), written);
}

// An opened mission shows its values with the player's panel folded beneath, and a daily mission its
// lent weapon as well; a folded panel drops 50 below the panels' place and stays there to be unfolded.
TEST_F(DeveloperEditor, OpenedPanelsFoldBelowTheirPlaceAndComeBackTogether) {
    for (const int type : {MissionType::campaign, MissionType::daily}) {
        ModeEditor& editor = open_editor(type);
        const Ref<Object> general = editor.object().find("general"), player = editor.object().find("player"),
                          weapon = editor.object().find("weapon");
        // The place is read from the scene instead of being written here, so the test holds
        // wherever the panels are laid out. With a place at y 100, a folded panel is at y 50.
        const Vec3 place = editor.object().find("panels_place")->local_position();
        const Vec3 folded = place + Vec3(0, -50, 0);
        editor.select_mission_file(save_missions().filesFromPath[0], editor.object());
        editor.open_mission_selected();
        const bool daily = type == MissionType::daily;
        EXPECT_TRUE(general->is_active_self()) << type;
        EXPECT_EQ(general->local_position(), place) << type;
        EXPECT_TRUE(player->is_active_self()) << type;
        EXPECT_EQ(player->local_position(), folded) << type;
        EXPECT_EQ(weapon->is_active_self(), daily) << type;

        // Unfolding the player's panel raises it to the common place and hides the others, which
        // would otherwise lie on the same spot.
        editor.show_hide_ui_player_parameters();
        EXPECT_EQ(player->local_position(), place) << type;
        EXPECT_FALSE(general->is_active_self()) << type;
        EXPECT_FALSE(weapon->is_active_self()) << type;
        // The second press folds it and brings the others back. The general panel now returns
        // folded, unlike just after opening, when it stands at the place itself.
        editor.show_hide_ui_player_parameters();
        EXPECT_EQ(player->local_position(), folded) << type;
        EXPECT_TRUE(general->is_active_self()) << type;
        EXPECT_EQ(general->local_position(), folded) << type;
        // The lent weapon's panel must come back for a daily mission only; for a campaign mission
        // it stays hidden through both presses.
        EXPECT_EQ(weapon->is_active_self(), daily) << type;
    }
}

// An opened mission can be written back at once; a new one is worth saving from its second character.
TEST_F(DeveloperEditor, ANewMissionOffersSavingFromItsSecondCharacter) {
    ModeEditor& editor = open_editor(MissionType::campaign);
    const Ref<Object> save = editor.object().find("top_actions/btn_save");
    editor.create_new_mission();
    EXPECT_FALSE(save->is_active_self());
    for (const int spawn : {3, 4}) {
        // Checked before each of the two characters, so the button may appear neither at the start
        // nor after the first one.
        EXPECT_FALSE(save->is_active_self()) << "before the character at " << spawn;
        editor.new_zombie_line();
        editor.tap_spawn(spawn);
        editor.save_character_line();
    }
    EXPECT_TRUE(save->is_active_self());

    // Leaving the mission must hide the button again, so that the check after opening a file does
    // not pass on a button left over from the new mission.
    editor.back();
    EXPECT_FALSE(save->is_active_self());
    editor.select_mission_file(save_missions().filesFromPath[0], editor.object());
    editor.open_mission_selected();
    EXPECT_TRUE(save->is_active_self());
}

// The type that a mission opens follows its own, whichever way the type is changed, and is saved so.
TEST_F(DeveloperEditor, TheUnlockedTypeFollowsTheMissionsType) {
    ModeEditor& editor = open_editor(MissionType::campaign);
    editor.create_new_mission();
    editor.type_mission_id = MissionType::campaign;
    // 0 stands for opening nothing. Changing the type must not turn it into a real type, so it is
    // still 0 once the mission has become type 2.
    editor.unlock_nexttype = 0;
    editor.change_type_map_up();
    EXPECT_EQ(editor.unlock_nexttype, 0) << "a mission that opens nothing goes on opening nothing";
    // From here on the mission opens something, and the unlocked type has to be worked out again
    // at each change of type.
    editor.change_unlonextmode_yes();
    struct Case {
        bool up;
        int type;
        int unlocked;
    };
    // No type comes after the daily missions, so one of those opens the superzombie days again.
    for (const Case& c :
         {Case{true, 3, 4}, Case{true, 4, 2}, Case{true, 1, 2}, Case{false, 3, 4}, Case{false, 2, 3}}) {
        // Each row goes on from the type the last one left, so the order matters. From 2, three
        // steps up give 3, 4 and then 1, and two steps down give 3 and 2; at type 3 the unlocked
        // type is 4 whichever way it was reached.
        c.up ? editor.change_type_map_up() : editor.change_type_map_down();
        EXPECT_EQ(editor.type_mission_id, c.type);
        EXPECT_EQ(editor.unlock_nexttype, c.unlocked) << "at type " << c.type;
    }
    // Together with map 1 and type 2, the number gives the name mission_1_2_90.txt that is read
    // below.
    editor.number_mission = 90;
    editor.create_mission_file();
    ASSERT_TRUE(load_mission().carga_mision("mission_1_2_90.txt", 1, 2, 0));
    EXPECT_EQ(load_mission().unblock_next_type, 3);
}

// A file that the reader gives up on is shown as far as it was read, to be mended and written again.
TEST_F(DeveloperEditor, AFileThatCannotBeReadIsShownAsTheRecordHoldsIt) {
    ModeEditor& editor = open_editor(MissionType::campaign);
    const std::string name = "mission_1_1_77.txt";
    // The first line can be read in full, but zombies_objetive has a word where a number belongs,
    // so the reader gives up there. By then 77 and 325 are already in the record, and these are
    // what the editor must show.
    write_file(save_missions().full_path("scenes/1/1/" + name),
               "id;1;type;1;77;mission_text_lone;reward;325;rec_power;40;rec_stability;0;rec_zoom;0;"
               "rec_capacity;0;rec_infrared;0;rank;0.5;rec_obligatorio;0\n"
               "zombies_objetive;many;humans_permitted;1\n");
    // The file was written after the editor had opened, so the list of files is built again before
    // the name is selected.
    editor.create_content_files();
    editor.select_mission_file(name, editor.object());
    editor.open_mission_selected();
    EXPECT_FALSE(editor.object().find("files")->is_active_self());
    EXPECT_TRUE(editor.object().find("general")->is_active_self());
    EXPECT_EQ(editor.number_mission, 77);
    EXPECT_EQ(editor.reward, 325);
    // The panel's text is checked as well as the field, since opening a broken file must also fill
    // the display.
    EXPECT_EQ(editor.object().find("general/reward/value")->component<Text>()->text(), "325");
}

TEST_F(DeveloperEditor, TheRecommendationsStepAsTheDevelopersHaveThem) {
    ModeEditor& editor = open_editor(MissionType::campaign);
    // The steps are not even: up from 0 goes to 20 and then 25, and the two presses down pass
    // through 20 back to 0.
    editor.rec_power = 0;
    editor.change_rec_power_up();
    EXPECT_EQ(editor.rec_power, 20);
    editor.change_rec_power_up();
    EXPECT_EQ(editor.rec_power, 25);
    editor.change_rec_power_down();
    editor.change_rec_power_down();
    EXPECT_EQ(editor.rec_power, 0);
    // Stability jumps straight from 0 to 60, and one press down returns it to 0.
    editor.rec_stability = 0;
    editor.change_rec_stability_up();
    EXPECT_EQ(editor.rec_stability, 60);
    editor.change_rec_stability_down();
    EXPECT_EQ(editor.rec_stability, 0);
    // The two directions are not mirror images: down from 1 gives 3, passing over 4, while up from
    // 4 gives 1.
    editor.type_mission_id = 1;
    editor.change_type_map_down();
    EXPECT_EQ(editor.type_mission_id, 3);
    editor.type_mission_id = 4;
    editor.change_type_map_up();
    EXPECT_EQ(editor.type_mission_id, 1);
}

// Developers reach bodies 9 to 12, which players cannot, and every superzombie.
TEST_F(DeveloperEditor, TheBodyButtonsCycleAsTheDevelopersHaveThem) {
    ModeEditor& editor = open_editor(MissionType::campaign);
    editor.create_new_mission();
    struct Case {
        bool zombie;
        int from;
        bool up;
        int to;
    };
    // The bodies have gaps, and the kind decides where a step lands: up from 12 a zombie goes to
    // 21 but a human back to 2. Down is not the reverse of up, since 21 goes down to 8 and not to
    // 12. Body 15 stays as it is on a press up.
    for (const Case& c : {Case{true, 11, true, 12}, Case{true, 12, true, 21}, Case{false, 12, true, 2},
                          Case{true, 37, true, 38}, Case{true, 38, true, 2}, Case{true, 15, true, 15},
                          Case{true, 2, false, 38}, Case{false, 2, false, 8}, Case{true, 21, false, 8},
                          Case{true, 9, false, 8}}) {
        // Kind and body are set directly for every row, so the rows do not depend on each other.
        editor.iszombie = c.zombie;
        editor.selected_person.body = c.from;
        c.up ? editor.change_body_up() : editor.change_body_down();
        EXPECT_EQ(editor.selected_person.body, c.to) << c.from << (c.up ? " up" : " down");
    }
}

TEST_F(DeveloperEditor, APathKeepsItsStartTakesFivePointsAndIsSavedAsStartWaypointsAndEnd) {
    ModeEditor& editor = open_editor(MissionType::campaign);
    editor.create_new_mission();
    editor.new_zombie_line();
    // The sixth tap, on 15, comes when the path is full and is ignored.
    for (const int spawn : {10, 11, 12, 13, 14, 15}) editor.tap_spawn(spawn);
    EXPECT_EQ(editor.points_selected, (std::vector<int>{10, 11, 12, 13, 14}));
    // A tap on the start changes nothing, while a tap on 12 removes it and makes room, so the
    // status returns to otrospuntos.
    editor.tap_spawn(10);
    editor.tap_spawn(12);
    EXPECT_EQ(editor.points_selected, (std::vector<int>{10, 11, 13, 14}));
    EXPECT_EQ(editor.status, type_status::otrospuntos);
    editor.save_character_line();
    ASSERT_EQ(editor.characters.size(), 1U);
    const MissionPerson& person = editor.characters[0].person;
    EXPECT_EQ(person.start, 10);
    // Of 10, 11, 13 and 14, the inner two become waypoints and the third place stays 0; the last
    // point is stored apart as the target.
    EXPECT_EQ(person.waypoints, (std::array<int, 3>{11, 13, 0}));
    EXPECT_EQ(person.target, 14);
    EXPECT_EQ(person.kind, PersonKind::zombie);
    EXPECT_EQ(person.speed, 0.5f);
    // Nothing set this count by hand: saving the first zombie raised it.
    EXPECT_EQ(editor.zombies_objetive, 1);
}

// The objective stays within 1 and the zombies, the deaths within 1 and the humans.
TEST_F(DeveloperEditor, TheCountButtonsKeepToTheCharacters) {
    ModeEditor& editor = open_editor(MissionType::campaign);
    editor.create_new_mission();
    for (const bool zombie : {true, true, true, false, false}) {
        // new_character_line has no argument for the kind, so it must be set first.
        editor.iszombie = zombie;
        editor.new_character_line();
        // The count of saved characters plus one gives every character a spawn of its own, from 1
        // to 5.
        editor.tap_spawn(static_cast<int>(editor.characters.size()) + 1);
        editor.save_character_line();
    }
    // The objective has grown with each zombie saved and is already at its top, so one more press
    // up leaves it at 3.
    EXPECT_EQ(editor.zombies_objetive, 3);
    editor.change_zombiesobjetive_up();
    EXPECT_EQ(editor.zombies_objetive, 3);
    editor.zombies_objetive = 1;
    // Below 1 the objective goes round to the number of zombies, here 3. The permitted deaths do
    // not go round: they stop at 1 and at 2, the number of humans.
    editor.change_zombiesobjetive_down();
    EXPECT_EQ(editor.zombies_objetive, 3);
    editor.humans_permitted = 1;
    editor.change_human_permitted_down();
    EXPECT_EQ(editor.humans_permitted, 1);
    editor.humans_permitted = 2;
    editor.change_human_permitted_up();
    EXPECT_EQ(editor.humans_permitted, 2);
}

TEST_F(DeveloperEditor, DeletingTheCharacterBeingEditedLeavesTheEditorReadyForANewOne) {
    ModeEditor& editor = open_editor(MissionType::campaign);
    editor.create_new_mission();
    editor.new_human_line();
    editor.tap_spawn(3);
    editor.save_character_line();
    // Selecting a saved character starts an edit under the same flag as a new line, so deleting it
    // has to end that edit too.
    editor.select_character(editor.characters[0].uniqueID, false);
    ASSERT_TRUE(editor.creating_new_zombie_state);
    editor.delete_character(editor.characters[0].uniqueID);
    EXPECT_TRUE(editor.characters.empty());
    EXPECT_FALSE(editor.creating_new_zombie_state);
    EXPECT_FALSE(editor.zombie_character_selected);
    // The flags alone do not show that the editor can go on, so a new character is made and saved
    // from start to end.
    editor.new_zombie_line();
    editor.tap_spawn(4);
    editor.save_character_line();
    EXPECT_EQ(editor.characters.size(), 1U);
}

TEST_F(DeveloperEditor, GoingBackFromAnEditLeavesTheSavedCharacterAsItWas) {
    ModeEditor& editor = open_editor(MissionType::campaign);
    editor.select_mission_file(save_missions().filesFromPath[0], editor.object());
    editor.open_mission_selected();
    // A copy and not a reference, so that the edit below cannot change what it is compared with.
    const ModeEditor::Character saved = editor.characters[0];
    // Any kind other than human is selected as a zombie, so this works whatever the first
    // character of the file is.
    editor.select_character(saved.uniqueID, saved.person.kind != PersonKind::human);
    editor.change_body_up();
    editor.change_rotation_up();
    // Adds the neighbouring spawn to the path, so the edit touches the points as well as the body
    // and the rotation.
    editor.tap_spawn(saved.person.start + 1);
    step(2);
    editor.back();
    step(2);
    // Compares the whole person, so a value changed by the edit and not put back is found even if
    // it has no check of its own.
    EXPECT_EQ(editor.characters[0].person, saved.person);
    ASSERT_TRUE(editor.characters[0].model);
    // The saved model and the line of its path must both be visible again, not merely still exist.
    EXPECT_TRUE(editor.characters[0].model->is_active_self());
    EXPECT_TRUE(editor.characters[0].line->object().is_active_self());
    EXPECT_FALSE(editor.creating_new_zombie_state);
}

TEST_F(DeveloperEditor, TheRandomHumanMayStartOnAnySpawnIncludingTheFirst) {
    ModeEditor& editor = open_editor(MissionType::campaign);
    editor.create_new_mission();
    std::set<int> starts;
    // Stops as soon as spawn 0 has come up, and after 2000 tries at the latest. With 200 equally
    // likely spawns, the chance of missing it that often would be about 0.00004.
    for (int i = 0; i < 2000 && !starts.contains(0); ++i) {
        editor.new_human_random_line();
        // The lines are not saved in between, so every call must drop the last random point before
        // it sets its own.
        ASSERT_EQ(editor.points_selected.size(), 1U);
        starts.insert(editor.points_selected[0]);
        EXPECT_EQ(editor.selected_person.kind, PersonKind::human);
        EXPECT_EQ(editor.status, type_status::puntoinicial);
    }
    EXPECT_TRUE(starts.contains(0));
    EXPECT_GT(starts.size(), 50U);
}

TEST_F(DeveloperEditor, TheLentWeaponLevelsGoRoundFromOneToFour) {
    ModeEditor& editor = open_editor(MissionType::daily);
    // Up from 4 goes round to 1 and, for the zoom, down from 1 goes round to 4; the capacity shows
    // a plain step inside the range, from 2 to 3.
    editor.stability_status_arma_cedida = 4;
    editor.change_status_stability_up();
    EXPECT_EQ(editor.stability_status_arma_cedida, 1);
    editor.zoom_status_arma_cedida = 1;
    editor.change_status_zoom_down();
    EXPECT_EQ(editor.zoom_status_arma_cedida, 4);
    editor.capacity_status_arma_cedida = 2;
    editor.change_status_capacity_up();
    EXPECT_EQ(editor.capacity_status_arma_cedida, 3);
}

}  // namespace
}  // namespace ashfall
