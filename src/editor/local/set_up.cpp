/*
 * Brings the editor up over a loaded mission scene in timed steps. on_create raises the loading
 * screen, and on_start connects the fingers and schedules Starting1, create_spawns, ResetAll and
 * open_mission in that order. The early steps find the scene's objects and set empty defaults;
 * open_mission then replaces these with the level's values, rebuilds its characters and lifts the
 * loading screen. Characters come last because their paths are indices into the spawns.
 */
#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "editor/level_store.h"
#include "editor/local/local_editor.h"
#include "editor/widgets/camera_touch_actions.h"
#include "editor/widgets/character_path.h"
#include "frontend/widgets/notice.h"
#include "mission/controller/scene_controller.h"
#include "mission/vehicles/helicopter.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/line.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"
#include "weapon/controller/player_spawn.h"

namespace ashfall {
namespace {

constexpr float helicopter_view_pitch = 30;

}  // namespace

void ModeEditorLocal::on_create() {
    // Raised before the delayed steps run, so that code which asks for the mode finds it set.
    cinderwake().MODE_LEVEL_LOCAL_EDITOR = true;
    mycreatemutantes = find_component<createmutantes>();
    loading_obj->set_active(true);
    loading_text->set_text(load_mission().mission_description);
    if (mycreatemutantes) mycreatemutantes->freezeSceneAnimations();
}

void ModeEditorLocal::on_start() {
    input().finger_down.connect(*this, &ModeEditorLocal::on_finger_down);
    input().finger_up.connect(*this, &ModeEditorLocal::on_finger_up);
    // Each step needs the one before it, and each is a frame or more after it.
    after(0.2f, "Starting1", &ModeEditorLocal::Starting1);
    after(0.4f, "create_spawns", &ModeEditorLocal::create_spawns);
    after(0.6f, "ResetAll", &ModeEditorLocal::ResetAll);
    after(0.8f, "open_mission", &ModeEditorLocal::open_mission);
}

void ModeEditorLocal::Starting1() {
    log_debug("Mode Editor LOCAL");
    // Without a parent, the box no longer follows another object's movement.
    boxPlayerEditor->set_parent({});
    // In a scene without this object the vector stays empty, and the spawn handlers do nothing.
    if (find_object("SpawnsPlayer")) spawnplayervalues = SpawnPlayerValues::all();
    CamEditorTBPan = mytouchactions;
    if (const Ref<Object> limits = find_object("CameraEditorLimits"))
        CamEditorTBPan->moveArea = limits->component<BoxCollider>();

    set_status(type_status::cero);
    hide_ui_character_parameters();
    hide_ui_player_parameters();
    fold_list_and_toggle();
    // There are no characters yet; update_list_ui_character shows the container once there are.
    ui_middleleft_menu_container->set_active(false);
    deactivate_bnt_savemission();
    check_zombies_blocked();
}

void ModeEditorLocal::create_spawns() {
    spawn_container->set_active(false);
    create_spawn_boxes();
}

void ModeEditorLocal::ResetAll() {
    counter = 0;
    disable_cam_character();
    ui_character_created_template->set_active(false);
    clear_characters();
    const std::string& scene = scene_name();
    // The first region's scene has no number: "room" gives 1 and "room3" gives 3. Another name
    // leaves mapa_id as it was, and open_mission later sets it from the mission.
    for (int region = 1; region <= 4; ++region) {
        if (scene == (region == 1 ? std::string("room") : format("room{}", region))) mapa_id = region;
    }
    hide_ui_character_parameters();
    hide_ui_player_parameters();
    ui_character_parameters->set_active(false);
    fold_list_and_toggle();
    ui_middleleft_menu_container->set_active(false);
    update_posPlayer();
    ResetRotation();
    update_ui_player_parameters();
}

void ModeEditorLocal::clear_characters() {
    // The characters' objects leave the map before the vector drops the references to them.
    for (const Character& character : characters) character.remove_from_map();
    characters.clear();
}

void ModeEditorLocal::open_mission() {
    // A new level reads no file and goes on with the values that load_mission already holds.
    if (!server_maps().newemptymission) {
        const std::string path =
            server_maps().local_map_selected ? server_maps().local_map_selected->path : "";
        log_debug("open file:{}", path);
        if (!server_maps().carga_local_mision_inLoadMission(path)) {
            Notice::show(load_language().gettext("This level cannot be read."));
            return back();
        }
    }
    mapa_id = load_mission().mission_map;
    const std::string fog = format("Prefabs/Fog_map{}", mapa_id);
    if (template_exists(fog)) {
        instantiate(fog, Vec3(), Quat());
    } else {
        log_debug("no existe el prefab:{}", fog);
    }

    rec_power = static_cast<int>(load_mission().mission_recomended_power);
    // The totals borrow the saved objectives until the characters are next counted.
    zombies_objetive = total_zombies = load_mission().mission_zombies_objetive;
    humans_permitted = total_humans = load_mission().human_died_permitted;
    weather = load_mission().weather;
    helicopter = load_mission().helicopter;
    helicopterTime = load_mission().helicopterTime;
    posOffset = load_mission().initialposXoffset;
    PlayerRotation = load_mission().initialrotation;
    PlayerPosId = load_mission().SpawnPlayerID;
    nombremision = load_mission().mission_description;
    // The field shows the storable form, while nombremision keeps the description as loaded.
    textinput->set_text(server_maps().storable(nombremision));

    for (int person = 0; person < load_mission().person_count(); ++person)
        add_opened_character(load_mission().person(person));

    if (helicopter < 1) {
        lineRendererHelicoptero->object().set_active(false);
    } else {
        boxPlayerEditor->set_active(false);
        if (mycreatemutantes && mycreatemutantes->HelicopterMaster)
            mycreatemutantes->HelicopterMaster->set_active(true);
        // Must come before the drawing, which returns at once while myhelicoptero is unset.
        myhelicoptero = find_component<HelicopterController>();
        draw_helicopter_line();
        // Replaces the saved rotation with a view tilted by 30 degrees; updateRotationPlayer below
        // may still limit it.
        PlayerRotation = {helicopter_view_pitch, 0, 0};
    }

    if (characters.empty()) {
        set_status(type_status::nuevamision);
        // Offered just for a level without characters on the first map, while the preference that
        // hides it is 0.
        if (preferences().get_int(level_key::tutorial_hidden) == 0 && mapa_id == 1)
            instantiate("Prefabs/TUTORIAL_EDITOR");
    } else {
        set_status(type_status::inicio);
    }

    update_posPlayer();
    // Not ResetRotation, which would drop the saved angles for the middle of the spawn's range.
    updateRotationPlayer();
    update_ui_player_parameters();
    update_list_ui_character();
    if (mycreatemutantes) mycreatemutantes->change_lightmap();
    show_ui_player_parameters();
    create_zombies_times();
    // Lifted after the level is built, so the player does not see it half made.
    loading_obj->set_active(false);
    check_if_zombie_blocked();
}

// Rebuilds one saved character: line, model, start box, row and labels. ResetAll sets the counter
// to 0, so the first one opened gets id 1. A kind other than human is treated as a zombie.
void ModeEditorLocal::add_opened_character(const MissionPerson& person) {
    const int id = ++counter;
    const bool zombie = person.kind != PersonKind::human;
    const std::vector<int> path = path_of(person);
    for (const int spawn : path) {
        // One point outside the scene's spawns leaves the whole character out. This is settled
        // before anything is created, so there is nothing to take down.
        if (spawn < 0 || spawn >= std::ssize(spawns)) return;
    }
    Character character{.uniqueID = id, .person = person};
    character.line = new_line(path, zombie, path_colour(zombie, true));
    character.model = make_preview(person);
    character.start_box = make_start_box(id, person.start, zombie);
    // The character is not in the vector yet, so the present size is the index it is about to get.
    character.row = make_row(static_cast<int>(characters.size()), id, zombie);
    // label takes neither id nor kind, so this character stands in as the selected one while its
    // points are labelled, and the former selection is put back afterwards.
    const int previous_id = std::exchange(uniqueID_selected, id);
    const bool previous_kind = std::exchange(iszombie, zombie);
    // The first point gets no label here. For a path of 4, 7, 9, spawn 7 is labelled 2 and spawn 9
    // is labelled 3.
    for (std::size_t position = 1; position < path.size(); ++position)
        label(path[position], static_cast<int>(position) + 1, true);
    uniqueID_selected = previous_id;
    iszombie = previous_kind;
    characters.push_back(std::move(character));
}

}  // namespace ashfall
