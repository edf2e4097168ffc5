/*
 * Goes through the whole weapon table and checks that each weapon's model fits the hands that hold
 * it. The first test sorts a weapon into a family by its set of clips and checks its reload type
 * and hands against that family. The second compares the lengths of matching reload clips.
 * Consumables are skipped for both, as they are not held.
 */
#include <algorithm>

#include "core/weapons/weapon_table.h"
#include "platform/animation/clip_player.h"
#include "platform/base/text.h"
#include "support/engine_test.h"
#include "weapon/controller/held_weapon.h"

namespace ashfall {
namespace {

using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;

/// The clips by which the controller knows a kind of weapon, and those that it then asks of the hands.
struct Family {
    // Compared with the weapon's entry in tipo_recarga.
    int reload;
    // The complete set, in any order: one clip more or less and the weapon is not of this family.
    std::vector<std::string> weapon;
    // The least that the hands must have; further clips do no harm.
    std::vector<std::string> hands;
};

// Four of the six families share this type, so the type alone does not settle the family; the
// clips do.
constexpr int by_magazine = 0;
const std::vector<Family> families{
    {by_magazine,
     {"idle", "shoot", "recarga_out", "recarga_recamara"},
     {"idle", "shoot_dragunov", "recarga_dragunov_out", "recarga_recamara"}},
    {by_magazine,
     {"idle", "shoot", "recarga_out", "recarga_in"},
     {"idle", "shoot_dragunov", "shoot_short", "recarga_dragunov_out", "recarga_dragunov_in"}},
    {ReloadType::bullet_by_bullet,
     {"idle", "shoot", "recarga_bala_out", "recarga_bala", "recarga_bala_in"},
     {"idle", "shoot_dragunov", "recarga_bala_out", "recarga_bala_one", "recarga_bala_in"}},
    {by_magazine,
     {"idle_pistol", "shoot_pistol", "pistol_reload_out", "pistol_reload_in"},
     {"idle_pistol", "shoot_pistol", "recarga_pistol_out", "recarga_pistol_in"}},
    {ReloadType::missile, {"idle_rpg", "shoot_rpg", "recarga_rpg"}, {"idle_rpg", "shoot_rpg", "recarga_rpg"}},
    {by_magazine, {"idle_arc", "shoot_arc", "recarga_arc"}, {"idle_rpg", "shoot_rpg", "recarga_rpg"}},
};

using Arsenal = EngineTest;

TEST_F(Arsenal, EveryWeaponIsOfOneFamilyAndHasHandsToMatch) {
    weapons_manager().Load_armas();
    for (const int id : weapons_manager().id_arma) {
        SCOPED_TRACE(weapons_manager().arma_name[id]);
        // Asked before consumables are skipped, so they need a menu template as well.
        EXPECT_TRUE(template_exists(format("Prefabs/{}_menu", weapons_manager().arma_prefab_name[id])));
        if (weapons_manager().is_primary[id] == WeaponKind::consumable) continue;

        const Ref<Object> weapon = weapons_manager().InstantiateWeapon(id);
        const std::vector<std::string> clips = weapon->component<ClipPlayer>()->clip_names();
        // Value turns the matcher into a plain yes or no, so a family that does not fit is passed
        // over without failing the test. No two families list the same weapon clips, so one match
        // at most is possible.
        const auto family = std::ranges::find_if(families, [&](const Family& candidate) {
            return testing::Value(clips, UnorderedElementsAreArray(candidate.weapon));
        });
        // The lines below read through the iterator, so the test has to stop here when no family
        // was found.
        ASSERT_NE(family, families.end());
        EXPECT_EQ(weapons_manager().tipo_recarga[id], family->reload);
        EXPECT_THAT(weapon->component<HeldWeapon>()->hands->clip_names(), IsSupersetOf(family->hands));
        EXPECT_TRUE(weapon->find_descendant("spawnweapon"));
    }
}

// A reload plays the weapon's clips at half speed and the hands' at full speed, unless it is automatic.
TEST_F(Arsenal, HandsKeepTimeWithTheirWeaponThroughAReload) {
    // The weapon's clip comes first, then the one that the hands play beside it. The last two
    // pairs share a hand clip because two kinds of weapon use the same hands' reload.
    const std::vector<std::pair<std::string, std::string>> pairs{{"recarga_out", "recarga_dragunov_out"},
                                                                 {"recarga_in", "recarga_dragunov_in"},
                                                                 {"recarga_recamara", "recarga_recamara"},
                                                                 {"recarga_bala", "recarga_bala_one"},
                                                                 {"pistol_reload_out", "recarga_pistol_out"},
                                                                 {"pistol_reload_in", "recarga_pistol_in"},
                                                                 {"recarga_rpg", "recarga_rpg"},
                                                                 {"recarga_arc", "recarga_rpg"}};
    weapons_manager().Load_armas();
    for (const int id : weapons_manager().id_arma) {
        if (weapons_manager().is_primary[id] == WeaponKind::consumable) continue;
        const Ref<Object> weapon = weapons_manager().InstantiateWeapon(id);
        const ClipPlayer& own = *weapon->component<ClipPlayer>();
        const ClipPlayer& hands = *weapon->component<HeldWeapon>()->hands;
        // Half speed applies only to weapons with a clip named "shoot", which leaves out those
        // with "shoot_pistol", "shoot_rpg" or "shoot_arc". A clip of 1 second at speed 0.5 takes 2
        // seconds, and so the hands' clip has to be 2 seconds long.
        const float speed = own.has_clip("shoot") && weapons_manager().automatic[id] == 0 ? 0.5f : 1;
        for (const auto& [clip, hand_clip] : pairs) {
            // A weapon has just the reload clips of its own family, so most pairs do not apply to
            // it.
            if (!own.has_clip(clip)) continue;
            EXPECT_NEAR(own.clip_length(clip) / speed, hands.clip_length(hand_clip), 1e-3f)
                << weapons_manager().arma_name[id] << ": " << clip;
        }
    }
}

}  // namespace
}  // namespace ashfall
