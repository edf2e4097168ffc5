/*
 * Runs the players' level editor in a loaded scene and checks what it holds in memory, shows on
 * screen and writes to the level file. A test that opens a level first describes it in
 * server_maps(), then raises MODE_LEVEL_LOCAL_EDITOR, loads the scene and waits until the editor's
 * status has left cero before calling it. A character is made in a fixed order: a new line, taps
 * on spawn points, then saving, which turns the tapped points into a MissionPerson. Preferences,
 * the chosen level and the loaded mission are shared state, so a test that needs another starting
 * value must set it before the scene loads.
 */
#include "editor/local/local_editor.h"

#include "core/missions/mission_record.h"
#include "editor/level_store.h"
#include "editor/widgets/camera_touch_actions.h"
#include "editor/widgets/path_marker.h"
#include "platform/base/text.h"
#include "platform/render/camera.h"
#include "platform/storage/file_operations.h"
#include "platform/storage/files.h"
#include "platform/ui/text.h"
#include "support/upper_menu_test.h"

namespace ashfall {
namespace {

using testing::ElementsAre;

// Spawn points of the first region along Main Street, four units apart, and two more.
constexpr int west = 147, middle = 148, east = 149, far_east = 186, beyond = 260, corner = 140;

class PlayersEditor : public UpperMenuTest {
protected:
    // Without this, each new level of region 1 would open with the tutorial. Tests about the
    // tutorial set the value back to 0 themselves.
    PlayersEditor() { preferences().set_int(level_key::tutorial_hidden, 1); }

    /// Opens a new, empty level of the first region in the editor.
    void open_new(std::string_view name = "001abcde") {
        // The level and the mode must be in place before the scene loads, since the editor starts
        // from them. A failed ASSERT leaves only this helper, so the calling test still runs on.
        server_maps().create_empty_local_mision(name, "abcde", "Mine", 1, 100, 0);
        cinderwake().MODE_LEVEL_LOCAL_EDITOR = true;
        load_scene("room");
        ASSERT_TRUE(run_until([] { return editor_ready(); }));
    }
    // The status is cero until the editor has finished starting. The component is looked up at
    // each call because loading a scene replaces it.
    static bool editor_ready() {
        const Ref<ModeEditorLocal> found = find_component<ModeEditorLocal>();
        return found && found->status != type_status::cero;
    }
    // Dereferences without a check, so it may be called only while a scene with the editor is
    // loaded. Don't keep the reference across a scene load.
    static ModeEditorLocal& editor() { return *find_component<ModeEditorLocal>(); }

    /// A saved character on this path.
    static void add(bool zombie, std::initializer_list<int> path) {
        // The kind is decided by which line is begun; the taps and the saving are the same for
        // both.
        zombie ? editor().new_zombie_line() : editor().new_human_line();
        for (const int spawn : path) editor().tap_spawn(spawn);
        editor().save_character_line();
    }
    // Gives an empty string both when the point has no marker and when its marker shows no label,
    // so a comparison with "" cannot tell the two apart.
    static std::string marker(int spawn) {
        const Ref<Object> found = find_object(format("MODE_EDITOR/paths/puntointermedio{}", spawn));
        return found ? found->component<puntointermedio>()->shown() : "";
    }
};

TEST_F(PlayersEditor, AMarkerKeepsEachLabelOnceInItsKindsColour) {
    load("object marker\n  puntointermedio mytext=./words\n  object words\n    Text inline_colors");
    puntointermedio& marker = *find_object("marker")->component<puntointermedio>();
    marker.addtexto("3B", true);
    marker.addtexto("4C", false);
    marker.addtexto("4C", false);
    marker.addtexto("5D", true);
    // 5D is present and goes away; 9Z was never added, and removing it must change nothing.
    marker.deletetexto("5D", true);
    marker.deletetexto("9Z", true);
    // Each label has its own colour prefix and a space after it: 3B, added with true, gets ^cf64f,
    // and 4C, added with false, gets ^c9f8f. The second 4C leaves no trace.
    EXPECT_EQ(marker.shown(), "^cf64f3B ^c9f8f4C ");
    EXPECT_EQ(find_object("marker/words")->component<Text>()->text(), marker.shown());
}

TEST_F(PlayersEditor, AnEmptyLevelOffersTheTutorialOnlyInTheFirstRegionAndOnlyOnce) {
    struct Case {
        int region;
        int hidden;
        bool offered;
    };
    // The case that offers the tutorial comes last: it starts from 0, so the 1 read after the loop
    // can only have been stored by the offer itself.
    for (const Case& each : {Case{2, 0, false}, Case{1, 1, false}, Case{1, 0, true}}) {
        preferences().set_int(level_key::tutorial_hidden, each.hidden);
        server_maps().create_empty_local_mision("001abcde", "abcde", "Mine", each.region, 100, 0);
        cinderwake().MODE_LEVEL_LOCAL_EDITOR = true;
        load_scene(load_mission().scenename);
        step();  // The scene before goes.
        // Had the previous scene not gone, the wait could end at once on its editor, whose status
        // has already left cero.
        ASSERT_TRUE(run_until([] { return editor_ready(); }));
        EXPECT_EQ(editor().status, type_status::nuevamision);
        EXPECT_EQ(static_cast<bool>(find_object("TUTORIAL_EDITOR")), each.offered) << each.region;
    }
    EXPECT_EQ(preferences().get_int(level_key::tutorial_hidden), 1);
}

TEST_F(PlayersEditor, AnOpenedLevelNumbersItsCharactersInFileOrder) {
    preferences().set_int(level_key::tutorial_hidden, 0);
    server_maps().getFilesfromLocalFolder();
    // A chosen level together with newemptymission at false makes the editor open an existing file
    // instead of starting an empty level.
    server_maps().local_map_selected = server_maps().get_local_mission_info("ztemplate2");
    server_maps().newemptymission = false;
    cinderwake().MODE_LEVEL_LOCAL_EDITOR = true;
    load_scene("room");
    ASSERT_TRUE(run_until([] { return editor_ready(); }));
    EXPECT_EQ(editor().status, type_status::inicio);
    // The preference is 0 here, so the tutorial stays away because of the opened level and not
    // because of the fixture's setting.
    EXPECT_FALSE(find_object("TUTORIAL_EDITOR"));
    std::vector<int> ids;
    for (const ModeEditorLocal::Character& character : editor().characters) ids.push_back(character.uniqueID);
    // Ids start at 1 while the vector starts at 0, so the character with id 1 is characters.at(0).
    EXPECT_THAT(ids, ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(editor().characters.at(2).person.start, 193);
    EXPECT_EQ(editor().helicopter, 3);
}

TEST_F(PlayersEditor, ALevelThatCannotBeReadGoesBackToTheBrowser) {
    // The file ends after its first fields, which is too little for a level; the editor must log
    // the error and leave by itself.
    write_file(server_maps().file_of("short"), "file;short;id_user;abcde\n");
    server_maps().local_map_selected = ServerMaps::mapainfo{.path = "short"};
    server_maps().newemptymission = false;
    cinderwake().MODE_LEVEL_LOCAL_EDITOR = true;
    load_scene("room");
    EXPECT_TRUE(run_until([] { return scene_name() == "ServerMaps"; }));
    EXPECT_TRUE(was_logged("error al cargar la mission"));
}

TEST_F(PlayersEditor, ANewLevelOpensOverTheMiddleOfTheMapWherePointsAreInSightOnANarrowScreen) {
    test_host.screen = {1024, 768};
    open_new();
    run(1);
    // Two points bring up the panels that cover part of the screen. Spawns 118 and 106 must then
    // be free to tap without the map having been moved.
    editor().new_zombie_line();
    editor().tap_spawn(219);
    editor().tap_spawn(26);
    step();
    EXPECT_TRUE(can_tap("spawn_container/118"));
    EXPECT_TRUE(can_tap("spawn_container/106"));
}

// While a path is drawn the character's panel, the hint and the buttons cover much of a narrow screen. The
// map must still move far enough for any point of any region to come out from under them, in both views.
TEST_F(PlayersEditor, MovingTheMapBringsEveryPointOutFromUnderThePanelsOnEveryScreen) {
    for (const ScreenSize screen : {ScreenSize{1024, 768}, ScreenSize{2560, 1080}}) {
        test_host.screen = screen;
        for (int region = 1; region <= cinderwake().numero_regiones; ++region) {
            server_maps().create_empty_local_mision("001abcde", "abcde", "Mine", region, 100, 0);
            cinderwake().MODE_LEVEL_LOCAL_EDITOR = true;
            load_scene(load_mission().scenename);
            step();
            ASSERT_TRUE(run_until([] { return editor_ready(); }));
            // A path with two points shows the panel with its first wait, so the points are tested
            // with the screen covered.
            editor().new_zombie_line();
            editor().tap_spawn(0);
            editor().tap_spawn(1);
            ASSERT_TRUE(is_shown("UI/character/panel/wait1"));
            // Guards the loop below, which would pass without checking anything if the list of
            // spawns were empty.
            ASSERT_GT(editor().spawns.size(), 100u);
            CameraTouchActions& map = *find_component<CameraTouchActions>();
            // Only one step follows each TeleportTo, so the view must arrive at once instead of
            // gliding there.
            map.smoothSpeed = 0;
            for (const bool tilted : {false, true}) {
                // A freshly loaded scene starts in the flat view, so one toggle before the second
                // pass is enough to tilt it.
                if (tilted) map.toggle2Dto3D();
                for (const Ref<Object>& box : editor().spawns) {
                    map.TeleportTo(box->position());
                    step();
                    EXPECT_TRUE(can_tap(format("spawn_container/{}", box->name())))
                        << "point " << box->name() << " of region " << region << " at " << screen.width << "x"
                        << screen.height << (tilted ? ", tilted" : "");
                }
            }
        }
    }
}

TEST_F(PlayersEditor, APathTakesFivePointsAndRenumbersWhenOneIsTakenAway) {
    open_new();
    editor().new_zombie_line();
    // Six taps, but the path is full at five: the sixth, on corner, adds neither a point nor a
    // marker.
    for (const int spawn : {west, middle, east, far_east, beyond, corner}) editor().tap_spawn(spawn);
    EXPECT_THAT(editor().points_selected, ElementsAre(west, middle, east, far_east, beyond));
    EXPECT_EQ(editor().status, type_status::maximopuntos);
    EXPECT_EQ(marker(corner), "");

    editor().tap_spawn(west);  // The start stays.
    // Tapping a chosen point other than the start removes it, and the letters follow the new
    // order: east moves from third to second place and becomes 1B, beyond from fifth to fourth and
    // becomes 1D.
    editor().tap_spawn(middle);
    EXPECT_THAT(editor().points_selected, ElementsAre(west, east, far_east, beyond));
    EXPECT_EQ(marker(middle), "");
    EXPECT_THAT(marker(east), testing::EndsWith("1B "));
    EXPECT_THAT(marker(beyond), testing::EndsWith("1D "));
    // With four points left there is room again, so the status must leave maximopuntos.
    EXPECT_EQ(editor().status, type_status::otrospuntos);
}

TEST_F(PlayersEditor, AButtonThatHidesItselfPlacesNoPointUnderIt) {
    open_new();
    run(1);
    for (const std::string_view button : {"btn_addhuman", "btn_addzombie"}) {
        // The view is moved so that a spawn box lies under the button.
        const Camera& eye = *find_object("MODE_EDITOR/CameraEditor/eye")->component<Camera>();
        const Ray ray = eye.screen_ray(spot_of(button));
        // Finds where the ray through the button meets the height y = -5. From a height of 20 with
        // a direction of -0.5 in y, the distance is (-5 - 20) / -0.5 = 50, and 20 - 0.5 * 50 is
        // -5.
        const Vec3 under = ray.at((-5 - ray.origin.y) / ray.direction.y);
        const Vec3 box = find_object(format("MODE_EDITOR/spawn_container/{}", middle))->position();
        // Shifting the rig by the gap between box and hit point carries the hit point onto the
        // box: with the hit at x 10 and the box at x 30, the rig moves by 20.
        editor().CamEditorTBPan->TeleportTo(find_object("MODE_EDITOR/CameraEditor")->position() + box -
                                            under);
        run(0.5);
        tap(button);
        // The tap must do its own work and begin a line, yet not reach the spawn box behind the
        // button once that has hidden.
        EXPECT_TRUE(editor().creating_new_zombie_state);
        EXPECT_TRUE(editor().points_selected.empty()) << button;
        // Ends the line that the button began, so that the next button is there to be tapped.
        editor().cancelar_change_character_line();
    }
}

TEST_F(PlayersEditor, ASavedPathKeepsItsEndsAndAMovingZombieItsDefaults) {
    open_new();
    add(true, {west, middle, east});
    add(false, {corner});
    const MissionPerson& zombie = editor().characters.at(0).person;
    EXPECT_EQ(zombie.start, west);
    // First and last point become start and target; those between fill the waypoints from the
    // front, and unused places stay 0.
    EXPECT_EQ(zombie.waypoints, (std::array<int, 3>{middle, 0, 0}));
    EXPECT_EQ(zombie.target, east);
    EXPECT_EQ(zombie.kind, PersonKind::zombie);
    EXPECT_FLOAT_EQ(zombie.speed, 0.5f);
    EXPECT_FLOAT_EQ(zombie.walk_delay, 0.1f);
    EXPECT_FLOAT_EQ(zombie.rotation, 90);  // Along its first leg, to the east.
    const MissionPerson& human = editor().characters.at(1).person;
    // A path of one point has a start but no end, which is stored as target 0.
    EXPECT_EQ(human.target, 0);
    EXPECT_EQ(human.is_objective, 0);
}

TEST_F(PlayersEditor, TheGoalsStayWithinTheCharacters) {
    open_new();
    // Five zombies and three humans set the upper bounds that the presses below run into.
    for (const int spawn : {west, middle, east, far_east, beyond}) add(true, {spawn});
    for (const int spawn : {corner, 130, 131}) add(false, {spawn});
    struct Press {
        void (ModeEditorLocal::*button)();
        int zombies, humans;
    };
    editor().zombies_objetive = 1;
    editor().humans_permitted = 1;
    // The rows build on each other, so their order matters. Zombies go down from 1 round to 5 and
    // then stay at 5; humans stay at 1 on the way down, then climb to 2 and 3 and stop there.
    for (const Press& press : {Press{&ModeEditorLocal::change_zombiesobjetive_down, 5, 1},
                               Press{&ModeEditorLocal::change_zombiesobjetive_up, 5, 1},
                               Press{&ModeEditorLocal::change_human_permitted_down, 5, 1},
                               Press{&ModeEditorLocal::change_human_permitted_up, 5, 2},
                               Press{&ModeEditorLocal::change_human_permitted_up, 5, 3},
                               Press{&ModeEditorLocal::change_human_permitted_up, 5, 3}}) {
        (editor().*press.button)();
        EXPECT_EQ(editor().zombies_objetive, press.zombies);
        EXPECT_EQ(editor().humans_permitted, press.humans);
    }
}

TEST_F(PlayersEditor, TheHelicoptersFlightIsTenToAHundredAndFortySeconds) {
    open_new();
    editor().helicopterTime = 30;
    std::vector<int> times;
    // The first press adds ten, the next two five each. At five a press, 50 after the third press
    // reaches 140 at the twenty-first, so 24 presses also show that the top holds.
    for (int press = 0; press < 24; ++press) {
        editor().change_helicopter_time_add();
        times.push_back(editor().helicopterTime);
    }
    EXPECT_THAT(std::vector(times.begin(), times.begin() + 3), ElementsAre(40, 45, 50));
    EXPECT_EQ(times.back(), 140);
    // The first press takes 15 to 10; the second must leave it there.
    editor().helicopterTime = 15;
    editor().change_helicopter_time_no();
    editor().change_helicopter_time_no();
    EXPECT_EQ(editor().helicopterTime, 10);
}

TEST_F(PlayersEditor, TheViewStaysWithinTheSpawnsLimitsAndStartsInTheirMiddle) {
    open_new();
    // Spawn 0 may look from 295 up through 360 to 70.
    editor().PlayerPosId = 0;
    // One press turns by 5, and 0 - 5 must wrap to 355, which is still inside the spawn's range.
    editor().PlayerRotation = {0, 0, 0};
    editor().change_rotation_y_down();
    EXPECT_FLOAT_EQ(editor().PlayerRotation.y, 355);
    // 200 lies outside the range, 95 away from 295 and 130 away from 70, and is brought to 295.
    editor().PlayerRotation = {0, 200, 0};
    editor().updateRotationPlayer();
    EXPECT_FLOAT_EQ(editor().PlayerRotation.y, 295);
    // The range runs through 360, so its middle is (295 + 430) / 2 = 362.5, or 2.5. A plain mean
    // of 295 and 70 would be 182.5 and face the opposite way.
    editor().ResetRotation();
    EXPECT_NEAR(editor().PlayerRotation.y, 2.5f, 0.01f);
    // Spawn 1 may look from 105 to 235: its middle faces the street, not the wall behind.
    editor().change_posID_up();
    EXPECT_EQ(editor().PlayerPosId, 1);
    EXPECT_NEAR(editor().PlayerRotation.y, 170, 0.01f);
}

TEST_F(PlayersEditor, ADroppedEditLeavesTheSavedCharacterWhole) {
    open_new();
    add(true, {west, middle});
    add(false, {corner});
    // Kept from before the edit, so that the checks below compare with the saved character and
    // notice if its model was replaced.
    const Ref<Object> model = editor().characters.at(0).model;
    const int body = editor().characters.at(0).person.body;
    editor().select_character(1, true);
    editor().change_body_up();
    // Adds a third point to the path being edited; its marker must vanish again with the edit,
    // while the saved point at middle keeps its label.
    editor().tap_spawn(east);
    run(0.3);
    editor().select_character(2, false);  // Drops the first edit.
    run(0.3);
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->is_active());
    EXPECT_EQ(editor().characters.at(0).person.body, body);
    EXPECT_EQ(marker(east), "");
    EXPECT_THAT(marker(middle), testing::EndsWith("1B "));

    // Deleting a row while it is edited leaves the editor ready for the next character.
    editor().delete_character(2);
    step();
    EXPECT_EQ(editor().status, type_status::esperandonuevozombie);
    EXPECT_FALSE(editor().creating_new_zombie_state);
    EXPECT_TRUE(editor().btn_addzombie->is_active_self());
    EXPECT_EQ(editor().characters.size(), 1);
}

TEST_F(PlayersEditor, SavingClearsTheLevelsMarksButNeverTheGamesOwnValues) {
    SaveLoadData::saveInt(save_key::money, 500);
    preferences().set_int("money_tested", 1);
    // The level is named money on purpose: clearing its marks must remove money_tested but leave
    // the saved amount of 500 alone.
    open_new("money");
    add(true, {west, middle});
    // There is only a zombie so far, so this save must be refused and leave the editor's
    // characters in place.
    editor().create_mission_file();
    EXPECT_FALSE(editor().characters.empty()) << "a level without a human is not saved";
    add(false, {corner});
    editor().create_mission_file();
    EXPECT_EQ(SaveLoadData::loadInt(save_key::money), 500);
    EXPECT_FALSE(preferences().has("money_tested"));
    // Reading the level back shows that the second save reached the file, with both characters and
    // one zombie as the goal.
    ASSERT_TRUE(server_maps().carga_local_mision_inLoadMission("money"));
    EXPECT_EQ(load_mission().person_count(), 2);
    EXPECT_EQ(load_mission().mission_zombies_objetive, 1);
    EXPECT_TRUE(run_until([] { return scene_name() == "ServerMaps"; }));
}

// The panel shows a fraction in the player's language; the level file keeps the point that it is read with.
TEST_F(PlayersEditor, AFractionIsShownWithTheLanguagesMarkAndSavedWithAPoint) {
    // The language is set before the editor opens, so that its panel is filled in German from the
    // start.
    load_language().load_language("de");
    open_new("decimals");
    editor().new_zombie_line();
    for (const int spawn : {west, middle}) editor().tap_spawn(spawn);
    step(1);
    EXPECT_EQ(label_of("UI/character/panel/speed/value"), "0,5");
    editor().save_character_line();
    add(false, {corner});
    editor().create_mission_file();
    ASSERT_TRUE(server_maps().carga_local_mision_inLoadMission("decimals"));
    // These values come back through the level file, so a comma written there in place of the
    // point would show up here.
    EXPECT_FLOAT_EQ(load_mission().initial_speed.at(0), 0.5f);
    EXPECT_FLOAT_EQ(load_mission().start_to_walk.at(0), 0.1f);
}

/// A disk on which no file can be written.
class FullDisk : public FileOperations {
    // Only writing is replaced; the other file operations stay those of the base class.
    void write(const std::string& /*path*/, std::string_view /*content*/) override {
        throw FileError("the disk is full");
    }
};

TEST_F(PlayersEditor, ALevelThatCannotBeWrittenStaysOpen) {
    open_new();
    add(true, {west, middle});
    add(false, {corner});
    {
        FullDisk disk;
        // Active only inside this block. The disk is declared first so that it outlives the
        // replacement, as locals are destroyed in reverse order.
        const ReplacedFileOperations replaced(disk);
        editor().create_mission_file();
    }
    run(1);
    // A failed save must not lead to the browser as a successful one does, or the player's work
    // would be lost.
    EXPECT_EQ(scene_name(), "room");
    EXPECT_TRUE(find_object("MODE_EDITOR"));
    EXPECT_FALSE(file_exists(server_maps().file_of("001abcde")));
    EXPECT_TRUE(was_logged("the level was not saved"));
    take_faults();
}

TEST_F(PlayersEditor, ADragMovesTheMapUnlessItStartsOnAPanelAndPlacesNoPoint) {
    open_new();
    run(1);
    editor().new_zombie_line();
    const Object& rig = *find_object("MODE_EDITOR/CameraEditor");
    const Vec3 before = rig.position();
    // Both drags start on the level panel, one on its body and one on its tab; the rig must stay
    // where it was.
    drag(spot_of("UI/level/panel/body/back"), {0, 300});
    drag(spot_of("UI/level/panel/tab"), {0, -150});
    run(1);
    EXPECT_LT(length(rig.position() - before), 0.01f);

    const Vec2 box = spot_of(format("MODE_EDITOR/spawn_container/{}", middle));
    // The release over a box must not count as a tap on it, although a line is open and waiting
    // for its first point.
    drag(box + Vec2(0, 200), {0, -200});  // It ends on a spawn box.
    run(1);
    EXPECT_GT(length(rig.position() - before), 1);
    EXPECT_TRUE(editor().points_selected.empty());
}

TEST_F(PlayersEditor, TheCameraZoomsWithinItsLimitsAndStopsAtTheMapsEdge) {
    open_new();
    CameraTouchActions& camera = *editor().CamEditorTBPan;
    // A positive pinch runs into minScaleAmount and a negative one into maxScaleAmount; both are
    // larger than the whole range, so the limits are what is checked.
    camera.OnPinch({Phase::started, 1});
    EXPECT_FLOAT_EQ(camera.IdealScaleAmount(), camera.minScaleAmount);
    camera.OnPinch({Phase::updated, -5});
    EXPECT_FLOAT_EQ(camera.IdealScaleAmount(), camera.maxScaleAmount);
    camera.set_IdealScaleAmount(0.5f);
    run(2);
    EXPECT_NEAR(find_object("MODE_EDITOR/CameraEditor/eye")->component<Camera>()->field_of_view, 30, 0.1f);

    // The target is outside the limits on both axes, and each axis is held separately: x 500
    // becomes 60 and z -500 becomes -14.
    camera.FlyTo({500, 0, -500});
    run(2);
    const Vec3 place = find_object("MODE_EDITOR/CameraEditor")->position();
    EXPECT_NEAR(place.x, 60, 0.1f);  // The limits' box spans x -40 to 60 and z -14 to 42.
    EXPECT_NEAR(place.z, -14, 0.1f);
}

}  // namespace
}  // namespace ashfall
