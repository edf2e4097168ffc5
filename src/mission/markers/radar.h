#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

namespace ashfall {

class PersonControl2;
class boxhelp;
class createmutantes;

/// The screen of the radar device: a mark for each zombie, human and secret box over the region's map.
class RadarControl : public Component {
public:
    static void describe(Schema& schema);

    void activarRadar();
    void desactivarRadar();

private:
    void Starting();
    std::vector<Ref<Object>> copy_marks(Object& pattern, std::size_t count);
    void radar();
    void place_marks(const std::vector<Ref<Object>>& marks,
                     const std::vector<Ref<PersonControl2>>& persons) const;
    void place_mark(Object& mark, bool shown, Vec3 place) const;

    Ref<Object> tr_player_mark;  // Turns with the player, and carries every other mark.
    Ref<Object> zombie_mark_template, human_mark_template, caja_mark_template;
    Ref<Object> tr_map;
    Ref<Object> map1, map2, map3, map4;

    bool started = false;
    Ref<createmutantes> mycreatemutantes;
    Ref<Object> tr_player;
    std::vector<Ref<boxhelp>> tr_cajas;
    std::vector<Ref<Object>> tr_zombies_mark, tr_human_mark, tr_cajas_mark;
    float multiplierlejania = 0.0025f;  // From the world's units to the screen's.
};

}  // namespace ashfall
