/*
 * Gathers the people a growing sphere touches, then turns them into a loss, a win or mere
 * progress. Contacts arrive through on_trigger_enter while grow widens the collider, and each is
 * thrown at once by push. When the radius reaches radio_onda, check_resultado judges the gathered
 * zombies and humans together. The mission's end is announced through the AutoFireCS in the scene,
 * whose endgame flag is shared with this code.
 */
#include "weapon/projectiles/missile_blast.h"

#include <algorithm>

#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"
#include "mission/person/body_zone.h"
#include "mission/person/person.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

constexpr float range_per_capacity = 0.75f;
constexpr float damage_multiplier = 2;
/// Bodies are thrown as if from this far below the blast.
constexpr float lift = 5;

}  // namespace

void MisilTrigger::describe(Schema& schema) {
    schema.field("col", &MisilTrigger::col);
    schema.field("ondasystem", &MisilTrigger::ondasystem);
    schema.field("ratio_crecimiento", &MisilTrigger::ratio_crecimiento);
}

void MisilTrigger::on_start() {
    myautofire = find_component<AutoFireCS>();
    // The range follows the selected weapon's capacity: 8 gives a radius of 6. The floor of 1 on
    // the level below keeps a weapon at level 0 from scaling its waves to nothing.
    radio_onda = static_cast<float>(weapons_manager().selected_actual_capacity) * range_per_capacity;
    const int level = std::max(weapons_manager().selected_status_upgrade_capacity, 1);
    for (const Ref<Particles>& wave : ondasystem) wave->size *= static_cast<float>(level);
    every(0.01f, 0.025f, "grow", &MisilTrigger::grow);
}

void MisilTrigger::grow() {
    col->set_radius(col->radius() + ratio_crecimiento);
    if (col->radius() < radio_onda) return;
    // Stopping the repeat first means the result is decided a single time. The collider goes off
    // afterwards, so the finished sphere gathers nobody else.
    cancel("grow");
    check_resultado();
    col->set_enabled(false);
    myautofire->blast_decided();
}

void MisilTrigger::on_trigger_enter(Collider& other) {
    if (other.object().layer() != Layer::person_body) return;
    const Ref<PersonControl2> person = other.object().root().component<PersonControl2>();
    if (!person) return;

    if (!person->isdead && person->ishuman && !myautofire->endgame) ++humanos_alcanzados;
    // One person can enter through several body colliders that share a root, so the list is
    // searched before adding. Humans need no such list, because only a count above zero matters.
    if (!person->isdead && !person->ishuman && std::ranges::count(zombies_control, person) == 0) {
        zombies_control.push_back(person);
    }
    push(*person, other.object().position());
}

void MisilTrigger::push(PersonControl2& person, Vec3 place) {
    const int weapon = weapons_manager().id_arma_selected;
    if (weapon >= std::ssize(weapons_manager().forceShoot)) return;
    const Vec3 centre = object().position();
    // Normalizing makes the strength independent of distance. A body 3 units to the side at the
    // same height gets the direction (3, 5) / 5.83, about 0.51 sideways and 0.86 up.
    const Vec3 force =
        normalized(place - centre + axis::up * lift) * (weapons_manager().forceShoot[weapon] * 1.5f);
    person.activaBody(weapons_manager().selected_actual_power, damage_multiplier, force, person.pecho, centre,
                      BodyZone::chest);
}

void MisilTrigger::check_resultado() {
    // A human hit outranks any zombies: the return comes before count_kills, so that blast adds
    // nothing to the kill totals.
    if (humanos_alcanzados > 0) {
        cinderwake().has_disparado_humano = true;
        myautofire->final(false);
        myautofire->endgame = true;
        return;
    }
    if (zombies_control.empty()) return;

    count_kills();
    if (cinderwake().zombies_objetivo < load_mission().mission_zombies_objetive || myautofire->endgame)
        return;
    myautofire->endgame = true;
    myautofire->cancel("disparar");
    myautofire->final(true);
}

// Unlike a shot, a blast counts every zombie, and leaves turned humans out of the goal.
void MisilTrigger::count_kills() {
    const int zombies_alcanzados = static_cast<int>(zombies_control.size());
    // The goal counter is capped while zombies_died is not. With a goal of 5 and 3 already
    // counted, a blast that catches 4 leaves the counter at 5 and adds 4 to zombies_died.
    cinderwake().zombies_objetivo =
        std::min(cinderwake().zombies_objetivo + zombies_alcanzados, load_mission().mission_zombies_objetive);
    cinderwake().zombies_died += zombies_alcanzados;
    SaveLoadData::saveIntIncremental(save_key::missile_kills);
    SaveLoadData::saveIntIncremental(save_key::zombies_killed);
    SaveLoadData::saveIntIncremental(save_key::zombies_killed);
    myautofire->alerta_panel_zombies();
}

}  // namespace ashfall
