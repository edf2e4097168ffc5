/*
 * Keeps the clock, life, bites, ending and pay of the round. Comenzar starts the clock and the
 * scene's zombies. The last second, a fatal bullet and the last bite all lead to show_endpanel,
 * which stores one Outcome and, three seconds later, creates the results panel that reads it. Pay
 * rests on that Outcome too, so nothing is paid for a round that hasn't ended.
 */
#include "mission/zombie_round/player_zombie.h"

#include "core/state/game_state.h"
#include "core/text/language.h"
#include "economy/prize.h"
#include "mission/controller/scene_controller.h"
#include "mission/person/person_animation.h"
#include "platform/animation/animator.h"
#include "platform/base/text.h"
#include "platform/math/random.h"
#include "platform/render/model.h"
#include "platform/ui/fill_bar.h"
#include "platform/ui/joystick.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

namespace parameter = person_animation::parameter;

constexpr float full_life = 100;
constexpr int longest_clock = 120;
constexpr float sign_seconds = 3;

}  // namespace

void ZombieMultiplayerControl::describe(Schema& schema) {
    using Self = ZombieMultiplayerControl;
    NamedBones::describe<Self>(schema);
    schema.field("targetCam", &Self::targetCam);
    schema.field("human_bodies", &Self::human_bodies);
    schema.field("myjoystick", &Self::myjoystick);
    schema.field("CanvasObj", &Self::CanvasObj);
    schema.field("beZombieUI", &Self::beZombieUI);
    schema.field("beZombieUI_initial", &Self::beZombieUI_initial);
    schema.field("humano_mordido_signalUI", &Self::humano_mordido_signalUI);
    schema.field("timeextraSMS", &Self::timeextraSMS);
    schema.field("PreEndGame", &Self::PreEndGame);
    schema.field("alert_sniper_obj", &Self::alert_sniper_obj);
    schema.field("alert_sniper_sprite", &Self::alert_sniper_sprite);
    schema.field("timeCounterdownText", &Self::timeCounterdownText);
    schema.field("humanos_mordidos_ui", &Self::humanos_mordidos_ui);
    schema.field("extraTimeText", &Self::extraTimeText);
    schema.field("PreEndGame_text", &Self::PreEndGame_text);
    schema.field("progressBar", &Self::progressBar);
    schema.field("onlyRaycast", &Self::onlyRaycast);
    schema.field("francotiradorRaycast", &Self::francotiradorRaycast);
    schema.field("concreteSplatter", &Self::concreteSplatter);
    schema.field("bloodSplatter", &Self::bloodSplatter);
    schema.field("disparo_clip", &Self::disparo_clip);
    schema.field("zombie_sound", &Self::zombie_sound);
    schema.field("zombie_morder", &Self::zombie_morder);
    schema.field("zombie_dead", &Self::zombie_dead);
    schema.field("extratime_sound", &Self::extratime_sound);
    schema.field("music", &Self::music);
    schema.field("fx_sound", &Self::fx_sound);
    schema.message("Comenzar", &Self::Comenzar);
    schema.message("salir", &Self::salir);
    // From here on the messages reach one-line setters in the header, which only change avanzar,
    // esta_corriendo and offsetMove.
    schema.message("andar", &Self::andar);
    schema.message("dejar_andar", &Self::dejar_andar);
    schema.message("correr", &Self::correr);
    schema.message("dejar_correr", &Self::dejar_correr);
    schema.message("girar_izquierda", &Self::girar_izquierda);
    schema.message("girar_derecha", &Self::girar_derecha);
    schema.message("dejar_girar", &Self::dejar_girar);
}

void ZombieMultiplayerControl::on_create() {
    anim = object().component<Animator>();
    // The canvas is taken off its parent and its rotation cleared, so that the interface doesn't
    // turn with the zombie's body.
    CanvasObj->set_parent({});
    CanvasObj->set_rotation({});
    beZombieUI->set_active(false);
}

void ZombieMultiplayerControl::on_start() {
    anim->set_bool(parameter::is_zombie, true);
    every(2.2f, 0.2f, "rayYaxis", &ZombieMultiplayerControl::rayYaxis);
    // The timer first fires after 2.2 seconds; this call does the work once without that wait.
    rayYaxis();
    show_counts();
    updateprogressbar();
    after(random_float(1, 5), "zombiesoundbreath", &ZombieMultiplayerControl::zombiesoundbreath);
    music->volume = cinderwake().music_volumen;
    music->play();
}

// Needs cuerpo_id to be set beforehand. An id outside the list falls back to the first model, and
// an empty list makes at() throw.
void ZombieMultiplayerControl::updateBody() {
    const bool exists = cuerpo_id >= 0 && cuerpo_id < std::ssize(human_bodies);
    object().component<Model>()->set_model(human_bodies.at(exists ? cuerpo_id : 0));
}

void ZombieMultiplayerControl::Comenzar() {
    // A second call would start another clock timer and destroy the opening screen again, so it is
    // ignored.
    if (std::exchange(isPlaying, true)) return;
    beZombieUI->set_active(true);
    beZombieUI_initial->destroy();
    every(1, 1, "counterdown", &ZombieMultiplayerControl::counterdown);
    mycreatemutantes->activarZombies();
}

void ZombieMultiplayerControl::play(const SoundClip& clip, float volume) {
    fx_sound->play_once(clip, volume * cinderwake().effects_volumen);
}

void ZombieMultiplayerControl::zombiesoundbreath() {
    play(zombie_sound);
    // Each breath books the next, which gives every gap its own random length; a repeating timer
    // would keep one period.
    after(random_float(3, 10), "zombiesoundbreath", &ZombieMultiplayerControl::zombiesoundbreath);
}

void ZombieMultiplayerControl::counterdown() {
    // This counts up by one each tick whatever extra time is won, while the clock below can be
    // topped up.
    ++TimeSurvive;
    if (--TimerCounterDown <= 0) {
        cancel("counterdown");
        // Life is still above zero here unless a bullet has killed already, so show_endpanel reads
        // this death as a time-out. The force is a mere push upwards at the body's centre.
        die(axis::up, centro, centro->position());
    }
    show_counts();
}

void ZombieMultiplayerControl::addExtraTime(int segundosadd) {
    play(extratime_sound);
    // The clock is capped: with 115 seconds left, 10 more give 120.
    TimerCounterDown = std::min(TimerCounterDown + segundosadd, longest_clock);
    show_counts();
    extraTimeText->set_text(format("+{}{}", segundosadd, seconds_unit()));
    timeextraSMS->set_active(true);
    after(sign_seconds, "hideExtraTime", [this] { timeextraSMS->set_active(false); });
}

void ZombieMultiplayerControl::show_counts() {
    timeCounterdownText->set_text(format("{}{}", TimerCounterDown, seconds_unit()));
    // The number shown is of humans still to bite, so it falls as the bites rise.
    humanos_mordidos_ui->set_number(humanos_maximo - humanos_mordidos);
}

void ZombieMultiplayerControl::booster_life() {
    if (isDead) return;
    // Life is capped as well: 90 becomes 100, not 115.
    life = std::min(life + 25, full_life);
    updateprogressbar();
}

void ZombieMultiplayerControl::updateprogressbar() {
    progressBar->set_value(life / full_life);
    // The bar's parent is hidden along with it at full life, and while isRigidbodyActivated is
    // set.
    progressBar->object().parent()->set_active(life < full_life && !isRigidbodyActivated);
}

// Plays the bite and rewards it with ten seconds. It doesn't count the human; humano_mordido does
// that.
void ZombieMultiplayerControl::muerde() {
    if (isDead) return;
    // The closure holds nothing but this, so the timer below can keep its own copy after the
    // method returns.
    const auto bite = [this](bool biting) {
        anim->set_bool(parameter::attacking, estamordiendo = biting);
        humano_mordido_signalUI->set_active(biting);
    };
    play(zombie_morder);
    bite(true);
    // This clears avanzar as well as esta_corriendo, so the zombie stops walking too.
    dejar_correr();
    after(sign_seconds, "dejamorder", [bite] { bite(false); });
    addExtraTime(10);
}

void ZombieMultiplayerControl::humano_mordido() {
    ++humanos_mordidos;
    show_counts();
    if (humanos_mordidos >= humanos_maximo) show_endpanel();
}

void ZombieMultiplayerControl::die(Vec3 force, const Ref<Object>& struck, Vec3 point) {
    isDead = true;
    // The sniper books his next shot before he fires the present one, so one is still waiting when
    // a bullet kills.
    cancel("francotirador_dispara");
    activaBody(force, struck, point);
    show_endpanel();
}

void ZombieMultiplayerControl::show_endpanel() {
    // The first ending stands. The clock runs on after the last bite, and its time-out then comes
    // here through die without changing the result.
    if (outcome) return;
    // The order decides between causes: a bullet that takes life to -20 with 40 seconds left gives
    // died, an unhurt zombie at 0 seconds gives time_out, and anything else means that the last
    // human was bitten.
    const Ending ending = life <= 0               ? Ending::died
                          : TimerCounterDown <= 0 ? Ending::time_out
                                                  : Ending::completed;
    outcome = Outcome{ending, humanos_mordidos, humanos_mordidos >= humanos_maximo};

    myjoystick->object().set_active(false);
    tween_volume_to(*music, 0, {.time = 2, .ease = Ease::linear});
    play(zombie_dead);
    PreEndGame->set_active(true);
    PreEndGame_text->set_text(ending == Ending::died       ? load_language().gettext("YOU DIED")
                              : ending == Ending::time_out ? load_language().gettext("TIME OUT")
                                                           : load_language().gettext("COMPLETED!"));
    // The panel reads outcome as it starts, so outcome has to be set before this timer fires.
    after(sign_seconds, "show_endpanel_2", [this] {
        beZombieUI->set_active(false);
        instantiate("Prefabs/UIFinalGameBeZombie");
    });
}

void ZombieMultiplayerControl::pay() {
    // Without an outcome the test stops before is_paid is touched, so an early call doesn't use up
    // the payment. Quitting, going to the background, the results panel and salir can all call
    // this, and the flag lets one payment through. Five bites pay 250, or 350 if those were all
    // the humans.
    if (outcome && !std::exchange(is_paid, true)) pay_prize(Prize::money, outcome->money());
}

void ZombieMultiplayerControl::salir() {
    // Payment comes before the scene changes; leaving in mid-round pays nothing.
    pay();
    cinderwake().MODE_MULTIPLAYER = cinderwake().MODE_MULTIPLAYER_ISZOMBIE = false;
    load_scene("main");
}

}  // namespace ashfall
