/*
 * Pays a prize and finds its icon. Money and gold go through the scene's counter when there is
 * one; without it, and for the other prizes, the amount is added to the save directly and the
 * consumable displays are refreshed.
 */
#include "economy/prize.h"

#include <array>

#include "core/save/save_store.h"
#include "economy/consumable_counter.h"
#include "economy/currency_counters.h"
#include "platform/scene/scene.h"

namespace ashfall {
namespace {

struct PrizeFacts {
    std::string_view key;
    std::string_view icon;
};

const PrizeFacts& facts_of(Prize prize) {
    // The entries must stay in the order of the Prize values, because facts_of finds them by
    // position.
    static constexpr std::array<PrizeFacts, 7> facts{{{save_key::money, "icon/money"},
                                                      {save_key::gold, "icon/gold"},
                                                      {save_key::slow_motion, "icon/adrenaline"},
                                                      {save_key::hollow_bullets, "icon/hollow_bullet"},
                                                      {save_key::radar_cells, "icon/radar"},
                                                      {save_key::dogs, "icon/dog"},
                                                      {save_key::missiles, "icon/missile"}}};
    // Prize starts at 1 and the array at 0: dogs is 6, so it reads entry 5. A value outside the
    // enum makes at() throw.
    return facts.at(static_cast<int>(prize) - static_cast<int>(Prize::money));
}

template <class Counter>
bool pay_through(int amount) {
    // The result tells the caller whether a counter took the amount.
    const Ref<Counter> counter = find_component<Counter>();
    if (counter) counter->sumacoins(amount);
    return static_cast<bool>(counter);
}

}  // namespace

void pay_prize(Prize prize, int amount) {
    // Returning here keeps an amount that the counter took from being added again below.
    if (prize == Prize::money && pay_through<moneycontrol>(amount)) return;
    if (prize == Prize::gold && pay_through<goldcontrol>(amount)) return;
    const std::string_view key = facts_of(prize).key;
    SaveLoadData::saveInt(key, SaveLoadData::loadInt(key) + amount);
    ui_consumibles::update_all();
}

std::string_view prize_icon(Prize prize) {
    return facts_of(prize).icon;
}

}  // namespace ashfall
