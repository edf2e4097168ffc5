#pragma once

#include <vector>

#include "core/missions/mission_person.h"
#include "core/utility/checked_list.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace ashfall {

class Animator;
class AutoFireCS;
class ClipPlayer;
class ObjectAnimation;
class Particles;
class PersonControl2;
class Scenery;
class dogControl;
class warning;

/// The one controller of a mission scene. It sets the scene up for the current mode and mission, and
/// then looks after everyone in it: danger markers, freezes, slow motion and the end of play.
class createmutantes : public Component {
public:
    static void describe(Schema& schema);

    /// Applies the mission's weather. Objects that an earlier weather switched on stay on.
    void change_lightmap();

    /// Starts play.
    void activarZombies();
    /// Ends play; the zombies stop half a second later.
    void findejuego();

    // Two independent freezes. Each ignores a repeat.
    void freezeSceneAnimations();
    void unfreezeSceneAnimations();
    void freezeAllanimations();
    void UnfreezeAllanimations();

    /// Slow motion.
    void UpdateSpeedAllanimations(bool activate);
    /// The rain only slows.
    void freeze_rain();
    void UNfreeze_rain();

    void activarSpankyMatZombies();
    void desactivarSpankyMatZombies();
    void activarRadarMatPersons();
    void desactivarRadarMatPersons();

    void activar_warnings() { show_warnings(true); }
    void desactivar_warnings() { show_warnings(false); }

    /// Moves a bitten human from the human lists to the zombie lists.
    void enlist_as_zombie(PersonControl2& person);
    /// The live zombie that will reach a human soonest, if there is one.
    Ref<PersonControl2> zombieMasPeligrosoParaPerro() const;
    /// Takes a dog on, with its marker.
    void add_dog(dogControl& dog);

    Ref<AutoFireCS> autofirecs;  ///< None in the modes without a sniper.
    CheckedList<Ref<Object>> spawns;
    Ref<Object> HelicopterMaster;
    Ref<Object> CarControllerMaster;
    Ref<AudioSource> myaudio;

    // The dead stay in these lists, even once their objects are gone.
    std::vector<Ref<PersonControl2>> zombiesPersonControl;
    std::vector<Ref<PersonControl2>> humanPersonControl;
    std::vector<Ref<PersonControl2>> zombiesObjetive;
    std::vector<Ref<dogControl>> dogs_controls;

    std::vector<float>
        zombies_tiempo_objetivo;  ///< When each zombie should reach its target, earliest first.
    float MaxTimeMission = 0;

private:
    /// The marker over someone in danger, and the arrow that points there from the middle of the screen.
    struct DangerSigns {
        Ref<warning> marker;
        Ref<warning> arrow;
    };

    void on_create() override;
    void on_start() override;

    // scene_controller.cpp
    void create_player();
    void Awaking();
    void create_fly_through();
    void set_up_mission();
    void set_up_mode(int region, int type, int number);
    void set_up_zombie_round();
    void fade_in(std::string_view message);
    void place_secret_box(std::string name);

    // population.cpp
    void recopilate_spawns();
    void start_paso2();
    void spawn_person(int id);
    /// The person's line without the points that this map lacks; none when its start is one of them.
    std::optional<MissionPerson> checked_person(int id) const;
    void lay_route(PersonControl2& person, const MissionPerson& line) const;
    void create_zombies_MAX_time();

    // atmosphere.cpp
    void start_music();
    void take_rain();
    void pace_scene_animations(float speed);

    // danger.cpp
    DangerSigns create_signs(const Template& marker, std::string name, const Template& arrow);
    void UpdatingDetector();
    void detectarzombiescercanos();
    void detectardogscercanos();
    void update_signs(const DangerSigns& signs, Vec3 place, bool activation, float distance, int mirror);
    /// In degrees from the screen's right, anticlockwise.
    float arrow_angle(Vec3 place, Vec2 edge, int mirror) const;
    void show_warnings(bool shown);

    // play.cpp
    void findejuego2();

    Template CameraGUIinicial, CameraBlackPrefab, boxhelp_prefab;
    Template warnings_template, warning_orientation, warning_dog_template, dog_warning_orientation;

    bool updateLightMap = true;
    Ref<Scenery> scenery;
    std::vector<Ref<Object>> activeAtNight, activeAtRain;
    Ref<Object> rain, sunflare;
    Ref<Particles> myrainparticles;

    std::vector<Ref<Animator>> Animator_objects;
    std::vector<Ref<ObjectAnimation>> animation_objects;
    std::vector<Ref<ClipPlayer>> Animation_object;

    Ref<AudioSource> ambientfxsounds;
    std::vector<SoundClip> clips_action, clips_normal, clips_mistery;
    SoundClip clip_sunny, clip_night, clip_rain;

    std::vector<DangerSigns> human_warnings;  // In step with `humanPersonControl`.
    std::vector<DangerSigns> dogs_warnings;   // In step with `dogs_controls`.
    bool warnings_activados = true;
    bool isfindejuego = false;
    bool boolfreezeAllAnimations = false;
    bool boolfreezeSceneAnimations = false;
};

}  // namespace ashfall
