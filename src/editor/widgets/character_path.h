#pragma once

#include <vector>

#include "core/missions/mission_person.h"
#include "platform/math/vector.h"

namespace ashfall {

/// The spawn numbers that a character walks through, from its start to its target. Unused waypoints
/// (0) are skipped.
std::vector<int> path_of(const MissionPerson& person);

/// The character as it is saved once it walks `path`, the first spawn its start and the last its target:
/// an objective if it is a zombie, and with the least delays that let the game move it.
MissionPerson with_path(MissionPerson person, const std::vector<int>& path);

/// How far a walk through `points` goes.
float path_length(const std::vector<Vec3>& points);

/// A rough estimate of when a zombie reaches the end of a path of `distance` units: the walk at its
/// speed plus every wait. Both editors log it, so that a level's pace can be read before it is played.
float arrival_time(const MissionPerson& person, float distance);

/// Keeps a level's two objectives within what its characters allow, once they have been counted.
/// A new zombie makes every zombie an objective; at least one human may die while there are humans.
void hold_objectives(int zombies, int humans, bool newzombie, int& zombies_objetive, int& humans_permitted);

}  // namespace ashfall
