#include <algorithm>

#include <CLI/CLI.hpp>

#include "core/missions/map_plan.h"
#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"
#include "drive/hands.h"
#include "drive/marksman.h"
#include "drive/session.h"
#include "drive/shortcuts.h"
#include "frontend/options/player_settings.h"
#include "meters.h"
#include "platform/base/text.h"
#include "platform/host/offscreen_context.h"
#include "platform/host/scratch_folder.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/time/clock.h"

namespace ashfall {
namespace {

void report(std::string_view name, double value) {
    fmt::print("{} {:.2f}\n", name, value);
    std::fflush(stdout);
}

/// Loads a scene, draws its first frame, and tells how long that took.
double show(std::string_view scene) {
    Stopwatch watch;
    load_scene(scene);
    play_frame();
    draw_to_the_end();
    return watch.lap();
}

/// Plays the mission record as it stands, up to the moment when the player has control.
void begin_mission(Session& session) {
    cinderwake().MODE_LEVEL_TEST = true;
    cinderwake().tutorial_status = tutorial_finished;
    show(load_mission().scenename);
    session.play_until([] { return can_tap("btn_start"); }, 60);
    tap("btn_start");
    session.play_until([] { return cinderwake().status_game == GameStatus::playing; }, 60);
}

/// Rain is the heaviest weather, but the shadows that follow limbs are cast only under a sun or a moon.
std::string_view played_weather = Weather::rain;

void choose_heaviest_mission(int region) {
    std::array<int, 3> heaviest{};  // Its persons, its type and its number.
    load_mission().busca_misiones_existentes(region);
    for (const int type : official_mission_types) {
        for (int number = 1; number <= load_mission().missions_of_type(type).count(); ++number) {
            load_mission().carga_mision("", region, type, number);
            heaviest = std::max(heaviest, {load_mission().person_count(), type, number});
        }
    }
    load_mission().carga_mision("", region, heaviest[1], heaviest[2]);
    load_mission().weather = played_weather;
}

/// Each frame's time in the heaviest mission of the region, from the moment the player has control; frame
/// `redraw`, counted from 1, is also drawn again and again.
std::vector<double> play_frames(Session& session, int region, int redraw = 0,
                                const std::string& picture = {}) {
    choose_heaviest_mission(region);
    begin_mission(session);
    FrameMeter& meter = engine().system<FrameMeter>();
    meter.start(redraw, picture);
    autoplay();
    return meter.stop();
}

/// As the options' two switches of the picture, the shadows and the lens effects, leave it.
void switch_picture(bool on) {
    player_setting::shadows.set(on);
    player_setting::field_of_view.set(on);
    apply_picture_switches();
}

// The frames are measured with both switches of the picture on. Then the worst region is played with both
// off, as a slow device would play it, and with both on, in turn.
void measure_frames(Session& session) {
    const double floor = floor_seconds();
    report("floor_ms", floor * 1000);
    switch_picture(true);
    double worst_median = 0, worst_p99 = 0;
    int worst_region = 1;
    for (int region = 1; region <= cinderwake().numero_regiones; ++region) {
        const std::vector<double> frames = play_frames(session, region);
        report(format("frame_median_ms_region_{}", region), percentile(frames, 0.5) * 1000);
        if (percentile(frames, 0.5) > worst_median) worst_region = region;
        worst_median = std::max(worst_median, percentile(frames, 0.5));
        worst_p99 = std::max(worst_p99, percentile(frames, 0.99));
    }
    report("frame_median_over_floor", worst_median / floor);
    report("frame_p99_over_floor", worst_p99 / floor);

    // One run of each differs by more than the switches do, so the quickest of a few is kept.
    constexpr int rounds = 10;
    const auto median_with = [&](bool on) {
        switch_picture(on);
        return percentile(play_frames(session, worst_region), 0.5);
    };
    double both_off = 1e9, both_on = 1e9;
    for (int round = 0; round < rounds; ++round) {
        both_off = std::min(both_off, median_with(false));
        both_on = std::min(both_on, median_with(true));
    }
    report(format("frame_median_ms_region_{}_both_on", worst_region), both_on * 1000);
    report(format("frame_median_ms_region_{}_both_off", worst_region), both_off * 1000);
    report("frame_median_over_floor_both_off", both_off / floor);
}

/// The real time that a second of play takes, with so many zombies on their way across the first map.
/// The first second, in which they speed up, is not counted.
double logic_seconds(Session& session, int persons) {
    constexpr double played_seconds = 10;
    const auto spawns = static_cast<int>(MapPlan::of(1).spawns.size());
    load_mission().carga_mision("", 1, MissionType::campaign, 9);
    load_mission().clear_persons();
    // A person with no delay before walking would stand still: only the end of the delay sets him going.
    for (int i = 0; i < persons; ++i) {
        load_mission().add_person({.start = 1 + i * 7 % (spawns - 1),
                                   .target = 1 + (i * 7 + spawns / 2) % (spawns - 1),
                                   .kind = PersonKind::zombie,
                                   .is_objective = 1,
                                   .body = i % 9,
                                   .speed = 0.5f,
                                   .walk_delay = 0.1f});
    }
    begin_mission(session);
    session.wait(1);
    Stopwatch watch;
    session.wait(played_seconds);
    return watch.lap() / played_seconds;
}

// Other work on the machine can only slow a run down, so each count is played several times, the two
// in turn, and the quickest run of each is kept.
void measure_logic(Session& session) {
    constexpr int rounds = 5;
    std::vector<double> few;
    std::vector<double> many;
    for (int round = 0; round < rounds; ++round) {
        few.push_back(logic_seconds(session, 40));
        many.push_back(logic_seconds(session, 400));
    }
    report("logic_times_real_time", 1 / std::ranges::min(few));
    report("logic_cost_400_over_40_persons", std::ranges::min(many) / std::ranges::min(few));
}

double worst_load_seconds() {
    double worst = 0;
    for (const char* scene : {"main", "missions", "tienda", "improveweapon", "zombies", "ServerMaps"})
        worst = std::max(worst, show(scene));
    for (int region = 1; region <= cinderwake().numero_regiones; ++region) {
        choose_heaviest_mission(region);
        cinderwake().MODE_LEVEL_TEST = true;
        worst = std::max(worst, show(load_mission().scenename));
    }
    return worst;
}

/// Plays up to one frame as a whole run does, so that it is the frame measured there, and draws it again
/// and again.
void measure_redraw(Session& session, int region, int frame, const std::string& picture) {
    if (region < 1 || region > cinderwake().numero_regiones || frame < 1)
        throw std::runtime_error(format("--redraw takes a region from 1 to {} and a frame from 1 on",
                                        cinderwake().numero_regiones));
    worst_load_seconds();
    switch_picture(true);
    for (int before = 1; before < region; ++before) play_frames(session, before);
    const std::size_t played = play_frames(session, region, frame, picture).size();
    const Redrawn& redrawn = engine().system<FrameMeter>().redrawn();
    if (redrawn.seconds == 0)
        throw std::runtime_error(format("region {}'s mission has {} frames of play", region, played));
    report("redraw_ms", redrawn.seconds * 1000);
    report("redraw_thread_ms", redrawn.thread_seconds * 1000);
    const Redrawn& plain = engine().system<FrameMeter>().redrawn_both_off();
    report("redraw_both_off_ms", plain.seconds * 1000);
    report("redraw_both_off_thread_ms", plain.thread_seconds * 1000);
}

void measure_growth(Session& session) {
    const auto play_missions = [&](int count) {
        for (int played = 0; played < count; ++played) {
            choose_heaviest_mission(1 + played % cinderwake().numero_regiones);
            begin_mission(session);
            session.wait(3);
            draw_to_the_end();
            show("missions");
        }
        return resident_mib();
    };
    const double warmed_up = play_missions(10);
    report("rss_growth_mib_100_missions", play_missions(100) - warmed_up);
}

/// The memory in use after each round of the same forty missions, the first eight days of the campaign in
/// each region, each played to its end by the fair player and left for mission select. What a mission
/// leaves behind stays bounded, so the second round on adds nothing.
void measure_rounds(Session& session) {
    constexpr int days = 8;
    constexpr int rounds = 10;
    std::vector<double> after;
    for (int round = 1; round <= rounds; ++round) {
        for (int region = 1; region <= cinderwake().numero_regiones; ++region) {
            for (int day = 1; day <= days; ++day) {
                load_mission().carga_mision("", region, MissionType::campaign, day);
                begin_mission(session);
                autoplay();
                show("missions");
            }
        }
        after.push_back(resident_mib());
    }
    report("rss_mib_after_1_round", after.front());
    report("rss_mib_after_2_rounds", after.at(1));
    report("rss_mib_after_10_rounds", after.back());
}

/// What the command line asks to measure.
struct Request {
    bool logic_only = false;
    bool memory_only = false;
    std::vector<int> redraw;  ///< A region and a frame of it, or nothing.
    std::string picture;
    std::string weather{Weather::rain};
};

void measure(const Request& request) {
    played_weather = request.weather;
    const bool is_whole_run = !request.logic_only && !request.memory_only && request.redraw.empty();
    Stopwatch watch;
    const ScratchFolder data;
    DriverOptions options;
    options.host.data_folder = data.path();
    Session session(options, 1'767'520'800);
    OffscreenContext::shared(options.host.size.width, options.host.size.height);
    session.launch();
    draw_to_the_end();
    if (is_whole_run) report("first_frame_seconds", watch.lap());

    preferences().set_int("UMPConsent", 1);
    SaveLoadData::saveInt(save_key::primary_weapon, WeaponId::top_primary);
    SaveLoadData::saveInt(save_key::selected_weapon, WeaponId::top_primary);
    install_game();
    if (!request.redraw.empty()) {
        measure_redraw(session, request.redraw[0], request.redraw[1], request.picture);
    } else if (request.memory_only) {
        measure_rounds(session);
    } else {
        if (is_whole_run) {
            report("scene_load_seconds", worst_load_seconds());
            measure_frames(session);
            measure_growth(session);
            measure_rounds(session);
            report("peak_rss_mib", peak_resident_mib());
        }
        measure_logic(session);
    }
    session.check_log();
}

}  // namespace

}  // namespace ashfall

int main(int argc, char** argv) try {
    CLI::App command_line("Measures the game, and prints a \"name value\" line for each figure.", "bench");
    ashfall::Request request;
    command_line.add_flag("--logic", request.logic_only,
                          "Only the cost of play with no drawing, in some ten seconds");
    command_line.add_flag("--memory", request.memory_only,
                          "Only the memory in use after rounds of the same missions, in some minutes");
    command_line
        .add_option("--redraw", request.redraw,
                    "Only the fastest of 40 drawings of one frame of play: a region and a frame of it")
        ->expected(2);
    command_line.add_option("--picture", request.picture, "Where to save the redrawn frame, as a PNG");
    command_line.add_option("--weather", request.weather, "Of the missions played")
        ->check(CLI::IsMember({ashfall::Weather::sunny, ashfall::Weather::night, ashfall::Weather::rain}));
    CLI11_PARSE(command_line, argc, argv);
    ashfall::measure(request);
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
}
