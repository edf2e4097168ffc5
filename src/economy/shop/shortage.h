#pragma once

#include "core/save/save_store.h"
#include "economy/free_currency_screen.h"

namespace ashfall {

/// What the player has of a `Currency`.
inline int balance_in(int currency) {
    return SaveLoadData::loadInt(currency == Currency::money ? save_key::money : save_key::gold);
}

/// Opens the free-currency screen on a `Currency`.
inline void show_shortage_of(int currency) {
    const Ref<CWStoreKit_Base> screen = CWStoreKit_Base::find_or_create();
    if (!screen) return;
    screen->TryToPreLoad(currency == Currency::money ? CWStoreKit_Base::money_shortage
                                                     : CWStoreKit_Base::gold_shortage);
}

}  // namespace ashfall
