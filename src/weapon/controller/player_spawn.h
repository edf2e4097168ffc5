#pragma once

#include "platform/scene/component.h"

namespace ashfall {

/// A place where the sniper can stand, a child of "SpawnsPlayer": how far he can slide and turn there.
class SpawnPlayerValues : public Component {
public:
    static void describe(Schema& schema);

    /// The scene's, in the order that missions count them.
    static std::vector<Ref<SpawnPlayerValues>> all();
    /// The index that the current mission names, or 0 when this map has no such spawn.
    static int index_for_mission();
    static SpawnPlayerValues& of_mission() { return *all().at(index_for_mission()); }

    bool slides_along_x() const { return offsetX_max != 0; }
    /// `position` moved to the player's right by `step`, as far as the spawn allows.
    Vec3 slide(Vec3 position, float step) const;
    /// Holds an aim (pitch, yaw) within the limits once the view, at `angles`, has passed one.
    Vec2 limit(Vec2 aim, Vec3 angles) const;

    int invertX = 1;  ///< -1 where the player's right is the axis's negative side.
    /// Facing away from +z, the yaw limits are a plain interval. Otherwise they wrap round 0, like those of
    /// the pitch: from `yaw_max` up through 360 to `yaw_min`.
    bool ladooPuesto = false;
    float offsetX_min = -3.4f;
    float offsetX_max = 18.4f;  ///< 0 for a spawn that slides along z.
    float offsetZ_min = 0;
    float offsetZ_max = 0;
    float yaw_min = 75;
    float yaw_max = 280;
    float pitch_min = 43;
    float pitch_max = 350;
    float corrector_zoom = 1;  ///< A factor of every field of view here.
};

}  // namespace ashfall
