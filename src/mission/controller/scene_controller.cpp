/*
 * Brings a mission scene up for the current mode. on_create makes the cameras and the player, then
 * on_start calls Awaking, which picks one path from the mode flags: a zombie round, a bonus, an
 * editor, a fly-through or a normal mission. Apart from the editors, each path gathers the spawn
 * points and has a mission loaded before start_paso2 puts people in, because persons are read from
 * the mission record and placed by spawn index. The mode flags and the mission record are shared
 * global state, so they must be set before the scene is created.
 */
#include "mission/controller/scene_controller.h"

#include "core/missions/mission_files.h"
#include "core/missions/mission_record.h"
#include "core/props/animation_time.h"
#include "core/props/object_animation.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "mission/cameras/fade.h"
#include "mission/zombie_round/set_up.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/math/random.h"
#include "platform/render/scenery/scenery.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

// The mission files of the modes use types and numbers that the campaign never reaches.
constexpr int zombie_round_type = 0;
constexpr int mode_type = 99;
constexpr int bonus_number = 99;

// When this is false, on_create stops early and autofirecs stays empty, so the persons spawned
// later are handed an empty one.
bool has_sniper() {
    return !cinderwake().MODE_TRAILER && !cinderwake().MODE_SCENEPREVIEW && !cinderwake().MODE_LEVEL_EDITOR &&
           !cinderwake().MODE_LEVEL_LOCAL_EDITOR && !cinderwake().playing_as_zombie();
}

void destroy_if_present(std::string_view name) {
    if (const Ref<Object> object = find_object(name)) object->destroy();
}

/// Reads the mission that the player has got to in the region and type last selected.
void reload_mission() {
    const int type = load_mission().last_type_mission_selected;
    // A region or type of 0 means that nothing has been selected yet, so the first campaign
    // mission of region 1 is loaded.
    if (load_mission().mission_map == 0 || type == 0) {
        save_missions().checkpath();
        load_mission().carga_mision("", 1, MissionType::campaign, 1);
        return;
    }
    // The range test relies on the official types lying without gaps between campaign and daily.
    // Types outside it have no unlocked mission to look up and start at number 1.
    const bool is_official = type >= MissionType::campaign && type <= MissionType::daily;
    load_mission().carga_mision("", load_mission().mission_map, type,
                                is_official ? load_mission().last_unlocked_of_type(type) : 1);
}

// Must follow reload_mission, since it copies what the record holds now. Only the region goes
// through SaveLoadData here; the rest stays in the record.
void remember_mission() {
    SaveLoadData::saveInt(save_key::last_selected_region, load_mission().mission_map);
    load_mission().last_map_played = load_mission().mission_map;
    load_mission().last_type_mission_played = load_mission().mission_type;
    load_mission().last_number_mission_played = load_mission().number_mission;
}

}  // namespace

// The spawn and people lists are left out because recopilate_spawns and spawn_person fill them at
// run time.
void createmutantes::describe(Schema& schema) {
    using Self = createmutantes;
    schema.start_first();
    schema.field("CameraGUIinicial", &Self::CameraGUIinicial);
    schema.field("CameraBlackPrefab", &Self::CameraBlackPrefab);
    schema.field("boxhelp_prefab", &Self::boxhelp_prefab);
    schema.field("warnings_template", &Self::warnings_template);
    schema.field("warning_orientation", &Self::warning_orientation);
    schema.field("warning_dog_template", &Self::warning_dog_template);
    schema.field("dog_warning_orientation", &Self::dog_warning_orientation);
    schema.field("updateLightMap", &Self::updateLightMap);
    schema.field("scenery", &Self::scenery);
    schema.field("activeAtNight", &Self::activeAtNight);
    schema.field("activeAtRain", &Self::activeAtRain);
    schema.field("rain", &Self::rain);
    schema.field("sunflare", &Self::sunflare);
    schema.field("Animator_objects", &Self::Animator_objects);
    schema.field("animation_objects", &Self::animation_objects);
    schema.field("Animation_object", &Self::Animation_object);
    schema.field("myaudio", &Self::myaudio);
    schema.field("clips_action", &Self::clips_action);
    schema.field("clips_normal", &Self::clips_normal);
    schema.field("clips_mistery", &Self::clips_mistery);
    schema.field("ambientfxsounds", &Self::ambientfxsounds);
    schema.field("clip_sunny", &Self::clip_sunny);
    schema.field("clip_night", &Self::clip_night);
    schema.field("clip_rain", &Self::clip_rain);
    schema.field("HelicopterMaster", &Self::HelicopterMaster);
    schema.field("CarControllerMaster", &Self::CarControllerMaster);
}

void createmutantes::on_create() {
    // Set before the early return, so that the modes without a sniper record the screen too.
    cinderwake().ultima_pantalla_visitada = "Game Screen";
    if (!has_sniper()) return;

    if (cinderwake().force60fps) log_debug("Application.targetFrameRate = 60");
    set_frame_rate(cinderwake().force60fps ? 60 : cinderwake().maxFramesPerSecond);
    if (!cinderwake().MODE_CUTSCENE && !cinderwake().MODE_BONUS) instantiate(CameraGUIinicial);
    // Sets autofirecs, which the bonus branch below strips, so it has to come first.
    create_player();

    if (cinderwake().MODE_CUTSCENE) instantiate("Prefabs/MODEINTRO");
    if (cinderwake().MODE_BONUS) {
        instantiate("Prefabs/MODEBONUS");
        if (autofirecs) autofirecs->strip_for_bonus_round();
        // The bonus round leaves here and so never reaches the freeze at the end.
        return;
    }
    for (const Ref<ClipPlayer>& prop : Animation_object) {
        // Props with an animationTime get their update before the scene's animations are frozen.
        if (const auto start = prop->object().component<animationTime>()) start->updatePoint();
    }
    freezeSceneAnimations();
}

void createmutantes::create_player() {
    // A player already placed in the scene is used as it is; otherwise one is made and given the
    // same name, so that a search by that name finds either.
    Ref<Object> player = find_object("PlayerAndCamerasPrefab");
    if (!player) player = instantiate("Prefabs/PlayerAndCamerasPrefab");
    player->set_name("PlayerAndCamerasPrefab");
    autofirecs = player->component_in_children<AutoFireCS>();
}

void createmutantes::on_start() {
    Awaking();
    // The detector is scheduled whichever path Awaking took, and only after that path has run.
    every(1, 0.1f, "UpdatingDetector", &createmutantes::UpdatingDetector);
}

void createmutantes::Awaking() {
    // The reset comes before any set-up, because start_paso2 writes new state such as status_game.
    cinderwake().resetgamevalues();
    cinderwake().is_ui_window_opened = false;
    destroy_if_present("MusicMenu");

    // The order of these tests decides when several flags are set: playing as a zombie wins over
    // the bonus, the bonus over the editors, and the editors over the trailer and preview.
    if (cinderwake().playing_as_zombie()) return set_up_zombie_round();
    if (cinderwake().MODE_BONUS) return set_up_mode(1, mode_type, bonus_number);

    create_fly_through();
    if (cinderwake().MODE_LEVEL_EDITOR || cinderwake().MODE_LEVEL_LOCAL_EDITOR) {
        // An editor scene is added only if its object is not there already. This path gathers no
        // spawn points and spawns no one.
        if (!find_object("MODE_EDITOR"))
            load_scene_additive(cinderwake().MODE_LEVEL_EDITOR ? "editor" : "editorLocal");
    } else if (cinderwake().MODE_TRAILER || cinderwake().MODE_SCENEPREVIEW) {
        // SCENEPREVIEW serves as the region here and as the prefab's number in create_fly_through:
        // 3 loads region 3 and Prefabs/SCENEPREVIEW3.
        set_up_mode(cinderwake().MODE_TRAILER ? 1 : cinderwake().SCENEPREVIEW, mode_type, 1);
    } else {
        set_up_mission();
    }
}

void createmutantes::create_fly_through() {
    if (!cinderwake().MODE_TRAILER && !cinderwake().MODE_SCENEPREVIEW) return;
    if (const Ref<Object> music = find_object("music")) music->set_active(false);
    if (cinderwake().MODE_TRAILER) instantiate("Prefabs/MODETRAILER");
    if (cinderwake().MODE_SCENEPREVIEW)
        instantiate(format("Prefabs/SCENEPREVIEW{}", cinderwake().SCENEPREVIEW));
}

void createmutantes::set_up_mission() {
    destroy_if_present("CameraEditorLimits");
    fade_in(fade::from_black);
    // Needed before the secret boxes as well as the people, since both are placed at spawn points.
    recopilate_spawns();
    // The two test modes play the mission that the record already holds; a reload would replace
    // it.
    if (!cinderwake().MODE_LEVEL_TEST && !cinderwake().MODE_TEST_LOCALMISSION) reload_mission();
    remember_mission();

    if (boxhelp_prefab && !cinderwake().MODE_TEST_LOCALMISSION) {
        place_secret_box("secretbox");
        if (cinderwake().multiplier_secretbox == 2) place_secret_box("secretbox2");
    }
    // Applies the weather of the loaded mission, so it must stay below reload_mission.
    if (updateLightMap) change_lightmap();
    take_rain();
    start_paso2();
    // The times are gathered while people spawn, so the longest is known only after start_paso2.
    create_zombies_MAX_time();
}

void createmutantes::set_up_mode(int region, int type, int number) {
    load_mission().carga_mision("", region, type, number);
    recopilate_spawns();
    start_paso2();
    if (updateLightMap) change_lightmap();
    // Play starts at once here, except in a zombie round, where add_zombie_round takes over after
    // this method returns.
    if (!cinderwake().playing_as_zombie()) activarZombies();
    fade_in(fade::from_black_slowly);
}

void createmutantes::set_up_zombie_round() {
    const int region = cinderwake().region_multiplayer;
    const int missions = region == 2 ? 4 : 8;
    // The upper bound is exclusive, hence the + 1: region 2 draws from 1 to 4, the others from 1
    // to 8.
    set_up_mode(region, zombie_round_type, random_int(1, missions + 1));
    add_zombie_round(*this);
}

// Each call makes a new curtain, and the message sent to it selects the kind of fade.
void createmutantes::fade_in(std::string_view message) {
    const Ref<Object> curtain = instantiate(CameraBlackPrefab);
    curtain->set_name(std::string(fade::object_name));
    curtain->send(message);
}

void createmutantes::place_secret_box(std::string name) {
    // Needs at least one spawn point. Two boxes draw separately and may get the same one.
    const Vec3 spawn = random_element(spawns)->position();
    // The box appears 10 above the point and up to 5 to each side: from a point at (20, 0, 30), x
    // falls between 15 and 25, y is 10 and z lies between 25 and 35.
    const Vec3 offset{random_int(-5, 5), 10, random_int(-5, 5)};
    const Quat turn = turn_about(axis::up, static_cast<float>(random_int(0, 360)));
    instantiate(boxhelp_prefab, spawn + offset, turn)->set_name(std::move(name));
}

}  // namespace ashfall
