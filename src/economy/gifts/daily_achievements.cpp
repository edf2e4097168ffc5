/*
 * Turns achievement records into text and back, and numbers new ones. Saving writes the five
 * common values first and the kind's own after them; loading reads them back by position, so both
 * sides must keep the same order. The manager holds the running number, which has to be loaded
 * from the save store before a record is created. A component loads it once per process and then
 * checks whether a day has passed, while another switches between the panel and its button.
 */
#include "economy/gifts/daily_achievements.h"

#include <stdexcept>

#include "core/state/game_state.h"
#include "core/state/window_flag.h"
#include "core/text/fields.h"

namespace ashfall {
namespace {

using Kind = DailyAchievementType;

std::string text_of(const DailyAchievement& record) {
    return join_fields(record.UUID, record.ID, record.RewardName, record.Prize, record.PrizeTook ? 1 : 0);
}

// The base serializer writes positions 0 to 4 and this adds 5 and 6. A record with UUID 7, ID 2,
// name "gold", prize 50, taken, 10 to kill and 3 killed becomes 7;2;gold;50;1;10;3.
std::string text_of(const KillZombiesReward& record) {
    return join_fields(DailyAchievementSerializer().Save(record), record.ZombiesToKill, record.ZombiesKilled);
}

std::string text_of(const TimesPlayedReward& record) {
    return join_fields(DailyAchievementSerializer().Save(record), record.NumMissionsToPlay,
                       record.MissionsPlayed);
}

std::string text_of(const ObjectUsedReward& record) {
    return join_fields(DailyAchievementSerializer().Save(record), record.ObjectToUse, record.Uses,
                       record.CurrentUses);
}

// The base record has nothing of its own, but the shared Load needs an overload that accepts it.
void read_own(const Fields& /*fields*/, DailyAchievement& /*record*/) {}

void read_own(const Fields& fields, KillZombiesReward& record) {
    record.AchType = Kind::KILL_ZOMBIES;
    record.ZombiesToKill = fields.integer(5);
    record.ZombiesKilled = fields.integer(6);
}

void read_own(const Fields& fields, TimesPlayedReward& record) {
    record.AchType = Kind::TIMES_PLAYED;
    record.NumMissionsToPlay = fields.integer(5);
    record.MissionsPlayed = fields.integer(6);
}

void read_own(const Fields& fields, ObjectUsedReward& record) {
    record.AchType = Kind::USE_OBJECT;
    record.ObjectToUse = fields.text(5);
    record.Uses = fields.integer(6);
    record.CurrentUses = fields.integer(7);
}

/// Calls `make` with an empty record of the kind's class, and keeps what it returns.
template <class Make>
std::unique_ptr<DailyAchievement> make_of_kind(Kind kind, const char* complaint, Make make) {
    // Each case passes a different type to `make`, so `make` has to be a generic callable that
    // returns the type it is given.
    switch (kind) {
        case Kind::KILL_ZOMBIES: return std::make_unique<KillZombiesReward>(make(KillZombiesReward()));
        case Kind::TIMES_PLAYED: return std::make_unique<TimesPlayedReward>(make(TimesPlayedReward()));
        case Kind::USE_OBJECT: return std::make_unique<ObjectUsedReward>(make(ObjectUsedReward()));
    }
    // Reached only by a value outside the enum, such as a bad number cast to Kind.
    throw std::invalid_argument(complaint);
}

}  // namespace

template <class Record>
std::string AchievementSerializer<Record>::Save(const Record& record) const {
    return text_of(record);
}

template <class Record>
Record AchievementSerializer<Record>::Load(std::string_view text) const {
    // An ordinary run-time test: the rest is still compiled for the base record, but never runs
    // for it.
    if (std::is_same_v<Record, DailyAchievement>) throw std::logic_error("an achievement needs a kind");
    Record record;
    Load(text, record);
    return record;
}

template <class Record>
void AchievementSerializer<Record>::Load(std::string_view text, Record& record) const {
    const Fields fields(text);
    record.UUID = fields.integer(0);
    record.ID = fields.integer(1);
    record.RewardName = fields.text(2);
    record.Prize = fields.integer(3);
    record.PrizeTook = fields.integer(4) == 1;
    // The overload is chosen at compile time from Record. It also sets AchType, which the text
    // does not carry.
    read_own(fields, record);
}

// The template bodies live in this file, so a new record type needs its own line here, or other
// files that use its serializer will not link.
template class AchievementSerializer<DailyAchievement>;
template class AchievementSerializer<KillZombiesReward>;
template class AchievementSerializer<TimesPlayedReward>;
template class AchievementSerializer<ObjectUsedReward>;

void DailyAchievementsManager::LoadDailyAchievements() {
    nextId = SaveLoadData::loadInt(KEY_NEXT_ID);
    initialized = true;
}

void DailyAchievementsManager::UpdateDailyAchievements() {
    // Strictly more than a day must have passed; exactly TIMESPAN is not enough.
    if (now_in_ticks() - SaveLoadData::LoadLong(KEY_GENERATED_ACH_DATE) > TIMESPAN) createAchievements();
}

std::unique_ptr<DailyAchievement> DailyAchievementsManager::createEmptyAchievement(
    DailyAchievementType kind) {
    // Comes before the numbering, so an invalid kind throws without using up a number.
    auto record = make_of_kind(kind, "Invalid daily achievement type", [](auto empty) { return empty; });
    record->AchType = kind;
    record->UUID = nextId;
    // Saves the next free number at once, so it is not reused after a restart: a record numbered 5
    // leaves 6 in the store.
    SaveLoadData::saveInt(KEY_NEXT_ID, ++nextId);
    return record;
}

KillZombiesReward DailyAchievementsManager::createNewZombieReward() {
    // Returns a copy, made before the temporary pointer frees the original.
    return dynamic_cast<KillZombiesReward&>(*createEmptyAchievement(Kind::KILL_ZOMBIES));
}

std::unique_ptr<DailyAchievement> DailyAchievementsManager::deserializeReward(DailyAchievementType kind,
                                                                              std::string_view text) {
    // The empty record serves only to name the type, which selects the matching serializer.
    return make_of_kind(kind, "Invalid daily reward type",
                        [text](auto empty) { return AchievementSerializer<decltype(empty)>().Load(text); });
}

void DailyAchievementsUpdater::on_start() {
    if (!daily_achievements_manager().initialized) daily_achievements_manager().LoadDailyAchievements();
    daily_achievements_manager().UpdateDailyAchievements();
}

void DailyAchievementUI::describe(Schema& schema) {
    schema.field("achPanel", &DailyAchievementUI::achPanel);
    schema.field("achBtn", &DailyAchievementUI::achBtn);
    schema.message("OpenAchievementsPanel", &DailyAchievementUI::OpenAchievementsPanel);
    schema.message("CloseAchievementsPanel", &DailyAchievementUI::CloseAchievementsPanel);
}

void DailyAchievementUI::show_panel(bool shown) {
    // Without a panel the window flag must stay untouched, since nothing opens. The button is
    // optional and shows only while the panel is hidden.
    if (!achPanel) return;
    achPanel->set_active(shown);
    if (achBtn) achBtn->set_active(!shown);
    shown ? window_flag().hold(*this) : window_flag().release(*this);
}

}  // namespace ashfall
