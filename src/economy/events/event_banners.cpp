/*
 * Counts down to a special round, slides a banner in when the wait is over and starts the round on
 * request. The base class keeps the time of the last round and moves the banner; the derived
 * classes add their interval, preference keys and game mode. Activar schedules Updating only if
 * the round is enabled and has a stored time. slide_in has to run before begin_round can succeed,
 * because it fetches the loader.
 */
#include "economy/events/event_banners.h"

#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/time/local_time.h"
#include "frontend/loading_overlay.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/base/text.h"
#include "platform/math/random.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr int zombie_round_interval = 6 * 60;
constexpr int bonus_round_interval = 6 * 3600;
constexpr int last_tutorial_mission = 4;

/// Judged by the last mission of this run, so the banner waits until one has been played.
bool is_past_tutorial() {
    if (load_mission().last_map_played == 0) return false;
    // Campaign missions 1 to 4 of map 1 do not pass; mission 5 there, another map or another
    // mission type does.
    return load_mission().last_map_played != 1 ||
           load_mission().last_type_mission_played != MissionType::campaign ||
           load_mission().last_number_mission_played > last_tutorial_mission;
}

}  // namespace

void EventBanner::describe(Schema& schema) {
    schema.field("master", &EventBanner::master);
    schema.field("masterRem", &EventBanner::masterRem);
    schema.field("remembertext", &EventBanner::remembertext);
    schema.field("pointA", &EventBanner::pointA);
    schema.field("pointB", &EventBanner::pointB);
}

// Putting the banner back at pointA makes the next slide begin out of view.
void EventBanner::hide_both() {
    master->set_local_position(pointA->local_position());
    master->set_active(false);
    masterRem->set_active(false);
}

int EventBanner::seconds_since_round() const {
    return ConvertTime::now_stamp() - lasttimeget;
}

void EventBanner::remind(std::string_view invitation, std::string_view time_left) {
    masterRem->set_active(true);
    remembertext->set_text(format("{} ( {} {} )", invitation, time_left, load_language().gettext("LEFT")));
}

bool EventBanner::slide_in() {
    // eventoBeZombieUI calls this every second while its round is due; the exchange lets only the
    // first call start the tween.
    if (std::exchange(onPointB, true)) return false;
    masterRem->set_active(false);
    master->set_active(true);
    tween_local_move_to(*master, pointB->local_position(), {.time = 1, .delay = 0.1f, .ease = Ease::in_back});
    myloader = ui_loading_scene::find_or_create();
    return true;
}

bool EventBanner::begin_round(std::string_view time_key) {
    // The member makes the next Updating count down from the new time at once, and the preference
    // carries the wait over to the next launch.
    lasttimeget = ConvertTime::now_stamp();
    preferences().set_int(time_key, lasttimeget);
    if (!myloader) return false;
    tween_local_move_to(*master, pointA->local_position(),
                        {.time = 1, .delay = 0.1f, .ease = Ease::out_back});
    onPointB = false;
    return true;
}

void eventoBeZombieUI::describe(Schema& schema) {
    EventBanner::describe(schema);
    schema.field("anim_zombie", &eventoBeZombieUI::anim_zombie);
    schema.field("anim_human", &eventoBeZombieUI::anim_human);
    schema.message("PlayEvent", &eventoBeZombieUI::PlayEvent);
}

void eventoBeZombieUI::Activar() {
    hide_both();
    // Without a stored time there is nothing to count from, so both parts stay hidden and no timer
    // starts.
    if (!is_past_tutorial() || preferences().get_int(preference_key::zombie_round_enabled) != 1 ||
        !preferences().has(preference_key::last_zombie_round))
        return;
    lasttimeget = preferences().get_int(preference_key::last_zombie_round);
    every(0, 1, "Updating", &eventoBeZombieUI::Updating);
}

void eventoBeZombieUI::Updating() {
    if (const int left = zombie_round_interval - seconds_since_round(); left > 0)
        return remind(load_language().gettext("PLAY AS A ZOMBIE EVERY 4 HOURS"),
                      format("{}' {}{}", left / 60, left % 60, seconds_unit()));
    // The animators are set only on the tick that brings the banner in.
    if (!slide_in()) return;
    anim_zombie->set_bool("isZombie", true);
    anim_human->set_bool("isRunning", true);
    anim_human->set_bool("isZombie", false);
}

void eventoBeZombieUI::PlayEvent() {
    if (!begin_round(preference_key::last_zombie_round)) return;
    cinderwake().MODE_MULTIPLAYER = cinderwake().MODE_MULTIPLAYER_ISZOMBIE = true;
    if (cinderwake().sendGA) ++cinderwake().counter_playbeZombie;
    // random_int leaves out its upper bound, so this draws 1 or 2 once region 2 is unlocked, and
    // gives 1 before that.
    cinderwake().region_multiplayer =
        SaveLoadData::loadInt(save_key::region_unlocked(2)) == 1 ? random_int(1, 3) : 1;
    myloader->LoadScene(cinderwake().region_multiplayer == 2 ? "room2" : "room");
}

void generatorCoins::describe(Schema& schema) {
    EventBanner::describe(schema);
    schema.message("GetCoins", &generatorCoins::GetCoins);
}

void generatorCoins::Activar() {
    hide_both();
    if (preferences().get_int(preference_key::bonus_round_scheme) != 1 ||
        !preferences().has(preference_key::last_bonus_round))
        return;
    lasttimeget = preferences().get_int(preference_key::last_bonus_round);
    // Runs once, not every second, so the reminder keeps its first text until Activar is called
    // again.
    after(0.1f, "Updating", &generatorCoins::Updating);
}

void generatorCoins::Updating() {
    // 9000 seconds left read as 2h 30'.
    if (const int left = bonus_round_interval - seconds_since_round(); left > 0)
        return remind(load_language().gettext("PLAY A BONUS EVENT EVERY 6 HOURS"),
                      format("{}h {}'", left / 3600, left % 3600 / 60));
    slide_in();
}

void generatorCoins::GetCoins() {
    if (!begin_round(preference_key::last_bonus_round)) return;
    cinderwake().MODE_BONUS = true;
    myloader->LoadScene("room");
}

}  // namespace ashfall
