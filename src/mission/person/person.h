#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/state/constants.h"
#include "mission/person/named_bones.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"

namespace ashfall {

class Animator;
class AutoFireCS;
class Camera;
class Model;
struct Material;

/// A human or a zombie: it walks its route, bites or is bitten, takes hits and falls as a ragdoll.
/// The scene controller fills in its mission values between its creation and its start.
///
/// In a template it stands above the model's `Animator`, which must start with the body already chosen.
class PersonControl2 : public Component, public NamedBones {
public:
    static void describe(Schema& schema);
    void verify() const override;

    // Starting, freezing and slowing (pacing.cpp).
    void activarzombie();
    void activarhumano();
    void freeze_animation();
    void unfreeze_animation();
    void updateSpeedAnimation(bool activate);
    void changespeed(float newspeed) { targetspeed = newspeed; }
    void changeSpeedAndAnimation(float newspeed, float /*speedanimation*/) { changespeed(newspeed); }

    // Bites (bite.cpp).
    /// This zombie has met a human.
    void action_attack();
    void stoptoattack();
    /// This human is bitten.
    void atacado();
    void action_dog_on();

    // Hits and death (damage.cpp).
    /// A hit of `damageShoot` times `multiplier`, which pushes `objeto` at `punto` if it kills.
    void activaBody(float damageShoot, float multiplier, Vec3 fuerza, const Ref<Object>& objeto, Vec3 punto,
                    int zonebody);
    void muere();
    /// Stands a fallen body up again where it lies.
    void DesactivaTempBody();

    // Overlays (looks.cpp).
    void AddRadarMaterial();
    /// Fades the radar look out over twenty seconds.
    void RemoveRadarMaterial();
    void AddSpankyMaterial();
    void RemoveSpankysMaterial();
    void beZombieAddRadarMaterial();
    void beZombieRadarMaterialAt(float alpha_target);
    /// Drops the bite marks and every overlay.
    void Unasolatextura();

    // From the mission.
    Ref<AutoFireCS> autofirecs;  ///< None in the editors and the fly-throughs.
    int person_actual_type = PersonKind::human;
    int isobjetive = 0;
    int cuerpo_id = 0;            ///< Its place in `human_bodies`.
    float damage_objetive = 100;  ///< The damage that kills it.
    float startspeed = 0;
    float start_to_up = 0;    ///< Seconds from the start of play until it rises.
    float start_to_walk = 0;  ///< Seconds from then until it walks. With 0 it never does.

    // Its route. Points are taken off as it reaches them.
    Ref<Object> initialpos;
    Ref<Object> targetOfthePerson;
    std::vector<Ref<Object>> waypoints_intermedios;
    std::vector<float> waittimes;
    std::vector<int> spawnIDs;  ///< The last point passed, then those still ahead.
    int initial_spawnID = 0;
    int actual_spawnID = 0;
    bool activar_cam_muerte = false;  ///< Close enough to `actual_spawnID` for that spawn's kill camera.

    // Riding on something.
    bool islinktobarco = false;
    Ref<Object> barcotransf;  ///< Walks the route on a boat's deck in its place.
    bool linkMovementBool = false;
    bool linkRotationBool = false;
    Ref<Object> linkMovementTransform;

    // How it is doing.
    bool ishuman = false;
    bool isdead = false;    ///< Also a bitten human, until it turns.
    bool isActive = false;  ///< Its speed follows `targetspeed`.
    bool findejuego = false;
    float actualspeed = 0;
    float targetspeed = 0;
    float damage = 0;

    Ref<Model> bodyrenderer;
    Ref<Animator> anim;

private:
    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_disable() override;

    // person.cpp
    void dress();
    void dress_as_zombie();
    void react_to_animation();
    void changeidlevalue();
    void cancel_idle();
    void changehumanlook();

    // route.cpp
    void rayYaxis();
    void follow_link();
    void ramp_speed();
    void walk();
    /// Ticks off the points that the walker has reached and gives the one to head for.
    Vec3 advance_route(Vec3 walker);
    void pass_waypoint();
    void hold_still(float seconds);
    Routine DelaySpeed(float initialspeed, float finalspeed, float timetowait);

    // pacing.cpp
    void starttowalk();
    void upzombie_action();
    void bitgroundup_action();
    void apply_pace();

    // bite.cpp
    void convierteenzombie();
    void humano_to_zombie();
    void action_dog_off();
    Routine salesangre();
    Routine changeValueDecalTexture(float finalvalue);

    // damage.cpp
    void lose_hat(Vec3 force, Vec3 point);
    void suffer(float total_damage, int zone);
    void fall(Vec3 force, const Ref<Object>& struck, Vec3 point);
    void desactivaBody();
    void updateprogressbar();
    void show_health(float share, bool shown);
    void set_limb_colliders(bool enabled);

    // voice.cpp
    void play_audio_1();
    bool play_if_seen(const std::vector<SoundClip>& clips, float volume);

    // From the template.
    bool isControlbyPlayer = false;
    std::vector<std::string> human_bodies;  // Models, each with the looks below.
    std::string zombie_look = "zombie";
    std::string DecalMaterial = "bitten";  // The look that a bitten human fades to,
    std::string zombieTexture = "zombie";  // and the one for a human who will turn.
    LayerMask onlyRaycast = LayerMask::of(Layer::scenery, Layer::concrete);
    Ref<Object> progressBar, bloodbiter, sombrero, calabaza;
    std::vector<SoundClip> audio_inicial_zombies, audio_injures_zombies, audio_attack_zombies,
        audio_dead_zombies;

    Ref<AudioSource> additional_fx;
    Ref<Camera> cameramain;
    float time_sound_injures = 0;

    float posY = 0;  // The height of the ground.
    float sqrDistmax = 10;
    float multiplier_speed_transform = 1;
    bool is_linkbarco_rotation = false;
    bool iswaittime = false;

    bool start_to_walk_done = false;
    bool start_to_up_done = false;
    bool isfreezeAnimation = false;
    bool isSpankyactive = false;
    float timeStartScript = 0;
    float timeStartFreezeAnimation = 0;
    float timeStartSpanky = 0;
    float timeStarttowalkWhenFreeze = 0;  // When a timer fired during a freeze; 0 if it did not.
    float timeStarttoUpWhenFreeze = 0;

    float idle_value = 0;
    float idle_target = 0;
    bool ishumanlooking = false;
    bool ishumanatacado = false;
    bool sendtoautofire = false;
    bool iszombieattacking = false;
    bool dog_attacking = false;
    bool isRigidbodyActivated = false;
    bool sombrerofuera = false;
    RoutineHandle currentSaleSangre;

    std::shared_ptr<Material> RadarMaterial;
    int counterRadar = 0;
};

}  // namespace ashfall
