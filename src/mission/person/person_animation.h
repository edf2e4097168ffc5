/*
 * Holds the names by which the game addresses a person's animator, parameters in one namespace and
 * states in the other. Each namespace ends in a list of all its names, which
 * PersonControl2::verify goes through, so a new constant must be added to its list as well or that
 * check passes over it. The strings have to match the animator's data exactly, while the constants
 * can be renamed freely in code.
 */
#pragma once

#include <array>
#include <string_view>

/// What the game and a person's state machine have agreed on.
namespace ashfall::person_animation {

namespace parameter {
inline constexpr std::string_view speed = "speed";
// PersonControl2 moves it in small steps towards a random target, so the stance shifts without a
// jump.
inline constexpr std::string_view idle = "idle";  ///< 0 to 1, between the ways of standing.
inline constexpr std::string_view attacking = "ataca";
inline constexpr std::string_view is_zombie = "iszombie";
inline constexpr std::string_view zombie_action = "typezombieaction";  ///< 0 or 1.
inline constexpr std::string_view human_action = "typehumanaction";    ///< 0 to 3.
// Triggers.
inline constexpr std::string_view scream = "scream";
// A trigger, unlike state::bitten, which is the name of a state the animator reports. The two
// strings differ, so the namespace must be right.
inline constexpr std::string_view bitten = "mordido";
inline constexpr std::string_view hit = "zombiehit";
inline constexpr std::string_view lie_down = "downzombie";
inline constexpr std::string_view get_up = "upandzombie";
inline constexpr std::string_view crouch_to_feed = "bitgrounddown";
inline constexpr std::string_view rise_from_feeding = "bitgroundup";

// The array takes its size from the entries, so adding a name needs no count changed.
inline constexpr std::array all{speed,  idle, attacking, is_zombie, zombie_action,  human_action,     scream,
                                bitten, hit,  lie_down,  get_up,    crouch_to_feed, rise_from_feeding};
}  // namespace parameter

namespace state {
inline constexpr std::string_view idle = "human_idle";
inline constexpr std::string_view look = "human_look";
// Entering it starts a human's repeated random looks.
inline constexpr std::string_view alert = "human_idle_alerta";
inline constexpr std::string_view looking_round = "human_mirando";
inline constexpr std::string_view frightened = "human_asustado";
inline constexpr std::string_view crouched = "human_agachado";
// Like bitten, it leads to the human's conversion, but after a shorter delay and without marking
// it dead.
inline constexpr std::string_view agony = "agony";
inline constexpr std::string_view bitten = "human_mordido";
inline constexpr std::string_view shambling = "zombie_locomotion";
inline constexpr std::string_view attack = "zombie_attack";
inline constexpr std::string_view neck_bite = "zombie_neck_bite";
// A turning person becomes a full zombie two seconds after this state is first seen.
inline constexpr std::string_view first_scream = "zombie_initial_scream";
inline constexpr std::string_view on_the_ground = "zombie_ground";

inline constexpr std::array all{idle,   look,      alert,  looking_round, frightened,   crouched,     agony,
                                bitten, shambling, attack, neck_bite,     first_scream, on_the_ground};
}  // namespace state

}  // namespace ashfall::person_animation
