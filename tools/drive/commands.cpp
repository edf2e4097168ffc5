/*
 * Carries out script lines by looking up the first word in a table, whose rows pair a name with
 * its help text, the moment from which it may run and a function. That function takes the
 * remaining words from the front, so each reader here depends on what the earlier ones have
 * consumed. Failures are thrown, and a normal return means success. What must outlast a line, such
 * as held fingers, the clock and the chosen ending, lives in the session.
 */
#include "drive/commands.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "drive/career.h"
#include "drive/checks.h"
#include "drive/conditions.h"
#include "drive/eyes.h"
#include "drive/marksman.h"
#include "drive/monkey.h"
#include "drive/printing.h"
#include "drive/shortcuts.h"
#include "platform/base/text.h"
#include "platform/data/document.h"
#include "platform/host/offscreen_context.h"
#include "platform/render/render_system.h"
#include "platform/sdk/ad_service.h"
#include "platform/storage/preferences.h"

namespace ashfall {
namespace {

constexpr float default_time_limit = 60;
constexpr double default_autoplay_seconds = 300;

template <class T>
T take_choice(Words& words, const std::map<std::string, T>& choices) {
    const std::string word = words.take_text();
    const auto found = choices.find(word);
    if (found == choices.end())
        throw std::runtime_error(format("\"{}\" is not one of its choices; see --help", word));
    return found->second;
}

Vec2 take_pair(Words& words) {
    const float x = words.take_number();
    return {x, words.take_number()};
}

// Twice the centre is the screen's full size, so shares become pixels: on an 800 by 600 screen, at
// 0.5 0.25 gives 400, 150. Without at, quotes decide whether the word is looked for as a text on
// the screen or as an object's path.
Vec2 take_spot(Words& words) {
    if (words.skip("at")) return take_pair(words) * screen_center() * 2.0f;
    const Word target = words.take();
    return target.is_quoted ? spot_of_text(target.text) : spot_of(target.text);
}

Vec2 take_start(Words& words) {
    return words.skip("from") ? take_spot(words) : screen_center();
}

// Quotes choose the stored type: set KEY "5" keeps a text and set KEY 5 a whole number. A
// condition treats the two alike, since it compares their written forms.
void set(Session&, Words& words) {
    const std::string key = words.take_text();
    const Word value = words.take();
    if (value.is_quoted) return preferences().set_text(key, value.text);
    const std::optional<int> number = parse_int(value.text);
    if (!number) throw std::runtime_error("a value is a whole number, or a text in quotes");
    preferences().set_int(key, *number);
}

// The condition is read before the limit because its words come first. The actual state is
// described only after the wait has failed, so the message tells how things stood at the end.
void until(Session& session, Words& words) {
    const Condition condition = Condition::read(words, session);
    const float limit = words.skip("within") ? words.take_number() : default_time_limit;
    if (session.play_until(condition.holds, limit)) return;
    throw std::runtime_error(format("not within {} s; {}", limit, condition.describe_actual()));
}

void expect(Session& session, Words& words) {
    const Condition condition = Condition::read(words, session);
    if (!condition.holds()) throw std::runtime_error(condition.describe_actual());
}

void press(Session& session, Words& words) {
    // The target is only peeked at, as take_spot has still to consume it. A finger put down with
    // at X Y is therefore kept under the word at, and release at lifts it.
    const std::string target = words.peek().text;
    session.held.emplace(target, Fingertip(take_spot(words)));
}

// Without a target the range spans every held finger. An empty range throws, also when nothing was
// held at all.
void release(Session& session, Words& words) {
    const auto held = words.is_empty() ? std::pair(session.held.begin(), session.held.end())
                                       : session.held.equal_range(words.take_text());
    if (held.first == held.second) throw std::runtime_error("no finger is down there");
    std::for_each(held.first, held.second, [](auto& entry) { entry.second.lift(); });
    session.held.erase(held.first, held.second);
}

// With screens, both numbers are multiplied by the height: 0.5 0 on a screen 600 high is a drag of
// 300 pixels to the right, whatever the width.
void drag_by(Session&, Words& words) {
    Vec2 pixels = take_pair(words);
    // In heights of the screen, the map moves as far at every size.
    if (words.skip("screens")) pixels *= screen_center().y * 2;
    drag(take_start(words), pixels);
}

void swipe_towards(Session&, Words& words) {
    const Vec2 direction =
        take_choice<Vec2>(words, {{"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}});
    swipe(take_start(words), direction);
}

void key(Session&, Words& words) {
    // The word is wrapped into a one-line document so that the document reader's conversion to Key
    // can be used: for space, the line is key space and its argument 0 is space.
    const Node line = parse_document("key " + words.take_text(), "the script").children.at(0);
    hit_key(line.argument(0).as<Key>());
}

void ads(Session&, Words& words) {
    using enum AdService::Behaviour;
    ad_service().behaviour = take_choice<AdService::Behaviour>(
        words, {{"complete", complete}, {"close", close}, {"fail", fail}, {"none", none}});
}

void go_to_background(Session&, Words&) {
    engine().set_background(true);
    engine().step(1.0 / frame_rate());
}

void come_to_foreground(Session&, Words&) {
    engine().set_background(false);
    play_frame();
}

void set_clock(Session& session, Words& words) {
    if (!words.peek().is_quoted) {
        session.host.clock += words.take_number();
        return;
    }
    const std::string text = words.take_text();
    // Zeroed first, since strptime fills in only what its format names; the seconds stay 0.
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M", &time);
    // strptime returns null on a mismatch and otherwise points past what it read, so text left
    // after the minutes is refused too.
    if (!end || *end != '\0') throw std::runtime_error("a time is written \"2026-01-04 10:00\"");
    // timegm takes the time as UTC, which makes the result independent of the machine's time zone:
    // "1970-01-02 00:00" gives 86400.
    session.host.clock = static_cast<double>(timegm(&time));
}

void print(Session&, Words& words) {
    if (words.skip("prefs")) return print_preferences();
    if (words.skip("texts")) return print_texts();
    if (words.skip("buttons")) return print_buttons();
    print_object(words.take_text());
}

// Each word adds an entry that read_check then fills in through the reference. Unlike the checks
// after each line, whose findings are kept for a report, problems here fail the command at once,
// all in one message.
void check(Session& session, Words& words) {
    std::vector<Check> checks;
    while (!words.is_empty()) read_check(words.take_text(), checks.emplace_back());
    if (const std::vector<std::string> problems = session.checks.problems(checks); !problems.empty())
        throw std::runtime_error(join(problems, "\n  "));
}

void shot(Session& session, Words& words) {
    OffscreenContext::shared(session.host.screen.width, session.host.screen.height);
    render_system().capture().save_png(words.take_text());
}

void mission(Session&, Words& words) {
    const Vec2 region_and_type = take_pair(words);
    // Taken before the call below, because C++ leaves the order in which arguments are evaluated
    // open and equipped must be looked for last.
    const int number = round_to_int(words.take_number());
    open_mission(round_to_int(region_and_type.x), round_to_int(region_and_type.y), number,
                 words.skip("equipped"));
}

void mode(Session&, Words& words) {
    const std::string name = words.take_text();
    open_mode(name, words.is_empty() ? 1 : round_to_int(words.take_number()));
}

void aim(Session&, Words& words) {
    Object& target = shown_object(words.take_text());
    aim_at(target, words.is_empty() ? "" : words.take_text());
}

enum class When { any_time, once_started };

// A row's function has to consume all of its arguments, as leftover words fail the command. The
// arguments column is only shown in the help and checks nothing.
struct Command {
    std::string_view name;
    std::string_view arguments;
    When when;
    void (*run)(Session&, Words&);
};

using enum When;

const std::vector<Command> commands{
    {"set", "KEY \"text\" | KEY NUMBER", any_time, set},
    {"clock", "\"2026-01-04 10:00\" | +SECONDS", any_time, set_clock},
    {"install", "", any_time, [](Session&, Words&) { install_game(); }},
    {"start", "", any_time, [](Session& session, Words&) { session.launch(); }},
    {"restart", "", once_started,
     [](Session& session, Words&) { session.ending = Session::Ending::restart; }},
    {"kill", "", once_started, [](Session& session, Words&) { session.ending = Session::Ending::kill; }},
    {"wait", "SECONDS", once_started,
     [](Session& session, Words& words) { session.wait(words.take_number()); }},
    {"until", "CONDITION [within SECONDS]", once_started, until},
    {"expect", "CONDITION", any_time, expect},
    {"tap", "TARGET", once_started, [](Session&, Words& words) { tap_at(take_spot(words)); }},
    {"press", "TARGET", once_started, press},
    {"release", "[TARGET]", once_started, release},
    {"drag", "DX DY [screens] [from TARGET]", once_started, drag_by},
    {"swipe", "left|right|up|down [from TARGET]", once_started, swipe_towards},
    {"pinch", "PIXELS", once_started, [](Session&, Words& words) { pinch(words.take_number()); }},
    {"type", "\"TEXT\"", once_started, [](Session&, Words& words) { type_text(words.take_text()); }},
    {"key", "space|z|r|q|w|a|s|d|enter|backspace|right_mouse", once_started, key},
    {"back", "", once_started, [](Session&, Words&) { hit_key(Key::back); }},
    {"background", "", once_started, go_to_background},
    {"foreground", "", once_started, come_to_foreground},
    {"ads", "complete|close|fail|none", any_time, ads},
    {"mission", "REGION TYPE NUMBER [equipped]", once_started, mission},
    {"mode", "cutscene | trailer | bonus | preview [REGION] | zombie [REGION]", once_started, mode},
    {"push", "GIFT", once_started, [](Session&, Words& words) { push_gift(words.take_text()); }},
    {"aim", "PERSON head|chest|belly|limb | PATH", once_started, aim},
    {"autoplay", "[boxes] [power-ups] [resupply]", once_started,
     [](Session&, Words& words) {
         // The words are tried once each in this order, so resupply before boxes would leave boxes
         // unread.
         Liberties liberties;
         liberties.opens_boxes = words.skip("boxes");
         liberties.uses_power_ups = words.skip("power-ups");
         liberties.buys_slow_motion = words.skip("resupply");
         autoplay(default_autoplay_seconds, liberties);
     }},
    {"career", "[MISSIONS]", once_started,
     [](Session& session, Words& words) {
         // Without a number the limit is the largest int, in effect no limit.
         career(session,
                words.is_empty() ? std::numeric_limits<int>::max() : round_to_int(words.take_number()));
     }},
    {"monkey", "ACTIONS", once_started,
     [](Session& session, Words& words) { monkey(session, round_to_int(words.take_number())); }},
    {"print", "prefs | texts | buttons | PATH", any_time, print},
    {"shot", "FILE.png", once_started, shot},
    {"check", "layout|language...", once_started, check},
};

}  // namespace

void run_command(Session& session, Words words) {
    const std::string name = words.take_text();
    const auto command = std::ranges::find(commands, name, &Command::name);
    if (command == commands.end()) throw std::runtime_error("there is no such command");
    if (command->when == once_started && !session.is_launched())
        throw std::runtime_error("the game has not started");
    // Surplus words and the log are looked at only after the command has run, when its effects
    // have already taken place. If it throws, neither is reached.
    command->run(session, words);
    words.expect_end();
    session.check_log();
}

// Built from the table, so a new row appears by itself. The flags line is written by hand because
// it has no row there.
std::string describe_commands() {
    std::string help = "Commands, one a line:\n  flags FLAG...   (any of the above; the command line wins)\n";
    for (const Command& command : commands) help += format("  {} {}\n", command.name, command.arguments);
    return help +
           "A TARGET is the end of an object's path, a \"TEXT\", or at X Y in shares of the screen.\n"
           "A CONDITION is [not] scene NAME | text \"TEXT\" | shown PATH | label PATH \"TEXT\" | log "
           "\"TEXT\" |\n"
           "KEY VALUE | KEY absent. Pixels count from the bottom left.";
}

}  // namespace ashfall
