/*
 * Plays a cutscene inside the mission's scene and hands over to play without loading another.
 * on_create raises the cutscene flag and finds the controllers, and Comienza starts the film. The
 * end comes either from Updating, which watches the last camera path, or from saltar_intro. Both
 * meet in final, which covers the change with a fade and leaves the switch itself to final1b.
 */
#include "mission/modes/intro.h"

#include "core/state/game_state.h"
#include "mission/cameras/fade.h"
#include "mission/controller/scene_controller.h"
#include "mission/modes/fly_through.h"
#include "mission/person/body_zone.h"
#include "mission/person/person.h"
#include "mission/person/person_animation.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/path_animator.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

// Returns an empty reference when no object has that name, so a missing rider is left out and the
// film goes on.
Ref<Object> put_on_car(std::string_view name, const Ref<Object>& seat) {
    const Ref<Object> rider = find_object(name);
    if (!rider) return {};
    // Moved to the seat first and then made its child, so the rider starts in place and travels
    // with the car.
    rider->set_position(seat->position());
    rider->set_parent(seat);
    rider->component<Animator>()->set_trigger(person_animation::parameter::crouch_to_feed);
    return rider;
}

}  // namespace

void MODEINTRO::describe(Schema& schema) {
    schema.field("introtext", &MODEINTRO::introtext);
    schema.field("boton_continua", &MODEINTRO::boton_continua);
    schema.field("boton_saltar", &MODEINTRO::boton_saltar);
    schema.field("CameraGUI", &MODEINTRO::CameraGUI);
    schema.field("CameraTrailer", &MODEINTRO::CameraTrailer);
    schema.field("humo", &MODEINTRO::humo);
    schema.field("linkcar", &MODEINTRO::linkcar);
    schema.field("linkcar2", &MODEINTRO::linkcar2);
    schema.field("primeraanimationcam", &MODEINTRO::primeraanimationcam);
    schema.field("ultimaanimation", &MODEINTRO::ultimaanimation);
    schema.field("cutscene_cars", &MODEINTRO::cutscene_cars);
    schema.field("mymusic", &MODEINTRO::mymusic);
    // These can be called by name, so the strings have to match what the senders use, even if a
    // method is renamed.
    schema.message("Comienza", &MODEINTRO::Comienza);
    schema.message("saltar_intro", &MODEINTRO::saltar_intro);
    schema.message("addbotonsaltar", &MODEINTRO::addbotonsaltar);
    schema.message("start_humo", &MODEINTRO::start_humo);
    schema.message("cae_zombiecar", &MODEINTRO::cae_zombiecar);
    schema.message("ralentizaZombie", &MODEINTRO::ralentizaZombie);
}

void MODEINTRO::on_create() {
    cinderwake().MODE_CUTSCENE = true;
    mute_ambience();
    mycreatemutantes = find_component<createmutantes>();
    myautofirecs = mycreatemutantes->autofirecs;
}

void MODEINTRO::on_start() {
    // The riders are seated a second before the continue button appears, so they are in place when
    // Comienza can be pressed.
    after(1, "start_zombieCar", &MODEINTRO::start_zombieCar);
    after(2, "comienza0", [this] { boton_continua->set_active(true); });
}

void MODEINTRO::start_zombieCar() {
    put_on_car("person18", linkcar);
    zombiecar_quesecaera = put_on_car("person19", linkcar2);
}

void MODEINTRO::Comienza() {
    introtext->set_active(false);
    boton_continua->set_active(false);
    play_mode_music(*mymusic);
    primeraanimationcam->play();
    mycreatemutantes->activarZombies();

    log_debug("OCULTA ARMAS");
    // The weapons and the tutorial buttons stay away for the length of the film; final1b brings
    // both back.
    myautofirecs->weapon_models->set_active(false);
    myautofirecs->desactivaButtonsTutorial();
    every(0.5f, 0.1f, "Updating", &MODEINTRO::Updating);
    after(1.5f, "start_cars", [this] { cutscene_cars->play(); });
}

void MODEINTRO::cae_zombiecar() {
    // Empty until start_zombieCar has run, and also afterwards if person19 was not found.
    if (!zombiecar_quesecaera) return;
    PersonControl2& zombie = *zombiecar_quesecaera->component<PersonControl2>();
    // Released from the seat before the body is activated, so that the car no longer carries it
    // along. The point passed on lies 2 units along z from the chest.
    zombiecar_quesecaera->set_parent({});
    zombie.activaBody(1000, 0.1f, {0, 0, -2.1f}, zombie.pecho, zombie.pecho->position() + Vec3(0, 0, 2),
                      BodyZone::chest);
    // Has to follow activaBody: done earlier, it would miss a timer of this name set during that
    // call.
    zombie.cancel("desactivaBody");
}

void MODEINTRO::ralentizaZombie() {
    if (const Ref<Object> zombie = find_object("person7"))
        zombie->component<PersonControl2>()->actualspeed = 0.5f;
}

void MODEINTRO::Updating() {
    // Goes on only when the last path is three quarters done, so the camera can still be moving
    // while the picture fades.
    if (ultimaanimation->progress() < closing_progress) return;
    cancel("Updating");
    after(0.1f, "final", &MODEINTRO::final);
}

void MODEINTRO::saltar_intro() {
    cancel("Updating");
    final();
}

void MODEINTRO::final() {
    // The skip button and the end of the last path can both lead here, and the button can be
    // pressed twice. Only the first call passes, so the fade and the hand-over are set up once.
    if (std::exchange(is_ending, true)) return;
    fade::play(fade::to_black_slowly);
    // The way back from black starts at 0.9 s and the hand-over follows at 1.1 s, so the cameras
    // change just after the picture begins to return.
    after(0.9f, "final2", [] { fade::play(fade::from_black_slowly); });
    after(1.1f, "final1b", &MODEINTRO::final1b);
}

// Takes back what Comienza put away and starts play, then disables this component and switches off
// the film's camera object. It runs once, as is_ending is never cleared.
void MODEINTRO::final1b() {
    myautofirecs->end_cutscene_02();
    CameraGUI->set_active(false);
    myautofirecs->startgame();
    myautofirecs->weapon_models->set_active(true);
    myautofirecs->ReactivaButtonsTutorial();
    set_enabled(false);
    CameraTrailer->set_active(false);
}

}  // namespace ashfall
