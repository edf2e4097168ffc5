#include "drive/career.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <set>
#include <stdexcept>
#include <tuple>

#include "core/missions/mission_record.h"
#include "core/save/save_keys.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"
#include "drive/buttons.h"
#include "drive/eyes.h"
#include "drive/hands.h"
#include "drive/marksman.h"
#include "drive/session.h"
#include "economy/energy_bar.h"
#include "frontend/missions/mission_select.h"
#include "frontend/notes/story_notes.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"

namespace ashfall {
namespace {

using Weapons = WeaponsManager;

/// Steps on one screen without getting anywhere, after which the career is stuck.
constexpr int patience_steps = 200;
constexpr double seconds_between_steps = 0.5;
/// Steps for a screen to come in and show what it has to say.
constexpr int settling_steps = 3;
constexpr double mission_seconds = 300;
/// Steps between two missions, after which the career is going round in circles.
constexpr int most_steps_between_missions = 2000;
/// How far the clock is moved at first while an upgrade is under way; it doubles up to an hour.
constexpr double first_clock_step = 60;
constexpr double longest_clock_step = 3600;

/// What closes a box or takes what it gives, best first: continuing, collecting and agreeing, never a
/// video. Paths are in small letters, captions in capitals.
constexpr std::array answers{"btn_rank_continue", "btn_got_it", "btn_exit",  "btn_ok",    "btn_dismiss",
                             "btn_continue",      "btn_close",  "COLLECT",   "OK",        "DECLINE",
                             "CONTINUE",          "NO",         "NO THANKS", "btn_expire"};

constexpr std::array stats{WeaponStat::power, WeaponStat::stability, WeaponStat::zoom, WeaponStat::capacity};

std::string_view bar_of(WeaponStat stat) {
    constexpr std::array bars{"ui_BarPotencia", "ui_BarEstabilidad", "ui_BarZoom", "ui_BarCapacidad"};
    return bars.at(static_cast<std::size_t>(std::ranges::find(stats, stat) - stats.begin()));
}

int money() {
    return SaveLoadData::loadInt(save_key::money);
}

int gold() {
    return SaveLoadData::loadInt(save_key::gold);
}

int level_of(int weapon, WeaponStat stat) {
    return SaveLoadData::loadInt(save_key::weapon_level(weapon, stat));
}

int level_needed(WeaponStat stat) {
    const std::array needed{Weapons::status_power_needed(), Weapons::status_stability_needed(),
                            Weapons::status_zoom_needed(), Weapons::status_capacidad_needed()};
    return needed.at(static_cast<std::size_t>(std::ranges::find(stats, stat) - stats.begin()));
}

int upgrade_price(WeaponStat stat, int level) {
    switch (stat) {
        case WeaponStat::power: return Weapons::mejora_power_selected(level);
        case WeaponStat::stability: return Weapons::mejora_stability_selected(level);
        case WeaponStat::zoom: return Weapons::mejora_zoom_selected(level);
        case WeaponStat::capacity: return Weapons::mejora_capacity_selected(level);
    }
    return 0;
}

/// The damage of a weapon at the level that the save holds.
float power_of(int weapon) {
    const float share = static_cast<float>(level_of(weapon, WeaponStat::power)) /
                        static_cast<float>(Cinderwake::num_max_status);
    return Weapons::damageShoot[weapon] +
           (Weapons::damageShoot_max[weapon] - Weapons::damageShoot[weapon]) * share;
}

bool is_extreme_mode_open() {
    return SaveLoadData::loadInt(save_key::extreme_mode) > 0;
}

/// The story note that counts the slow motions used; until it is won, the player uses and buys them.
constexpr int slow_motion_note = 11;

bool can_buy_slow_motion() {
    const int pack = WeaponId::slow_motion;
    const int purse = Weapons::ismoneyorgold[pack] == Currency::gold ? gold() : money();
    return !is_note_won(slow_motion_note) && Weapons::price[pack] <= purse;
}

bool is_mission_scene() {
    return scene_name().starts_with("room");
}

/// A mission of the region shown, as mission select offers it.
struct Option {
    int type = 0;
    int number = 0;
    float power = 0;         ///< What it asks for.
    int unmet = 0;           ///< Recommendations that the weapon carried falls short of.
    bool fixable = false;    ///< The weapon or the upgrades that it needs can be paid for now.
    bool mandatory = false;  ///< It cannot be started while a recommendation is unmet.
};

/// The mission under way, to be reported once its results have been seen.
struct Played {
    int region = 0;
    int type = 0;
    int number = 0;
    bool won = false;
};

/// A player's progress through the screens: each step looks at the screen shown and does one thing there.
class Career {
public:
    Career(Session& session, int most_missions) : session_(session), most_missions_(most_missions) {}

    void run() {
        std::string place;
        for (int steps = 0; !is_finished(); ++steps) {
            const std::string now = describe_place();
            if (now != place) steps = 0;
            place = now;
            if (steps > patience_steps || ++steps_since_mission_ > most_steps_between_missions)
                throw std::runtime_error(format("stuck on {}", describe_stuck()));
            steps_on_screen_ = scene_name() == screen_ ? steps_on_screen_ + 1 : 0;
            screen_ = scene_name();
            step();
            session_.check_log();
            session_.forget_log();
        }
        fmt::print("{} missions, {} won; {:.1f} hours of waiting; extreme mode {}\n", played_, won_,
                   clock_moved_ / 3600, is_extreme_mode_open() ? "open" : "closed");
        std::fflush(stdout);
    }

private:
    bool is_finished() const {
        const bool home = scene_name() == "main" || scene_name() == "missions";
        return home && !pending_ && (played_ >= most_missions_ || is_extreme_mode_open());
    }

    std::string describe_place() const {
        return format("{} {} {} {}", scene_name(), played_, money(), Cinderwake::is_ui_window_opened);
    }

    std::string describe_stuck() const {
        std::string buttons;
        for (const Ref<Button>& button : reachable_buttons()) buttons += " " + button->object().path();
        return format("{}{} after mission {}-{}-{}; its buttons:{}", scene_name(),
                      Cinderwake::is_ui_window_opened ? " with a window open" : "", LoadMission::mission_map,
                      LoadMission::mission_type, LoadMission::number_mission, buttons);
    }

    void step() {
        if (scene_name() == "consent")
            tap_if_possible("ACCEPT") || tap_text_if_possible("ACCEPT");
        else if (is_mission_scene())
            in_mission();
        else if (scene_name() == "main")
            at_main_menu();
        else if (scene_name() == "missions")
            at_mission_select();
        else if (scene_name() == "tienda")
            at_shop();
        else if (scene_name() == "improveweapon")
            at_upgrades();
        else
            answer_window();
        session_.wait(seconds_between_steps);
    }

    static bool tap_text_if_possible(std::string_view words) {
        try {
            tap_text(words);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    /// Closes what covers the screen, taking what it gives. False when nothing does.
    bool answer_window() {
        if (const Ref<Object> control = prompted_control()) {
            // A walkthrough that leads to the upgrades wants something upgraded; power matters most.
            if (control->name() == "button_mejorarweapon") guided_stat_ = WeaponStat::power;
            tap(control->path());
            return true;
        }
        for (const std::string_view answer : answers) {
            const bool is_text = answer.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
            if (is_text ? tap_text_if_possible(answer) : tap_if_possible(answer)) return true;
        }
        if (!Cinderwake::is_ui_window_opened) return false;
        for (const Ref<Button>& button : reachable_buttons()) {
            if (is_way_out(*button) && try_tap(*button)) return true;
        }
        return false;
    }

    void in_mission() {
        if (Cinderwake::status_game != GameStatus::over) {
            // The opening film hands over to the first day.
            if (!shown_objects("MODEINTRO/bars/introtext").empty()) {
                tap_if_possible("MODEINTRO/bars/btn_continue");
                return;
            }
            pending_ =
                Played{LoadMission::mission_map, LoadMission::mission_type, LoadMission::number_mission};
            power_ = Weapons::selected.actual_power;
            weapon_ = Weapons::id_arma_selected;
            // Power-ups are for a hard mission, or for the note that wants them used.
            const bool helps = hard_ || !is_note_won(slow_motion_note);
            autoplay(mission_seconds, {.opens_boxes = true,
                                       .uses_power_ups = helps,
                                       .buys_slow_motion = helps && can_buy_slow_motion()});
            session_.play_until(
                [] { return !shown_objects("normal/won").empty() || !shown_objects("normal/lost").empty(); },
                10);
            pending_->won = !shown_objects("normal/won").empty();
            if (!pending_->won) lost_ = {pending_->region, pending_->type, pending_->number};
            return;
        }
        if (!answer_window()) tap_if_possible("btn_siguiente");
    }

    void report() {
        if (!pending_) return;
        ++played_;
        won_ += pending_->won;
        steps_since_mission_ = 0;
        fixed_ = {};
        fmt::print(
            "{:4} {}-{}-{:<2} {}  money {:7}  gold {:4}  power {:6.1f} {}  primary {} at {:.0f}  waited "
            "{:.1f} h\n",
            played_, pending_->region, pending_->type, pending_->number, pending_->won ? "won " : "lost",
            money(), gold(), power_, Weapons::arma_name[weapon_],
            Weapons::arma_name[Weapons::id_arma_primaria], power_of(Weapons::id_arma_primaria),
            clock_moved_ / 3600);
        std::fflush(stdout);
        pending_.reset();
    }

    void at_main_menu() {
        report();
        if (answer_window()) return;
        errand_ = {};
        tap_if_possible("Mission/button_fire");
    }

    MissionControl& screen() const { return *find_component<MissionControl>(); }

    int region_shown() const { return screen().region; }

    bool is_open(int region) const {
        return region == 1 || SaveLoadData::loadInt(save_key::region_unlocked(region)) == 1;
    }

    /// The first open region whose days or superzombie days are still to be won, else the last open one.
    int region_to_play() const {
        int last_open = 1;
        for (int region = 1; LoadMission::existeregion(region) && is_open(region); ++region) {
            last_open = region;
            for (const int type : {MissionType::campaign, MissionType::superzombie}) {
                if (SaveLoadData::loadInt(save_key::last_unlocked_mission(region, type)) !=
                    Cinderwake::nivel_id_completado)
                    return region;
            }
        }
        return last_open;
    }

    bool is_done(int type) const {
        const int progress = LoadMission::last_unlocked_of_type(type);
        return progress < 1 || progress == Cinderwake::nivel_id_completado;
    }

    /// The types that are worth playing in the region shown: the special missions' first round only, unless
    /// nothing else is left.
    std::vector<int> open_types(bool grinding) const {
        std::vector<int> types;
        const int region = region_shown();
        if (!is_done(MissionType::daily) && SaveLoadData::loadInt(save_key::daily_mission_ready(region)) == 1)
            types.push_back(MissionType::daily);
        for (const int type : {MissionType::campaign, MissionType::superzombie, MissionType::special}) {
            const bool lapped = preferences().get_int(preference_key::special_laps(region)) > 0;
            if (!is_done(type) && (type != MissionType::special || !lapped || grinding))
                types.push_back(type);
        }
        return types;
    }

    static std::string_view card_of(int type) {
        constexpr std::array cards{"btn_campaign", "btn_superzombie", "btn_special", "btn_daily"};
        return cards.at(static_cast<std::size_t>(type - MissionType::campaign));
    }

    bool select(int type) {
        if (LoadMission::mission_type != type ||
            LoadMission::number_mission != LoadMission::last_unlocked_of_type(type))
            tap_if_possible(card_of(type));
        return LoadMission::mission_type == type;
    }

    /// What it costs to bring the weapon carried up to what the mission loaded asks for; none when money
    /// cannot do it.
    static std::optional<int> upgrades_cost() {
        int cost = 0;
        for (const WeaponStat stat : stats) {
            const int most =
                stat == WeaponStat::capacity ? Cinderwake::num_max_status - 1 : Cinderwake::num_max_status;
            if (level_needed(stat) > most) return std::nullopt;
            for (int level = level_of(Weapons::id_arma_selected, stat); level < level_needed(stat); ++level)
                cost += upgrade_price(stat, level);
        }
        return cost;
    }

    Option look_at(int type) {
        Option option{type, LoadMission::last_unlocked_of_type(type), LoadMission::mission_recomended_power};
        option.unmet = screen().no_recomended_values;
        option.mandatory = LoadMission::mission_recomended_obligatorio == 1;
        // What the shop and the upgrades could do for it has been done.
        if (option.unmet == 0 || fixed_ == std::tuple(region_shown(), type, option.number)) return option;
        if (can_tap("btn_best_weapon")) {
            const int weapon = LoadMission::mission_recomended_weapon;
            option.fixable = Weapons::ismoneyorgold[weapon] == Currency::money &&
                             Weapons::price[weapon] <= money() && Weapons::CheckRegionAvailability(weapon);
        } else if (const std::optional<int> cost = upgrades_cost()) {
            option.fixable = *cost <= money();
        }
        return option;
    }

    std::vector<Option> look_at_types(bool grinding) {
        std::vector<Option> options;
        for (const int type : open_types(grinding)) {
            if (select(type)) options.push_back(look_at(type));
        }
        return options;
    }

    static int unlock_price(int region) {
        const std::array prices{Cinderwake::gold_unlock_map2, Cinderwake::gold_unlock_map3,
                                Cinderwake::gold_unlock_map4, Cinderwake::gold_unlock_map5};
        return prices.at(static_cast<std::size_t>(std::clamp(region, 2, 5) - 2));
    }

    void at_mission_select() {
        report();
        if (answer_window()) return;
        const int region = region_shown();
        if (!is_open(region)) return open_region();
        const int wanted = region_to_play();
        if (wanted != region) {
            tap(wanted > region ? "header/btn_next" : "header/btn_previous");
            return;
        }

        std::vector<Option> options = look_at_types(false);
        if (options.empty()) {
            if (LoadMission::existeregion(region + 1) && gold() >= unlock_price(region + 1)) {
                wants_region_ = region + 1;
                tap("header/btn_next");
                return;
            }
            options = look_at_types(true);
        }
        if (options.empty()) throw std::runtime_error(format("region {} has nothing left to play", region));
        // The lent weapon needs nothing; otherwise the easiest that can be met, or be paid for.
        std::ranges::stable_sort(options, [](const Option& a, const Option& b) {
            return std::pair(a.type != MissionType::daily, a.power) <
                   std::pair(b.type != MissionType::daily, b.power);
        });
        const auto playable = [](const Option& option) { return option.unmet == 0 || option.fixable; };
        auto chosen = std::ranges::find_if(options, playable);
        // Short of all that is asked, it tries what can be tried.
        if (chosen == options.end()) chosen = std::ranges::find(options, false, &Option::mandatory);
        if (chosen == options.end())
            throw std::runtime_error(format("mission {}-{}-{} asks for what cannot be paid for", region,
                                            options.front().type, options.front().number));
        const Option& option = *chosen;
        select(option.type);
        hard_ = option.unmet > 0 || option.type == MissionType::superzombie ||
                lost_ == std::tuple(region, option.type, option.number);
        if (option.unmet > 0 && option.fixable) return fix_equipment();
        start_mission();
    }

    void fix_equipment() {
        fixed_ = {region_shown(), LoadMission::mission_type, LoadMission::number_mission};
        errand_ = LoadMission::mission_recomended_weapon;
        tap_if_possible("btn_best_weapon") || tap_if_possible("btn_improve");
    }

    void start_mission() {
        const Ref<HeartsControl> energy = find_component<HeartsControl>();
        if (energy && energy->actual_hearts < 1) return wait_for_energy(*energy);
        tap("ui_downcenter/button_fire");
        session_.wait(seconds_between_steps);
        tap_if_possible("btn_accept");
        session_.play_until(is_mission_scene, 10);
    }

    void wait_for_energy(const HeartsControl& energy) {
        const double period = std::max(Cinderwake::heart_every_minutes, 1) * 60.0;
        for (int unit = 0;
             unit <= HeartsControl::maxHearts && energy.actual_hearts < HeartsControl::maxHearts; ++unit) {
            move_clock(period);
        }
    }

    void move_clock(double seconds) {
        session_.host.clock += seconds;
        clock_moved_ += seconds;
        session_.wait(seconds_between_steps);
    }

    /// Past a region whose missions are done, with gold enough to open the next one.
    void open_region() {
        const int region = region_shown();
        if (wants_region_ == region && tap_if_possible("btn_unlock")) return;
        wants_region_ = 0;
        tap("header/btn_previous");
    }

    void at_shop() {
        const int weapon = errand_.value_or(0);
        const bool owned = SaveLoadData::loadInt(save_key::weapon_unlocked(weapon)) == 1;
        if (weapon != 0 && !owned && Weapons::price[weapon] <= money()) {
            if (tap_if_possible("btn_yes")) return;
            if (tap_if_possible("btn_buy")) return;
        }
        if (weapon != 0 && owned && tap_if_possible("btn_select")) return;
        errand_.reset();
        if (!answer_window()) tap_if_possible("btn_back");
    }

    void at_upgrades() {
        if (steps_on_screen_ == 0) upgrades_tried_.clear();
        // Its walkthrough comes in a moment after the screen.
        if (steps_on_screen_ < settling_steps || answer_window()) return;
        for (const WeaponStat stat : stats) {
            if (!shown_objects(format("ui_wait_{}", save_key::stat_name(stat))).empty())
                return wait_for_upgrade(stat);
        }
        for (const WeaponStat stat : stats) {
            const int level = level_of(Weapons::id_arma_selected, stat);
            if (!errand_ || level >= level_needed(stat) || upgrade_price(stat, level) > money() ||
                upgrades_tried_.contains(level * stats.size() + static_cast<std::size_t>(stat)))
                continue;
            upgrades_tried_.insert(level * stats.size() + static_cast<std::size_t>(stat));
            if (tap_if_possible(std::string(bar_of(stat)) + "/button_upgrade")) return;
        }
        if (const std::optional<WeaponStat> stat = std::exchange(guided_stat_, std::nullopt)) {
            if (tap_if_possible(std::string(bar_of(*stat)) + "/button_upgrade")) return;
        }
        errand_.reset();
        tap_if_possible("btn_back");
    }

    void wait_for_upgrade(WeaponStat stat) {
        const std::string waiting = format("ui_wait_{}", save_key::stat_name(stat));
        for (double step = first_clock_step; !shown_objects(waiting).empty() && !answer_window();
             step = std::min(step * 2, longest_clock_step)) {
            move_clock(step);
        }
    }

    Session& session_;
    int most_missions_;
    int played_ = 0;
    int won_ = 0;
    double clock_moved_ = 0;
    std::optional<Played> pending_;
    float power_ = 0;
    int weapon_ = 0;
    /// The weapon that mission select sent the player to buy or upgrade.
    std::optional<int> errand_;
    int wants_region_ = 0;
    std::optional<WeaponStat> guided_stat_;
    /// The mission that the player last went to the shop or the upgrades for, by region, type and number.
    std::tuple<int, int, int> fixed_;
    /// The mission last lost, by region, type and number.
    std::tuple<int, int, int> lost_;
    /// The mission about to be played falls short of what it asks, is a superzombie's or was just lost.
    bool hard_ = false;
    /// The steps of this visit to the upgrades, by level and stat, that have been asked for once already.
    std::set<std::size_t> upgrades_tried_;
    std::string screen_;
    int steps_on_screen_ = 0;
    int steps_since_mission_ = 0;
};

}  // namespace

void career(Session& session, int most_missions) {
    Career(session, most_missions).run();
}

}  // namespace ashfall
