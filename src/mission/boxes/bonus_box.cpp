/*
 * Turns the first hit on a falling box into a prize. activarCaja pushes the box, picks a tier by
 * the days logged, draws a prize within the round's limits, adds it to the MODEBONUS totals and
 * shows it on a sign for a while. The limits are kept in MODEBONUS, so all boxes of a round share
 * them.
 */
#include "mission/boxes/bonus_box.h"

#include "core/state/game_state.h"
#include "mission/boxes/secret_box.h"
#include "mission/modes/bonus_round.h"
#include "platform/math/random.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

/// The prizes grow with the days that the player has come back in a row.
struct Tier {
    // One entry is drawn at random, so repeats act as weights: in the first row 10 fills seven of
    // the 19 places.
    std::array<int, 19> money;
    int most_power_ups;
};

// The first is for a count of days below 0.
constexpr std::array<Tier, 6> tiers{{
    {{10, 10, 10, 10, 10, 10, 10, 25, 25, 25, 25, 50, 50, 50, 75, 75, 100, 125, 200}, 1},
    {{10, 10, 10, 25, 25, 25, 25, 25, 50, 50, 50, 50, 75, 75, 75, 100, 100, 125, 200}, 1},
    {{15, 15, 25, 25, 25, 25, 50, 50, 50, 50, 50, 75, 75, 75, 100, 100, 100, 125, 300}, 1},
    {{25, 25, 25, 25, 25, 50, 50, 50, 50, 50, 75, 75, 75, 100, 100, 100, 125, 150, 300}, 2},
    {{30, 30, 30, 50, 50, 50, 50, 50, 50, 50, 75, 75, 75, 100, 100, 125, 150, 175, 350}, 2},
    {{35, 35, 35, 50, 50, 50, 50, 50, 50, 75, 75, 75, 100, 125, 125, 150, 175, 175, 350}, 3},
}};
constexpr int most_gold = 6;

const Vec3 sniper_position{0, 9.55f, -26.01f};

Prize draw_prize() {
    using enum Prize;
    constexpr int money_lots = 37;
    constexpr std::array other_lots{gold,        gold, gold, slow_motion, hollow_bullets,
                                    radar_cells, dogs, dogs, dogs};
    // Negative lots are money, the others index the array, which needs random_int to leave out its
    // upper bound. That makes 46 lots: 37 money, 3 gold, 3 dogs and one for each other prize.
    const int lot = random_int(-money_lots, other_lots.size());
    return lot < 0 ? money : other_lots[lot];
}

}  // namespace

void bonusbox::describe(Schema& schema) {
    schema.field("cajaobj", &bonusbox::cajaobj);
    schema.field("resultobj", &bonusbox::resultobj);
    schema.field("value_text", &bonusbox::value_text);
    schema.field("icon_sprite", &bonusbox::icon_sprite);
}

void bonusbox::activarCaja(Vec3 fuerza, Vec3 punto) {
    if (std::exchange(isActived, true)) return;
    push_box(object(), fuerza, punto);

    MODEBONUS& mymodebonus = *find_component<MODEBONUS>();
    // Days of -3 give row 0, 0 gives row 1, and 4 or more give the last row, 5.
    const Tier& tier = tiers[std::clamp(cinderwake().dayslogged, -1, 4) + 1];
    // Reaching either limit, the tier's power-ups or six gold, leaves only money for the rest of
    // the round.
    const bool has_rare_left =
        mymodebonus.counter_specialitems < tier.most_power_ups && mymodebonus.total(Prize::gold) < most_gold;
    const Prize prize = has_rare_left ? draw_prize() : Prize::money;
    const int amount = prize == Prize::money ? random_element(tier.money) : 1;
    // Relies on the order of Prize, in which the power-ups come after gold.
    if (prize > Prize::gold) ++mymodebonus.counter_specialitems;
    mymodebonus.addpremio(prize, amount);

    icon_sprite->set_image(prize_icon(prize));
    value_text->set_number(amount);
    // Detached so that the sign can outlast the box, which is hidden a second earlier.
    resultobj->set_parent({});
    resultobj->set_active(true);
    resultobj->look_at(sniper_position);
    after(2, "hideCaja", [this] { cajaobj->set_active(false); });
    after(3, "hideCartel", [this] { resultobj->set_active(false); });
}

}  // namespace ashfall
