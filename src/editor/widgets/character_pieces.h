#pragma once

#include "core/missions/mission_person.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/object.h"

namespace ashfall {

/// The objects that stand for a character in both editors: its model on the map, the numbered box on
/// its start point and its row in the list. Each editor decides which bodies it can show and where.

/// The character's model at `at`, facing as it will in the level; null when its body has none.
Ref<Object> character_preview(const MissionPerson& person, Vec3 at);

/// A copy of `box` under `parent`, at `at`, tinted `color` and numbered with the character's `id`.
Ref<Object> start_box(const Object& box, const Ref<Object>& parent, int id, Vec3 at, Color color);

/// A copy of the list's `row` under `container` for the character `id` at place `index` of the list.
Ref<Object> character_row(const Object& row, const Ref<Object>& container, int index, int id, bool zombie);

void colour_sprites(Object& object, Color color);

}  // namespace ashfall
