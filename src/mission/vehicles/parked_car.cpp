/*
 * Blinks a car's lights on a timer, either from the start of the scene or for the ten seconds of
 * an alarm. activa_alarma starts the blinking, the sound and a timer that ends them through
 * desactiva_alarma; alarmaactiva spans that time.
 */
#include "mission/vehicles/parked_car.h"

#include "core/state/game_state.h"
#include "platform/audio/audio_source.h"
#include "platform/render/renderer.h"

namespace ashfall {
namespace {

constexpr float blink_seconds = 0.5f;
constexpr float alarm_seconds = 10;

}  // namespace

void car_control::describe(Schema& schema) {
    schema.field("intermitentes", &car_control::intermitentes);
    schema.field("activadointermitentesOnStart", &car_control::activadointermitentesOnStart);
    schema.message("activa_alarma", &car_control::activa_alarma);
}

void car_control::on_start() {
    intermitentes->set_enabled(false);
    if (activadointermitentesOnStart) every(0, blink_seconds, "activate_intermitentes", &car_control::blink);
}

void car_control::blink() {
    intermitentes->set_enabled(!intermitentes->is_enabled());
}

void car_control::activa_alarma() {
    // A call while the alarm is on neither restarts nor lengthens it.
    if (std::exchange(alarmaactiva, true)) return;
    every(0, blink_seconds, "alarma", &car_control::blink);
    after(alarm_seconds, "desactiva_alarma", &car_control::desactiva_alarma);
    const auto alarm_sound = object().component<AudioSource>();
    if (alarm_sound && cinderwake().effects_volumen > 0) alarm_sound->play();
}

void car_control::desactiva_alarma() {
    alarmaactiva = false;
    // The name must match the one given to the blinking timer in activa_alarma.
    cancel("alarma");
    // Blinking may stop on a lit beat, so the lights are put out outright.
    intermitentes->set_enabled(false);
    if (const auto alarm_sound = object().component<AudioSource>()) alarm_sound->stop();
}

}  // namespace ashfall
