#pragma once

#include <array>
#include <string_view>

#include "core/state/constants.h"

namespace ashfall {

/// What a new player starts with.
struct INITIAL_CONTENT {
    static constexpr int N_ARM = 1;  ///< With N_ARMAS, chooses the weapon table.
    static constexpr int N_ARMAS = 1;
    static constexpr int N_REV = 1;  ///< Lets the main menu ask for a rating.
    static constexpr int N_FLURRY = 1;
    static constexpr int REWARD_SYSTEM = 1;
    static constexpr int REWARD_SYSTEM_USED = 0;
    static constexpr std::array<std::string_view, 2> REWARD_SYSTEMS{"nuevoRewards", "newnewRewards"};
    static constexpr int GIFT_M16 = 1;
    static constexpr int MONEY = 150;
    static constexpr int GOLD = 10;
    static constexpr float RANK = 1.001f;
    static constexpr int SELECTED_WEAPON_ID = WeaponId::starter_primary;
    static constexpr int PRIMARY_WEAPON_ID = WeaponId::starter_primary;
    static constexpr int SECONDARY_WEAPON_ID = WeaponId::starter_secondary;
    static constexpr int WEAPON_0_UNLOCKED = 1;
    static constexpr int WEAPON_1_UNLOCKED = 1;
    static constexpr int TUTORIAL_STATUS = 0;
    static constexpr int IMPROVE_TUTORIAL = 1;
    static constexpr int STATUS_WEAPON_0_ZOOM = 2;
    static constexpr int LAST_SCROLL_ZOOM = 0;
    static constexpr int ACTUAL_HEARTS = 10;
    static constexpr int LASTDAY_REWARD = 0;
    static constexpr bool EXPLORER_AVAILABLE = false;
};

/// Whether the preferences hold no game yet.
bool is_first_install();
void write_first_install_defaults();

/// Once for each old installation: marks the notes that its finished regions could not count towards.
void patch_old_install();

}  // namespace ashfall
