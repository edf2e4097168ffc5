/*
 * Starts and ends play and passes commands from `createmutantes` to its zombies, humans and dogs.
 * Most go through `tell`, which calls one method on a whole list. `activarZombies` opens play,
 * while `findejuego` closes it in two stages. Freezing people and dogs has its own flag, apart
 * from the one for scene animations.
 */
#include "core/state/game_state.h"
#include "mission/controller/scene_controller.h"
#include "mission/person/dog.h"
#include "mission/person/person.h"
#include "platform/base/log.h"

namespace ashfall {
namespace {

/// Calls a method on each of a list that still exists.
template <class T, class... Args>
void tell(const std::vector<Ref<T>>& list, void (T::*method)(Args...), Args... args) {
    // Entries whose object is gone are skipped, so the lists needn't be tidied first.
    for (const Ref<T>& member : list) {
        if (member) (*member.*method)(args...);
    }
}

}  // namespace

void createmutantes::activarZombies() {
    tell(zombiesPersonControl, &PersonControl2::activarzombie);
    tell(humanPersonControl, &PersonControl2::activarhumano);
    // Danger signs appear only in this state.
    cinderwake().status_game = GameStatus::playing;
    unfreezeSceneAnimations();
}

void createmutantes::findejuego() {
    // The flag is set at once, but the clean-up waits. Further calls find it set and schedule
    // nothing.
    if (!std::exchange(isfindejuego, true)) after(0.5f, "findejuego2", &createmutantes::findejuego2);
}

void createmutantes::findejuego2() {
    for (const Ref<PersonControl2>& zombie : zombiesPersonControl) {
        zombie->targetspeed = 0;
        zombie->findejuego = true;
    }
    // Both timers go before the signs are switched off, so that no pending pass can work on them
    // afterwards.
    cancel("UpdatingDetector");
    cancel("detectardogscercanos");
    desactivar_warnings();
    // A game that ends in slow motion would otherwise leave the rain slowed.
    UNfreeze_rain();
}

void createmutantes::freezeAllanimations() {
    // A repeated freeze returns here, so people and dogs are told once.
    if (std::exchange(boolfreezeAllAnimations, true)) return;
    tell(zombiesPersonControl, &PersonControl2::freeze_animation);
    tell(humanPersonControl, &PersonControl2::freeze_animation);
    tell(dogs_controls, &dogControl::freeze_animation);
}

void createmutantes::UnfreezeAllanimations() {
    if (!std::exchange(boolfreezeAllAnimations, false)) return;
    tell(zombiesPersonControl, &PersonControl2::unfreeze_animation);
    tell(humanPersonControl, &PersonControl2::unfreeze_animation);
    tell(dogs_controls, &dogControl::unfreeze_animation);
}

void createmutantes::UpdateSpeedAllanimations(bool activate) {
    log_debug("UPDATESPEEDANIMATIONS");
    tell(zombiesPersonControl, &PersonControl2::updateSpeedAnimation, activate);
    tell(humanPersonControl, &PersonControl2::updateSpeedAnimation, activate);
    // Switching slow motion off sets the pace to 1.
    pace_scene_animations(activate ? cinderwake().SpeedSlowMotions : 1);
    tell(dogs_controls, &dogControl::update_speed, activate);
}

void createmutantes::activarSpankyMatZombies() {
    tell(zombiesPersonControl, &PersonControl2::AddSpankyMaterial);
}

void createmutantes::desactivarSpankyMatZombies() {
    tell(zombiesPersonControl, &PersonControl2::RemoveSpankysMaterial);
}

void createmutantes::activarRadarMatPersons() {
    tell(zombiesPersonControl, &PersonControl2::AddRadarMaterial);
    tell(humanPersonControl, &PersonControl2::AddRadarMaterial);
}

void createmutantes::desactivarRadarMatPersons() {
    tell(zombiesPersonControl, &PersonControl2::RemoveRadarMaterial);
    tell(humanPersonControl, &PersonControl2::RemoveRadarMaterial);
}

Ref<PersonControl2> createmutantes::zombieMasPeligrosoParaPerro() const {
    if (humanPersonControl.empty()) return {};
    float best = 100'000;
    std::optional<std::size_t> pick;
    // The first living zombie is the fallback, returned when no living human remains to score
    // against. With no living zombie the result is empty.
    for (std::size_t j = 0; j < zombiesPersonControl.size() && !pick; ++j) {
        if (!zombiesPersonControl[j]->isdead) pick = j;
    }
    if (!pick) return {};

    for (const Ref<PersonControl2>& human : humanPersonControl) {
        for (std::size_t j = 0; j < zombiesPersonControl.size(); ++j) {
            const PersonControl2& zombie = *zombiesPersonControl[j];
            if (human->isdead || zombie.isdead) continue;
            // A low score means more danger. A zombie 4 units away at speed 2 scores 8 and beats
            // one 3 units away at speed 0.5, which scores 18. The floor of 0.05 prevents division
            // by zero for one standing still.
            const float score = distance_squared(zombie.object().position(), human->object().position()) /
                                std::max(zombie.actualspeed, 0.05f);
            // On equal scores the earlier pair stays.
            if (score >= best) continue;
            best = score;
            pick = j;
        }
    }
    log_debug("el zombie mas cercano es:{}  con {}", *pick, best);
    return zombiesPersonControl[*pick];
}

}  // namespace ashfall
