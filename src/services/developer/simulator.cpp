/*
 * Estimates from the zombies' routes and the equipped weapon's figures whether they could all be
 * shot in time, and books invented mission results. The estimate runs as a chain that starts at
 * updatemission: spawn points are refreshed, arrivals are worked out and sorted, and one running
 * clock goes through them, each step reading members that the step before filled. The win and lose
 * buttons take another path: cargamision reloads the mission and gives its objective count, a
 * tally is built from that, and sim_play spends a heart, saves, pays and leaves the scene a second
 * later.
 */
#include "services/developer/simulator.h"

#include <algorithm>
#include <cmath>

#include "core/missions/map_plan.h"
#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"
#include "economy/energy_bar.h"
#include "economy/prize.h"
#include "economy/rank.h"
#include "frontend/missions/mission_select.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/math/random.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr float never_seconds = 1000;
constexpr float pace_factor = 1.1f;
constexpr float rising_seconds = 2.5f;
constexpr float aiming_seconds = 2.5f;
constexpr float critical_seconds = 6;
constexpr int superzombie_toughness = 3;
constexpr float marksman_bonus = 1.2f;

/// "1,234.5".
std::string grouped(float number, int decimals) {
    // Needs at least one decimal, since the commas are placed by counting back from the point. In
    // "1234567.5" the point is at 7, so commas go in at 4 and then at 1; working leftwards keeps
    // the earlier positions valid.
    std::string text = format("{:.{}f}", number, decimals);
    for (auto place = static_cast<int>(text.find('.')) - 3; place > 0; place -= 3) text.insert(place, ",");
    return text;
}

void count_mission() {
    SaveLoadData::saveIntIncremental("partidasjugadas");
    SaveLoadData::saveIntIncremental(save_key::missions_finished(load_mission().mission_map));
    SaveLoadData::saveIntIncremental(save_key::zombies_killed);
    SaveLoadData::saveIntIncremental(save_key::zombies_killed);
    SaveLoadData::saveIntIncremental(save_key::headshots);
}

// A loss still pays the extras, but neither the mission's reward nor the multiplier. With extras
// of 90, a reward of 100 and a multiplier of 2, a loss pays 90 and a win 380, or 456 with the
// marksman bonus.
int pay_for_mission(bool won) {
    const int extras = cinderwake().zombies_died * cinderwake().money_for_each_extra +
                       cinderwake().headshots * cinderwake().money_for_headshot;
    if (!won) return extras;
    const int pay = cinderwake().multiplier_coins * (load_mission().mission_reward + extras);
    // Equality still earns the bonus: 10 shots for 10 objectives do, 11 do not.
    if (cinderwake().disparos > load_mission().mission_zombies_objetive) return pay;
    return static_cast<int>(static_cast<float>(pay) * marksman_bonus);
}

}  // namespace

void SimPlay::describe(Schema& schema) {
    schema.field("window", &SimPlay::window);
    schema.field("porcentajewin_text", &SimPlay::porcentajewin_text);
    schema.message("open_window", &SimPlay::open_window);
    schema.message("close_window", &SimPlay::close_window);
    schema.message("updatemission", &SimPlay::updatemission);
    schema.message("press_win_max", &SimPlay::press_win_max);
    schema.message("press_win_med", &SimPlay::press_win_med);
    schema.message("press_win_min", &SimPlay::press_win_min);
    schema.message("press_lose", &SimPlay::press_lose);
    schema.message("press_caja", &SimPlay::press_caja);
}

void SimPlay::on_start() {
    mymissioncontrol = find_component<MissionControl>();
}

void SimPlay::updatemission() {
    recopilate_spawns();
    create_zombies_times();
}

void SimPlay::recopilate_spawns() {
    // The copied spawn points serve until the map number changes. The member starts at 0, so a map
    // numbered 0 would count as already loaded.
    if (load_mission().mission_map == previousmap) return;
    previousmap = load_mission().mission_map;
    spawns = MapPlan::of(previousmap).spawns;
}

float SimPlay::arrival_time(const MissionPerson& zombie) const {
    // Avoids dividing by zero below, and sorts a zombie that never walks behind those that arrive
    // sooner than 1000 seconds.
    if (zombie.speed == 0) return never_seconds;
    Vec3 place = spawns.at(zombie.start);
    float length = 0;
    for (const int stop : {zombie.waypoints[0], zombie.waypoints[1], zombie.waypoints[2], zombie.target}) {
        // A 0 marks an unused stop, and the route then runs straight on to the next one. From
        // (0,0,0) by way of (3,0,0) to a target at (3,4,0), with two stops unused, the length is 3
        // + 4 = 7.
        if (stop == 0) continue;
        const Vec3 next = spawns.at(stop);
        length += glm::distance(place, next);
        place = next;
    }
    const float waiting =
        zombie.waits[0] + zombie.waits[1] + zombie.waits[2] + zombie.rise_delay + zombie.walk_delay;
    // At speed 2, a route of 11 units takes 11 / 2.2 = 5 seconds, or 7.5 for a zombie that is
    // still turning, before any waits are added.
    return length / (zombie.speed * pace_factor) + waiting +
           (zombie.kind == PersonKind::turning ? rising_seconds : 0);
}

void SimPlay::create_zombies_times() {
    // With nobody in the mission, the previous list and the previous answer on screen both stay.
    if (load_mission().person_count() == 0) return;
    zombies.clear();
    for (int index = 0; index < load_mission().person_count(); ++index) {
        const MissionPerson person = load_mission().person(index);
        if (person.kind != PersonKind::human)
            zombies.push_back({arrival_time(person), person.body > last_ordinary_body});
    }
    // The clock in calcularweapon assumes that the earliest arrival is shot first. Those that tie
    // keep their order in the mission.
    std::ranges::stable_sort(zombies, {}, &zombiedatos::tiempos);
    calcularweapon();
}

void SimPlay::calcularweapon() {
    const int weapon = weapons_manager().id_arma_selected;
    const int capacity = weapons_manager().selected_actual_capacity;
    const float power = weapons_manager().selected_actual_power;
    if (power <= 0) return;
    const bool loads_singly = weapons_manager().tipo_recarga[weapon] == ReloadType::bullet_by_bullet;
    // A weapon loaded bullet by bullet has its time counted once per bullet: 0.5 seconds and a
    // capacity of 6 make 3 seconds.
    const float reload_seconds =
        weapons_manager().time_next_recarga[weapon] * static_cast<float>(loads_singly ? capacity : 1);

    float elapsed = 0;
    int bullets = capacity, critical_moments = 0, number = 0;
    tiempo_de_sobra = 0;
    for (const zombiedatos& zombie : zombies) {
        ++number;
        const int hit_points = static_cast<int>(load_mission().mission_recomended_power) *
                               (zombie.isuperzombie ? superzombie_toughness : 1);
        // A part of a shot costs a whole one. At a recommended power of 100 and a weapon power of
        // 40, an ordinary zombie takes 3 shots (2.5 rounded up) and a superzombie 8 (7.5 rounded
        // up).
        const auto shots = static_cast<int>(std::ceil(static_cast<float>(hit_points) / power));
        log_debug("superzombie {}, time {}, shots {}", zombie.isuperzombie, zombie.tiempos, shots);
        for (int shot = 0; shot < shots; ++shot) {
            elapsed += aiming_seconds + weapons_manager().time_next_fire[weapon];
            // The reload is charged as soon as the last bullet leaves, even if the zombie is then
            // dead. With 2 bullets, 3 seconds a shot and a 3 second reload, three shots take 3 + 3
            // + 3 + 3 = 12 seconds.
            if (--bullets > 0) continue;
            elapsed += reload_seconds;
            bullets = capacity;
        }
        // Arriving at the very moment of the last shot counts as too late. The first zombie missed
        // ends the estimate, and its number is its place in order of arrival, not in the mission.
        if (elapsed >= zombie.tiempos)
            return porcentajewin_text->set_text(format("Te faltarian {}s para matar al zombie {}",
                                                       grouped(elapsed - zombie.tiempos, 2), number));
        tiempo_de_sobra = zombie.tiempos - elapsed;
        if (tiempo_de_sobra <= critical_seconds) ++critical_moments;
        log_debug("elapsed {}, spare {}", elapsed, tiempo_de_sobra);
        if (bullets <= 0) elapsed += reload_seconds;
    }
    porcentajewin_text->set_text(format("Tardarias {}s, con {} momentos criticos, y te sobrarian {}s",
                                        grouped(elapsed, 1), critical_moments, grouped(tiempo_de_sobra, 1)));
}

int SimPlay::cargamision() {
    cinderwake().resetgamevalues();
    const int type = load_mission().last_type_mission_selected;
    const bool is_official = std::ranges::count(official_mission_types, type) > 0;
    // Types outside the official list have no unlocked number to look up, so their mission 1 is
    // loaded.
    load_mission().carga_mision("", load_mission().mission_map, type,
                                is_official ? load_mission().last_unlocked_of_type(type) : 1);
    return load_mission().mission_zombies_objetive;
}

void SimPlay::press_win_max() {
    const int objectives = cargamision();
    sim_play({objectives, objectives, objectives * 2}, true);
}

void SimPlay::press_win_med() {
    const int objectives = cargamision();
    // Rounds the half up, so 5 objectives give 3 headshots.
    sim_play({objectives, (objectives + 1) / 2, objectives * 2}, true);
}

void SimPlay::press_win_min() {
    const int objectives = cargamision();
    sim_play({objectives, 0, objectives * 3}, true);
}

void SimPlay::press_lose() {
    const int objectives = cargamision();
    // The upper bound is held at 1 or more, so that a mission with two objectives or fewer does
    // not turn the range round or shrink it to nothing.
    sim_play({random_int(0, std::max(objectives - 2, 1)), 0, objectives * 3}, false);
}

void SimPlay::sim_play(const Tally& tally, bool won) {
    cinderwake().zombies_died = tally.kills;
    cinderwake().headshots = tally.headshots;
    cinderwake().disparos = tally.shots;

    const Ref<HeartsControl> energy = find_component<HeartsControl>();
    // Without a heart nothing is saved or paid, though the tally above has already been stored in
    // the game state.
    if (energy->actual_hearts < 1) return energy->show_more_energy();
    energy->delete_heart();
    if (load_mission().last_type_mission_selected == MissionType::daily &&
        !mymissioncontrol->take_daily_mission())
        return;

    SaveLoadData::saveInt(save_key::last_selected_region, load_mission().mission_map);
    load_mission().last_map_played = load_mission().mission_map;
    load_mission().last_type_mission_played = load_mission().mission_type;
    load_mission().last_number_mission_played = load_mission().number_mission;
    cinderwake().iscompleted = won;
    if (won) {
        load_mission().unlock_next_mission();
        load_mission().last_mission_completado_played = MissionOutcome::completed;
    }
    count_mission();
    pay_prize(Prize::money, pay_for_mission(won));
    if (won) find_component<rankcontrol>()->suma(load_mission().aumento_rank, 0.1f);
    after(1, "nextmission", &SimPlay::nextmission);
}

void SimPlay::nextmission() {
    // A rank-up box that has just opened goes with the scene.
    find_component<rankcontrol>()->settle_level_up();
    cinderwake().is_ui_window_opened = false;
    load_scene("missions");
}

void SimPlay::press_caja() {
    SaveLoadData::saveIntIncremental(save_key::secret_boxes_opened);
    const int amount = random_int(-50, 350);
    pay_prize(Prize::money, amount);
    porcentajewin_text->set_text(format("Te ha tocado: {}", amount));
}

}  // namespace ashfall
