/*
 * Builds a pool of marks for each kind of target on the first activation, then on a repeating
 * timer moves the marks, the map and the player's own mark to match the world. Marks are tied to
 * persons and boxes by index, and those without a living person or an active box are hidden. World
 * x and z become screen x and y through one scale, which depends on the region.
 */
#include "mission/markers/radar.h"

#include "core/missions/mission_record.h"
#include "mission/boxes/secret_box.h"
#include "mission/controller/scene_controller.h"
#include "mission/person/person.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

constexpr float sweep_seconds = 0.6f;
constexpr std::array region_scales{0.0025f, 0.0021f, 0.002f, 0.002f};

}  // namespace

void RadarControl::describe(Schema& schema) {
    schema.field("tr_player_mark", &RadarControl::tr_player_mark);
    schema.field("zombie_mark_template", &RadarControl::zombie_mark_template);
    schema.field("human_mark_template", &RadarControl::human_mark_template);
    schema.field("caja_mark_template", &RadarControl::caja_mark_template);
    schema.field("tr_map", &RadarControl::tr_map);
    schema.field("map1", &RadarControl::map1);
    schema.field("map2", &RadarControl::map2);
    schema.field("map3", &RadarControl::map3);
    schema.field("map4", &RadarControl::map4);
}

void RadarControl::activarRadar() {
    // Runs once only, as a second run would copy all the marks again. It must come before the
    // first sweep, which needs the references it finds.
    if (!started) Starting();
    every(sweep_seconds, sweep_seconds, "radar", &RadarControl::radar);
    for (const Ref<Object>& mark : tr_player_mark->children()) mark->send("startParpadeo");
}

void RadarControl::desactivarRadar() {
    cancel("radar");
}

void RadarControl::Starting() {
    started = true;
    mycreatemutantes = find_component<createmutantes>();
    tr_player = mycreatemutantes->autofirecs->player;
    tr_cajas = find_components<boxhelp>();

    // Every human may yet need a zombie's mark.
    const std::size_t humans = mycreatemutantes->humanPersonControl.size();
    tr_zombies_mark =
        copy_marks(*zombie_mark_template, mycreatemutantes->zombiesPersonControl.size() + humans);
    tr_human_mark = copy_marks(*human_mark_template, humans);
    tr_cajas_mark = copy_marks(*caja_mark_template, tr_cajas.size());

    const std::array maps{map1, map2, map3, map4};
    // mission_map counts from 1: region 3 gives index 2 and a scale of 0.002. Outside 1 to 4 the
    // default scale stays and no map is switched on.
    const int index = load_mission().mission_map - 1;
    if (index < 0 || index >= std::ssize(maps)) return;
    multiplierlejania = region_scales[index];
    if (maps[index]) maps[index]->set_active(true);
}

std::vector<Ref<Object>> RadarControl::copy_marks(Object& pattern, std::size_t count) {
    std::vector<Ref<Object>> marks;
    while (marks.size() < count) {
        marks.emplace_back(duplicate(pattern, tr_player_mark))->set_local_position({});
    }
    pattern.set_active(false);
    return marks;
}

void RadarControl::radar() {
    place_marks(tr_zombies_mark, mycreatemutantes->zombiesPersonControl);
    place_marks(tr_human_mark, mycreatemutantes->humanPersonControl);
    // tr_cajas_mark was made with one copy for each box, so the same index fits both lists.
    for (std::size_t i = 0; i < tr_cajas.size(); ++i) {
        place_mark(*tr_cajas_mark[i], tr_cajas[i]->isActive, tr_cajas[i]->object().position());
    }
    const Vec3 player = tr_player->position();
    tr_map->set_local_position(Vec3(player.x, -player.z, 0) * multiplierlejania);
    // The player's yaw is turned round and shifted: yaw 0 gives 90 degrees, yaw 90 gives 0.
    tr_player_mark->set_local_euler({0, 0, 90 - tr_player->euler().y});
}

void RadarControl::place_marks(const std::vector<Ref<Object>>& marks,
                               const std::vector<Ref<PersonControl2>>& persons) const {
    // Loops over the marks, because the pool can be larger than the list: with 40 marks and 30
    // persons, marks 30 to 39 are hidden. Testing i first keeps persons[i] in range. A hidden mark
    // is given the origin, as its place does not matter.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const bool alive = i < persons.size() && !persons[i]->isdead;
        place_mark(*marks[i], alive, alive ? persons[i]->object().position() : Vec3());
    }
}

void RadarControl::place_mark(Object& mark, bool shown, Vec3 place) const {
    // Height is dropped. With the player at x 10, z 20, a target at x 110, z 60 and a scale of
    // 0.0025, the offset is -100 and -40, and the mark stands at -0.25, 0.1.
    const Vec3 offset = tr_player->position() - place;
    mark.set_active(shown);
    mark.set_local_position(Vec3(offset.x, -offset.z, 0) * multiplierlejania);
}

}  // namespace ashfall
