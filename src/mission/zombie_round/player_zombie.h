#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mission/person/body_zone.h"
#include "mission/person/named_bones.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/ragdoll.h"
#include "platform/scene/scene.h"

namespace ashfall {

class Animator;
class BeZombieDetectorHuman;
class FillBar;
class Joystick;
class Model;
class Sprite;
class Text;
class createmutantes;

/// The be-a-zombie round: the player steers one zombie and must bite every human before the clock runs
/// out, while a sniper fires whenever they see him coming.
class ZombieMultiplayerControl : public Component, public NamedBones {
public:
    enum class Ending { died, time_out, completed };

    /// How things stood at the moment when the round ended. The clock and the sniper run on after it.
    struct Outcome {
        Ending ending;
        int humans_bitten;
        bool is_perfect;

        int money() const { return humans_bitten * money_for_each + (is_perfect ? 100 : 0); }
    };
    static constexpr int money_for_each = 50;

    static void describe(Schema& schema);

    // player_zombie.cpp
    void updateBody();
    void Comenzar();
    void addExtraTime(int segundosadd);
    void booster_life();
    void muerde();
    void humano_mordido();
    /// Pays for a finished round, the first time it is asked.
    void pay();
    void salir();

    // steering.cpp
    void booster();
    void activaTrampa(Vec3 direction, float multiplier, float desviacion);
    void andar() { avanzar = true; }
    void dejar_andar() { avanzar = false; }
    void correr() { avanzar = esta_corriendo = true; }
    void dejar_correr() { avanzar = esta_corriendo = false; }
    void girar_izquierda() { offsetMove = -0.5f; }
    void girar_derecha() { offsetMove = 0.5f; }
    void dejar_girar() { offsetMove = 0; }

    // sniper.cpp
    void activarFrancotirador();

    // From the scene's set-up.
    Ref<createmutantes> mycreatemutantes;
    int cuerpo_id = 0;
    int humanos_maximo = 0;
    Vec3 francotiradorIA_position;
    std::vector<Ref<BeZombieDetectorHuman>> myhumandetectors;

    Ref<Object> beZombieUI;
    float life = 100;
    int TimerCounterDown = 95;
    int TimeSurvive = 0;
    int humanos_mordidos = 0;
    bool isDead = false;
    bool esta_corriendo = false;
    std::optional<Outcome> outcome;

private:
    void on_create() override;
    void on_start() override;
    void on_update() override;
    // The game may never come back from either, and a finished round counts as played.
    void on_quit() override { pay(); }
    void on_background(bool in_background) override {
        if (in_background) pay();
    }

    // player_zombie.cpp
    void play(const SoundClip& clip, float volume = 1);
    void zombiesoundbreath();
    void counterdown();
    void show_counts();
    void updateprogressbar();
    void die(Vec3 force, const Ref<Object>& struck, Vec3 point);
    void show_endpanel();

    // steering.cpp
    void rayYaxis();
    void read_stick();
    /// The same step, turned aside by whatever stands in its way.
    Vec3 round_obstacles(Vec3 step) const;
    void check_booster();
    void activaBody(Vec3 fuerza, const Ref<Object>& objeto, Vec3 punto);
    void DesactivaBody();

    // sniper.cpp
    void francotirador_dispara();
    void take_bullet(float damage, Vec3 direction, const Ref<Object>& struck, Vec3 point);

    // From the template.
    Ref<Object> targetCam;
    std::vector<std::string> human_bodies;
    Ref<Joystick> myjoystick;
    Ref<Object> CanvasObj, beZombieUI_initial, humano_mordido_signalUI, timeextraSMS, PreEndGame,
        alert_sniper_obj;
    Ref<Text> timeCounterdownText, humanos_mordidos_ui, extraTimeText, PreEndGame_text;
    Ref<Sprite> alert_sniper_sprite;
    Ref<FillBar> progressBar;
    LayerMask onlyRaycast, francotiradorRaycast;
    Template concreteSplatter, bloodSplatter;
    SoundClip disparo_clip, zombie_sound, zombie_morder, zombie_dead, extratime_sound;
    Ref<AudioSource> music, fx_sound;

    Ref<Animator> anim;
    std::vector<Ref<RigidBody>> myzombierigidbodys;
    float posY = 0;
    float actualspeed = 0;
    float offsetMove = 0;
    int tiempo_booster = 10;
    bool isPlaying = false;
    bool avanzar = false;
    bool estamordiendo = false;
    bool isRigidbodyActivated = false;
    bool francotiradorActivado = false;
    bool is_paid = false;
};

/// Says how much the sniper's hit on its object's collider hurts.
class BeZombieBodyParameter : public ZombieBodyParameter {};

}  // namespace ashfall
