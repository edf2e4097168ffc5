#pragma once

#include <string>

#include "core/missions/mission_person.h"

namespace ashfall {

class Camera;
class Widget;

/// What the character panels' buttons do to a character's values, alike in both editors: each step
/// keeps the value within what the game can play. `direction` is +1 for up and -1 for down.
namespace character_steps {

constexpr float delay_step = 0.5f;    ///< Seconds a wait or delay button adds or takes.
constexpr float least_moving = 0.1f;  ///< Speed and walk delay of a character with a path.
constexpr int first_body = 2, last_body = 8, first_super = 21;

/// Brings the values in line with a path of `points` spawns: a character that walks has a speed and
/// a walk delay, one that stands has neither, and only a rising kind has a rise delay.
void settle(MissionPerson& person, std::size_t points);

void speed(MissionPerson& person, int direction);
void walk_delay(MissionPerson& person, int direction);
void wait(MissionPerson& person, int which, float step);
void rise_delay(MissionPerson& person, int direction);
void facing(MissionPerson& person, int direction);
/// Turns through the zombie kinds, from turning to lying and round.
void kind(MissionPerson& person, int direction);
/// The body below: from the first plain body a zombie goes to the last superzombie, a human to the last
/// plain body.
int body_below(int body, bool zombie);

bool rises(int kind);
/// A value as the panels show it, to hundredths.
std::string decimal(float value);

/// Fits the preview camera's viewport to the panel's frame, which is laid out for each screen.
void fit_viewport(Camera& camera, const Widget& frame);

}  // namespace character_steps
}  // namespace ashfall
