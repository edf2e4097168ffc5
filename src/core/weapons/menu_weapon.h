#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ashfall {

/// On each weapon's menu model: how the menu's avatar holds it.
class WeaponPrefabData : public Component {
public:
    static constexpr std::string_view DEFAULT_ANIM = "idle_rifle_1";

    static void describe(Schema& schema);

    /// Puts the model in the pose that fits the avatar's hand.
    void SynchWithAvatar();

    bool Pooled() const { return pooled; }
    /// A pooled model outlives its scene, and setting false does not undo that.
    void set_Pooled(bool value);

    std::string AnimName;  ///< The avatar's animation state; empty for DEFAULT_ANIM.
    Ref<Object> refPoint;  ///< Its local pose is the one in the hand.
    Ref<Object> weaponRoot;

private:
    void on_destroy() override;

    bool pooled = false;
};

/// The part of the main menu's controller that shows the two equipped weapons.
class MenuWeaponDisplay : public Component {
public:
    Ref<Object> arma_primaria;
    Ref<Object> arma_secundaria;
    Ref<Object> arma_pos_ref;  ///< Where the weapon on show belongs.
};

/// Lets an animation event of the menu's avatar move the weapon on show to its place.
class SwitchWeaponHelper : public Component {
public:
    static void describe(Schema& schema);

    void SwitchWeapon();

    Ref<MenuWeaponDisplay> MainMenuLogic;
};

}  // namespace ashfall
