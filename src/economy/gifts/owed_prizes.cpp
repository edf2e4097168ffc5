/*
 * Keeps one saved total per kind of prize until it is paid, and stores weapon gifts directly.
 */
#include "economy/gifts/owed_prizes.h"

#include "core/save/save_store.h"
#include "core/weapons/weapon_table.h"
#include "platform/base/text.h"

namespace ashfall {
namespace {

// A prize missing from this list could be owed but never paid.
constexpr std::array all_prizes{Prize::money,       Prize::gold, Prize::slow_motion, Prize::hollow_bullets,
                                Prize::radar_cells, Prize::dogs, Prize::missiles};

// The enum's number is part of the key, so reordering Prize would mix up saved debts.
std::string owed_key(Prize prize) {
    return format("owed_prize_{}", static_cast<int>(prize));
}

}  // namespace

void owe_prize(Prize prize, int amount) {
    SaveLoadData::saveInt(owed_key(prize), SaveLoadData::loadInt(owed_key(prize)) + amount);
}

void pay_owed_prizes() {
    for (const Prize prize : all_prizes) {
        const int amount = SaveLoadData::loadInt(owed_key(prize));
        if (amount <= 0) continue;
        // Cleared first, so the same debt cannot be paid twice.
        SaveLoadData::deleteKey(owed_key(prize));
        pay_prize(prize, amount);
    }
}

void give_secondary_weapon(int weapon) {
    SaveLoadData::saveInt(save_key::weapon_unlocked(weapon), 1);
    SaveLoadData::saveInt(save_key::secondary_weapon, weapon);
    weapons_manager().id_arma_secundaria = weapon;
}

}  // namespace ashfall
