#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ashfall {

/// Signs the player in to the games service. It never counts anyone as signed in, and sends nothing.
class AchievementsManager : public Component {
public:
    static bool IsUserAuthed() { return false; }
    static std::string UserID() { return "user"; }
    static std::string UserUID() { return "id"; }

    /// Waits for the service's answer, for at most `timer` seconds, and yields whether the player is signed
    /// in.
    Routine AuthCoroutine(float timer = 5);
    void Auth();
    void ProcessAuthentication(bool success);

    void SignOut() {}
    void ShowAchievementsUI() {}
    void CheckAchievements() {}
    void check_logros() {}
    static void ResetAchievements();
    static void grant_ach_callback(bool success);
    static void reset_achs_callback(bool success);
    static void grant_reportscore_callback(bool success);

    bool AutoAuth() const { return autoAuth; }
    void set_AutoAuth(bool wanted) { autoAuth = wanted; }

private:
    bool mAuthenticating = false;
    bool autoAuth = false;
};

/// Hears the games service's results, and marks the five achievements that are kept on the device.
class CWGamecenter : public Component {
public:
    static void describe(Schema& schema);

    void authenticationSucceededEvent(const std::string& text);
    void authenticationFailedEvent(const std::string& error);
    static void unlockAchievementSucceededEvent(const std::string& id, bool newly_unlocked);
    static void unlockAchievementFailedEvent(const std::string& id, const std::string& error);
    void check_logros();
    void logOut();

    void Starting() {}
    void ConnectGoogle() {}
    void goLeaderboard() {}
    void goAchievement() {}
    void getPlayerInfo() {}
    void ui_check_google_connection() {}

    std::string leaderboard_id;
    int score = 0;  ///< Zombies killed.
    std::string nameplayer;

private:
    void on_start() override;
};

}  // namespace ashfall
