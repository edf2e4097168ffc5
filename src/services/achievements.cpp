/*
 * Handles the results of signing in to the games service and keeps achievement marks on the
 * device. AuthCoroutine starts a sign-in through Auth, then waits until ProcessAuthentication
 * lowers mAuthenticating or the time runs out. CWGamecenter registers its handlers as named
 * messages: the sign-in events store their outcome in the preferences, and check_logros turns
 * saved progress into marks there.
 */
#include "services/achievements.h"

#include <array>

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/sdk/games_service.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

namespace ashfall {
namespace {

constexpr int kills_for_achievement = 500;

void log_outcome(std::string_view request, bool success) {
    log_debug("{}: {}", request, success ? "success" : "failure");
}

void record_connection(bool connected) {
    cinderwake().googleplay_try_connection = true;
    // The stored flag is inverted: 0 means connected and 1 means not. The spelling of the key is
    // part of what is stored, so changing it would lose the saved value.
    preferences().set_int("goopleplay_NOconnect", connected ? 0 : 1);
}

}  // namespace

Routine AchievementsManager::AuthCoroutine(float timer) {
    log_debug("signing in to the games service");
    Auth();
    // Yields 0 for each frame of waiting, and the sign-in result as its last value. Running out of
    // time does not cancel the request: a late answer still reaches ProcessAuthentication and
    // updates the preference.
    while (mAuthenticating && timer > 0) {
        timer -= delta_time();
        co_yield 0;
    }
    mAuthenticating = false;
    log_debug("signed in: {}", IsUserAuthed());
    co_yield static_cast<int>(IsUserAuthed());
}

void AchievementsManager::Auth() {
    mAuthenticating = true;
    // The answer may come after this component is gone, so the callback holds a reference and
    // checks it first.
    games_service().sign_in([self = Ref<AchievementsManager>(this)](bool success) {
        if (self) self->ProcessAuthentication(success);
    });
}

void AchievementsManager::ProcessAuthentication(bool success) {
    mAuthenticating = false;
    log_debug("{}", success ? "Authenticated, checking achievements" : "Failed to authenticate");
    preferences().set_int("GooglePlay_ManuaLogin", success ? 0 : 1);
}

void AchievementsManager::ResetAchievements() {
    log_debug("resetting achievements");
}

void AchievementsManager::grant_ach_callback(bool success) {
    log_outcome("granting an achievement", success);
}

void AchievementsManager::reset_achs_callback(bool success) {
    log_outcome("resetting achievements", success);
}

void AchievementsManager::grant_reportscore_callback(bool success) {
    log_outcome("reporting a score", success);
}

void CWGamecenter::describe(Schema& schema) {
    schema.message("authenticationSucceededEvent", &CWGamecenter::authenticationSucceededEvent);
    schema.message("authenticationFailedEvent", &CWGamecenter::authenticationFailedEvent);
    schema.message("check_logros", &CWGamecenter::check_logros);
    schema.message("logOut", &CWGamecenter::logOut);
}

void CWGamecenter::on_start() {
    leaderboard_id = setting("leaderboard_id");
    // The kill count is copied here, and check_logros judges by this copy rather than by the save.
    score = SaveLoadData::loadInt(save_key::zombies_killed);
    after(0.1f, "Starting", &CWGamecenter::Starting);
}

void CWGamecenter::authenticationSucceededEvent(const std::string& text) {
    log_debug("signed in: {}", text);
    record_connection(true);
}

void CWGamecenter::authenticationFailedEvent(const std::string& error) {
    log_debug("not signed in: {}", error);
    record_connection(false);
}

void CWGamecenter::unlockAchievementSucceededEvent(const std::string& id, bool newly_unlocked) {
    log_debug("achievement {} is unlocked; newly: {}", id, newly_unlocked);
}

void CWGamecenter::unlockAchievementFailedEvent(const std::string& id, const std::string& error) {
    log_debug("achievement {} is not unlocked: {}", id, error);
}

void CWGamecenter::check_logros() {
    const auto is_open = [](int region) {
        return SaveLoadData::loadInt(save_key::region_unlocked(region)) == 1;
    };
    // The order fixes the keys: region 2 is logro_1, extreme mode is logro_4 and the kills are
    // logro_5. Exactly 500 kills are enough.
    const std::array earned{is_open(2), is_open(3), is_open(4),
                            SaveLoadData::loadInt(save_key::extreme_mode) != 0,
                            score >= kills_for_achievement};
    for (std::size_t i = 0; i < earned.size(); ++i) {
        // Marks are only ever set here, so one already earned stays even if the save no longer
        // supports it.
        if (earned[i]) preferences().set_int(format("logro_{}", i + 1), 1);
    }
}

void CWGamecenter::logOut() {
    load_scene("main");
}

}  // namespace ashfall
