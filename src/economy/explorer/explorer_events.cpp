/*
 * Picks what happens next to an explorer from a table of events read from a text asset.
 * random_action loads the table if need be, draws rows until one is neither recent nor over its
 * loot ceiling, and records it in shared state that the next draw reads. The helpers look in
 * explorer_actions(), so the methods have to be called on that one object. Rows are passed as
 * references into myActions, which a reload invalidates.
 */
#include "economy/explorer/explorer_events.h"

#include <algorithm>
#include <stdexcept>

#include "core/text/fields.h"
#include "core/text/language.h"
#include "core/text/text_asset.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/math/vector.h"

namespace ashfall {
namespace {

using Row = ExplorerActions::ActionData;

constexpr int main_events = 54;
constexpr int redraws = 29;
constexpr int remembered_events = 10;
constexpr int lucky_percent = 2;

struct Carried {
    int coins, gold, energy, power_ups, dogs, missiles;
};

// The values sit in the odd fields, 1 to 25, and fill ActionData by position, so the order here
// has to match its members.
Row read_row(const Fields& line) {
    return {line.text(1),     line.integer(3),  line.integer(5),  line.integer(7),  line.integer(9),
            line.integer(11), line.integer(13), line.integer(15), line.integer(17), line.integer(19),
            line.integer(21), line.integer(23), line.text(25)};
}

const Row& row_named(const std::string& id) {
    const auto found = std::ranges::find(explorer_actions().myActions, id, &Row::id);
    if (found == explorer_actions().myActions.end()) throw std::runtime_error("there is no row " + id);
    return *found;
}

// Run while loading, so that a draw doesn't meet a missing row later. A row "12" with 3 follow-ups
// needs rows "121", "122" and "123".
void check_every_draw_has_a_row() {
    for (int id = 1; id <= main_events; ++id) row_named(std::to_string(id));
    for (const Row& row : explorer_actions().myActions) {
        for (int child = 1; child <= row.hasChildren; ++child) row_named(row.id + std::to_string(child));
    }
}

const Row& draw_row() {
    const std::optional<Row>& last = explorer_actions().myLastAction;
    if (last && last->hasChildren > 0)
        return row_named(last->id + std::to_string(random_int(1, last->hasChildren + 1)));
    return row_named(std::to_string(random_int(1, main_events + 1)));
}

/// Only the first kind of loot that a row offers is tested.
bool is_within_ceiling(const Row& row, int seconds_out, const Carried& carried) {
    // Luck doubles the ceiling in about 2 tests of 100. The ceiling on coins doesn't use it.
    const float luck = random_int(0, 100) < lucky_percent ? 2 : 1;
    // Rounded down: after 30000 seconds the gold ceiling is 2 / 28000 * 30000 = 2.14, so 2. With
    // none carried, a row of 1 gold passes and a row of 2 doesn't.
    const auto ceiling = [&](float units, float seconds) {
        return floor_to_int(units * luck / seconds * static_cast<float>(seconds_out));
    };
    const int power_ups = row.bullets + row.radar + row.spankys;
    if (row.coins > 0) return row.coins + carried.coins < explorer_actions().money_ceiling(seconds_out);
    if (row.gold > 0) return row.gold + carried.gold < ceiling(2, 28000);
    if (power_ups > 0) return power_ups + carried.power_ups < ceiling(1, 28600);
    if (row.dogs > 0) return row.dogs + carried.dogs < ceiling(2, 28000);
    if (row.missil > 0) return row.missil + carried.missiles < ceiling(1, 28200);
    return row.energy <= 0 || row.energy + carried.energy < ceiling(2, 28200);
}

const Row& choose_row(int seconds_out, const Carried& carried) {
    for (int tries = redraws; tries > 0; --tries) {
        const Row& row = draw_row();
        const bool is_recent = std::ranges::count(explorer_actions().myLastFiveMasterDecisions, row.id) > 0;
        if (!is_recent && is_within_ceiling(row, seconds_out, carried)) return row;
    }
    // After 29 refusals a row is taken untested, so the search ends even if every follow-up is
    // recent or over its ceiling.
    return draw_row();
}

}  // namespace

void ExplorerActions::Load_Actions() {
    myActions.clear();
    // The last row's follow-ups belong to the old table, so the next draw has to be a main event.
    myLastAction.reset();
    isloaded = false;
    try {
        for (const std::string& line :
             split_lines(text_asset(load_language().language == "es" ? "explorer_es" : "explorer_en")))
            myActions.push_back(read_row(Fields(line)));
        check_every_draw_has_a_row();
        isloaded = true;
    } catch (const std::exception& error) {
        log_error("the explorer's events: {}", error.what());
    }
}

// Multiplies before dividing, to keep whole-number precision: 1800 seconds give 50 + 50 * 1800 /
// 3600 = 75, and 5 hours give 300 + 100 * 3600 / 14400 = 325.
int ExplorerActions::money_ceiling(int seconds_out) {
    constexpr int hour = 3600;
    if (seconds_out < hour) return 50 + 50 * seconds_out / hour;
    if (seconds_out < 2 * hour) return 100 + 100 * (seconds_out - hour) / hour;
    if (seconds_out < 4 * hour) return 200 + 100 * (seconds_out - 2 * hour) / (2 * hour);
    if (seconds_out < 8 * hour) return 300 + 100 * (seconds_out - 4 * hour) / (4 * hour);
    return 475;
}

bool ExplorerActions::random_action(int segundosexplorando, int boy_coins, int boy_gold, int boy_life,
                                    int boy_powerups, int boy_dogs, int boy_missiles) {
    if (!isloaded) Load_Actions();
    if (!isloaded) return false;
    const Row& row =
        choose_row(segundosexplorando, {boy_coins, boy_gold, boy_life, boy_powerups, boy_dogs, boy_missiles});
    if (std::ssize(myLastFiveMasterDecisions) >= remembered_events) myLastFiveMasterDecisions.pop_front();
    myLastFiveMasterDecisions.push_back(row.id);
    myLastAction = row;
    return true;
}

}  // namespace ashfall
