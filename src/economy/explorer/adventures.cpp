/*
 * Makes up what happens to the explorer on his trip and writes it to his diary. EventoGenerado
 * asks explorer_actions for an event, adds its loot and damage to the members and the preferences
 * and returns the line. During play addevent() does this every 4 to 8 seconds and schedules itself
 * again; for time spent away, add_multiple_events replays one event per 10 seconds. Both move the
 * last-seen time forward afterwards.
 */
#include <algorithm>

#include "core/text/language.h"
#include "core/time/local_time.h"
#include "economy/explorer/explorer.h"
#include "economy/explorer/explorer_events.h"
#include "economy/explorer/explorer_log.h"
#include "platform/base/text.h"
#include "platform/math/random.h"

namespace ashfall {
namespace {

constexpr float shortest_pause = 4;
constexpr float longest_pause = 8;
constexpr int seconds_an_event_away = 10;
constexpr int most_events_away = 3200;
/// An event that leaves him this weak reaches the diary, however long ago it was.
constexpr int critical_life = 3;

/// From 1 to just below the bound; 0 without one.
int draw_below(int bound) {
    return bound > 0 ? random_int(1, bound) : 0;
}

}  // namespace

void ExploradorScript::write(const std::string& line) {
    ExploradorLogger::explorator_add_line(line, ExplorerID);
    update_description_text();
    update_values_text();
}

void ExploradorScript::schedule_event(float delay) {
    // The timer goes by the name addevent, which stop_timers and die use to cancel it. The lambda
    // picks the overload without arguments.
    after(delay, "addevent", [this] { addevent(); });
}

void ExploradorScript::schedule_next_event() {
    schedule_event(random_float(shortest_pause, longest_pause));
}

void ExploradorScript::addevent() {
    // Returning here ends the chain, as the next event is not scheduled. An empty result below
    // only skips the line.
    if (!has_adventures()) return;
    if (const auto line = EventoGenerado(ConvertTime::now_stamp() - datetime_empezo_explorar)) write(*line);
    // Saved together with the loot, or a killed game would play the same minutes again.
    note_last_seen();
    schedule_next_event();
}

// A negative momento_determinado leaves out the time. Nothing is written once he is home or dead,
// so follow_way_home adds its line before it sets is_recogerpremio.
void ExploradorScript::addevent(const std::string& eventotxt, int momento_determinado) {
    if (is_recogerpremio || is_dead) return;
    write(momento_determinado < 0 ? eventotxt
                                  : format("{} {}", secondsToFormatEvents(momento_determinado), eventotxt));
}

void ExploradorScript::addevent(const std::string& eventotxt, int momento_determinado, int GradientColor) {
    addevent(format("^{}{} {}^2", GradientColor, secondsToFormatEvents(momento_determinado), eventotxt), -1);
}

void ExploradorScript::add_multiple_events() {
    // One hour away gives 3600 / 10 = 360 events. The limit of 3200 is reached after 32000
    // seconds, nearly nine hours. A clock that was set back gives 0 or less, and the loop does not
    // run.
    const int count = std::min((ConvertTime::now_stamp() - datetime_ultimo_login) / seconds_an_event_away,
                               most_events_away);
    std::vector<std::string> lines;
    for (int i = 0; i < count && energia_explorador > 0; ++i) {
        const auto line =
            EventoGenerado(datetime_ultimo_login - datetime_empezo_explorar + seconds_an_event_away * i);
        if (!line) break;
        // Loot and damage count even if the line is dropped. Life is judged after the event, and
        // otherwise only the last maxLines - 1 events are listed.
        if (count - i < ExploradorLogger::maxLines || energia_explorador <= critical_life)
            lines.push_back(*line);
    }
    // Has to follow the loop, which reckons each moment from datetime_ultimo_login.
    note_last_seen();
    ExploradorLogger::add_lines(lines, ExplorerID);
}

std::optional<std::string> ExploradorScript::EventoGenerado(int segundo_explorado) {
    if (!explorer_actions().random_action(segundo_explorado, boy_coins, boy_gold, boy_energy,
                                          boy_spankys + boy_hollow + boy_radar, boy_dogs, boy_missiles))
        return std::nullopt;
    using Self = ExploradorScript;
    const ExplorerActions::ActionData& event = explorer_actions().myLastAction.value();
    std::string line =
        format("{} {}", secondsToFormatEvents(segundo_explorado), load_language().gettext(event.title));
    line += find(&Self::boy_coins, draw_below(event.coins),
                 load_language().gettext("Que suerte! he encontrado Dinero") + ":");
    // Life may fall below 0 here; update_main takes 0 or less as death.
    if (const int damage = draw_below(event.damageMax)) {
        store("boy_life", energia_explorador -= damage);
        line += format(".^5{} {} {}^2", load_language().gettext("Sufro"), damage,
                       load_language().gettext("damage"));
    }
    line += find(&Self::boy_gold, draw_below(event.gold), load_language().gettext("He encontrado Oro") + " ");
    line += find(&Self::boy_spankys, event.spankys, load_language().gettext("He encontrado Spankys") + " ");
    line +=
        find(&Self::boy_hollow, event.bullets, load_language().gettext("He encontrado Hollow Bullets") + " ");
    line +=
        find(&Self::boy_radar, event.radar, load_language().gettext("He encontrado Celdas de radar") + " ");
    line += find(&Self::boy_dogs, draw_below(event.dogs),
                 load_language().gettext("He encontrado Perros de ayuda") + " ");
    line += find(&Self::boy_missiles, draw_below(event.missil),
                 load_language().gettext("He encontrado Misiles de Bazooka") + " ");
    line += find(&Self::boy_energy, std::min(event.energy, 1),
                 load_language().gettext("He encontrado Energia") + " ");
    return line;
}

std::string ExploradorScript::find(int ExploradorScript::*kind, int amount, const std::string& words) {
    if (amount <= 0) return "";
    // The table supplies the preference key, so kind has to be listed in loot. The total is stored
    // but the line names this find: 2 gold plus 3 stores 5 and shows 3.
    store(std::ranges::find(loot, kind, &Loot::amount)->key, this->*kind += amount);
    return format(".^5{}{}^2", words, amount);
}

}  // namespace ashfall
