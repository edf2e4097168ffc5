/*
 * Changes a character's speed, delays, facing and kind by one button step, holding or wrapping
 * each value at its ends. The steps look at one value at a time, while settle() brings speed and
 * delays in line with the kind and the number of path points. No state is kept here: the steps
 * write straight into the person they are given.
 */
#include "editor/widgets/character_steps.h"

#include <algorithm>
#include <cmath>

#include "core/state/game_state.h"
#include "core/text/language.h"
#include "platform/base/text.h"
#include "platform/host/host.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/ui/picking.h"
#include "platform/ui/widget.h"

namespace ashfall::character_steps {
namespace {

constexpr float speed_step = 0.1f;
constexpr float fastest = 3;
constexpr float default_speed = 0.5f;
constexpr float default_rise = 3;
constexpr float facing_step = 45;

float lowered(float value, float step) {
    return std::max(value - step, 0.0f);
}

}  // namespace

void settle(MissionPerson& person, std::size_t points) {
    // Must run before the clamp below: a walker without a speed gets 0.5 here, where the clamp
    // alone would give 0.1.
    if (points >= 2 && person.speed == 0) person.speed = default_speed;
    if (rises(person.kind)) {
        // Only a missing delay is filled in, so one that was set by hand survives, while a kind
        // that does not rise loses its delay.
        if (person.rise_delay == 0) person.rise_delay = default_rise;
    } else {
        person.rise_delay = 0;
    }
    if (points >= 2) {
        person.speed = std::max(person.speed, least_moving);
        person.walk_delay = std::max(person.walk_delay, least_moving);
    } else {
        person.speed = person.walk_delay = 0;
    }
    // Rounds to tenths, so that small errors from repeated steps of 0.1 do not build up in the
    // value.
    person.speed = static_cast<float>(round_to_int(person.speed * 10)) / 10;
}

void speed(MissionPerson& person, int direction) {
    // Speed stays between 0 and 3. If it is lowered to 0, settle() puts it back to 0.5 for a
    // character with a path.
    person.speed =
        direction > 0 ? std::min(person.speed + speed_step, fastest) : lowered(person.speed, speed_step);
}

void walk_delay(MissionPerson& person, int direction) {
    person.walk_delay =
        direction > 0 ? person.walk_delay + delay_step : lowered(person.walk_delay, delay_step);
}

void wait(MissionPerson& person, int which, float step) {
    float& wait = person.waits.at(which);
    // `step` carries its own sign here, so the floor of 0 is applied on every call.
    wait = std::max(wait + step, 0.0f);
}

void rise_delay(MissionPerson& person, int direction) {
    person.rise_delay =
        direction > 0 ? person.rise_delay + delay_step : lowered(person.rise_delay, delay_step);
}

void facing(MissionPerson& person, int direction) {
    float& facing = person.rotation;
    if (direction > 0) {
        facing += facing_step;
        // Up from 315 gives 0 and down from 45 gives 360, two values for the same facing.
        if (facing >= 360) facing = 0;
    } else {
        facing -= facing_step;
        if (facing <= 0) facing = 360;
    }
}

void kind(MissionPerson& person, int direction) {
    int& kind = person.kind;
    if (direction > 0) {
        // A value outside the range from turning to lying enters it at turning when going up and
        // at lying when going down.
        kind = kind >= PersonKind::lying || kind < PersonKind::turning ? PersonKind::turning : kind + 1;
    } else {
        kind = kind <= PersonKind::turning || kind > PersonKind::lying ? PersonKind::lying : kind - 1;
    }
}

int body_below(int body, bool zombie) {
    if (body > first_body && body <= 19) return body - 1;
    if (body <= first_body) return zombie ? cinderwake().ultimo_id_superzombie : last_body;
    if (body > first_super && body <= cinderwake().ultimo_id_superzombie) return body - 1;
    // Reached from 21, the first superzombie, as well as from 20 or a number above the last
    // superzombie: all go to body 8.
    return last_body;
}

bool rises(int kind) {
    return kind == PersonKind::underground || kind == PersonKind::lying;
}

std::string decimal(float value) {
    return with_decimal_mark(format("{}", std::round(value * 100) / 100));
}

void fit_viewport(Camera& camera, const Widget& frame) {
    const Rect rect = frame.rect();
    const auto corner_a = screen_point(frame.object(), {rect.min, rect.min});
    const auto corner_b = screen_point(frame.object(), {rect.max, rect.max});
    // Without both corners on the screen the camera keeps the viewport it had.
    if (!corner_a || !corner_b) return;
    const Vec2 screen(host().screen_size().width, host().screen_size().height);
    // Sorts the corners, which may come in either order, and turns pixels into fractions of the
    // screen: a frame from 480 to 960 on a width of 1920 gets x 0.25 and width 0.25.
    const Vec2 low = glm::min(*corner_a, *corner_b) / screen;
    const Vec2 high = glm::max(*corner_a, *corner_b) / screen;
    camera.viewport = {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace ashfall::character_steps
