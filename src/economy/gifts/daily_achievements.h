#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save/save_store.h"
#include "core/time/local_time.h"
#include "platform/base/process_state.h"
#include "platform/scene/component.h"

// Daily achievements are records, their text forms and a panel. None is handed out or paid.

namespace ashfall {

enum class DailyAchievementType { KILL_ZOMBIES, TIMES_PLAYED, USE_OBJECT };

/// A task for one day, and its prize.
struct DailyAchievement {
    virtual ~DailyAchievement() = default;

    int UUID = 0;
    int ID = 0;
    DailyAchievementType AchType = DailyAchievementType::KILL_ZOMBIES;  ///< Not part of the text form.
    std::string RewardName;
    int Prize = 0;
    bool PrizeTook = false;
};

struct KillZombiesReward : DailyAchievement {
    int ZombiesToKill = 0;
    int ZombiesKilled = 0;
};

struct TimesPlayedReward : DailyAchievement {
    int NumMissionsToPlay = 0;
    int MissionsPlayed = 0;
};

struct ObjectUsedReward : DailyAchievement {
    std::string ObjectToUse;
    int Uses = 0;
    int CurrentUses = 0;
};

/// A record's values between semicolons: the common ones, then its own.
template <class Record>
class AchievementSerializer : public PlayerPrefsStringDataSerializer<Record> {
public:
    std::string Save(const Record& record) const override;
    /// Throws for the base record, which has no kind.
    Record Load(std::string_view text) const override;
    void Load(std::string_view text, Record& record) const override;
};

using DailyAchievementSerializer = AchievementSerializer<DailyAchievement>;
using KillZombiesRewardSerializer = AchievementSerializer<KillZombiesReward>;
using TimesPlayedRewardSerializer = AchievementSerializer<TimesPlayedReward>;
using ObjectUsedRewardSerializer = AchievementSerializer<ObjectUsedReward>;

/// Numbers the achievements, and notices when the day's are due.
struct DailyAchievementsManager {
    static constexpr std::string_view KEY_GENERATED_ACH_DATE = "daily_ach_date";
    static constexpr std::string_view KEY_NEXT_ID = "daily_ach_id";
    static constexpr std::string_view KEY_ACH1_TYPE = "daily_ach_1_type", KEY_ACH1_DATA = "daily_ach_1_data";
    static constexpr std::string_view KEY_ACH2_TYPE = "daily_ach_2_type", KEY_ACH2_DATA = "daily_ach_2_data";
    static constexpr std::string_view KEY_ACH3_TYPE = "daily_ach_3_type", KEY_ACH3_DATA = "daily_ach_3_data";
    static constexpr std::int64_t TIMESPAN = ticks_in_a_day;

    void LoadDailyAchievements();
    void UpdateDailyAchievements();
    void createAchievements() { currentAchs.clear(); }
    std::unique_ptr<DailyAchievement> createEmptyAchievement(DailyAchievementType kind);
    KillZombiesReward createNewZombieReward();
    std::unique_ptr<DailyAchievement> deserializeReward(DailyAchievementType kind, std::string_view text);

    int nextId = 0;
    std::vector<std::unique_ptr<DailyAchievement>> currentAchs;
    bool initialized = false;
};

/// The process's one `DailyAchievementsManager`, made when it is first asked for.
inline DailyAchievementsManager& daily_achievements_manager() {
    return process_wide<DailyAchievementsManager>();
}

/// Brings the manager up to date when its scene starts.
class DailyAchievementsUpdater : public Component {
    void on_start() override;
};

/// Opens and closes the panel of achievements.
class DailyAchievementUI : public Component {
public:
    static void describe(Schema& schema);

    void OpenAchievementsPanel() { show_panel(true); }
    void CloseAchievementsPanel() { show_panel(false); }

private:
    void show_panel(bool shown);

    Ref<Object> achPanel;
    Ref<Object> achBtn;
};

/// Marks the panel of achievements.
class DailyAchievementsPanelUI : public Component {};

}  // namespace ashfall
