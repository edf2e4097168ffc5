/*
 * Takes the game from its first loading text to the main menu or the opening cutscene. Intro
 * checks the language and moves on to the scene "intro", where IntroControl starts the routine
 * Starting. That routine fits the settings, writes defaults for a new player, loads the weapons
 * and then sends itself a delayed message naming the way on. The scene then loads in the
 * background while on_update shows the progress.
 */
#include "frontend/startup/start_up.h"

#include <cmath>

#include "core/config/local_config.h"
#include "core/missions/mission_files.h"
#include "core/missions/mission_record.h"
#include "core/save/backup.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/weapons/weapon_table.h"
#include "frontend/links.h"
#include "frontend/options/player_settings.h"
#include "frontend/startup/first_install.h"
#include "platform/base/text.h"
#include "platform/sdk/web_service.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

// In seconds. Serves both the pause before the hand-over and the wait between retries.
constexpr float hand_over_delay = 1;
constexpr std::chrono::milliseconds version_time_out{10'000};
// Lower than any real build number, so a check that gets no answer lets the player in.
constexpr int unknown_version = -1;

std::string loading_line() {
    return load_language().gettext("LOADING") + "...";
}

// Being offline, a failed request and an empty body all give -1. A body that is not a number gives
// 0, which also turns no real build away.
int minimum_version() {
    if (!host().device().network_reachable) return unknown_version;
    const auto response =
        web_service().get(setting("download_host") + "/xq_minversion.txt", version_time_out);
    if (!response || response->status != WebService::Response::ok || response->body.empty())
        return unknown_version;
    return parse_int(response->body).value_or(0);
}

void scan_missions() {
    save_missions().checkpath();
    // The copy is needed just when missions are read from files instead of from the built-in
    // resources.
    if (!cinderwake().MODE_LEVEL_LOADFROMRESOURCES) save_missions().copy_built_in_missions_once();
    load_mission().check_available_regions();
    load_mission().load_regions_names();
    load_mission().busca_misiones_existentes(1);
    load_mission().last_type_mission_selected = MissionType::campaign;
}

}  // namespace

void Intro::describe(Schema& schema) {
    schema.field("loading_text", &Intro::loading_text);
    schema.field("warning_minversion", &Intro::warning_minversion);
    schema.message("open_store", &Intro::open_store);
}

void Intro::on_start() {
    load_language().check_language();
    loading_text->set_text(loading_line());
    load_scene("intro");
}

void Intro::check_minimum_version() {
    // A build equal to the minimum is still accepted: 120 passes against 120, while 119 gets the
    // warning.
    if (cinderwake().int_bundle_version >= minimum_version()) return load_scene("intro");
    warning_minversion->set_active(true);
    loading_text->object().set_active(false);
}

void Intro::open_store() {
    open_store_page();
}

void IntroControl::describe(Schema& schema) {
    schema.field("loading_text", &IntroControl::loading_text);
    schema.message("next", &IntroControl::next);
    schema.message("nexttutorial", &IntroControl::nexttutorial);
    schema.message("nextDownloadScene", &IntroControl::nextDownloadScene);
    schema.message("forzarpasarnivel", &IntroControl::forzarpasarnivel);
    schema.message("alertButtonClicked", &IntroControl::alertButtonClicked);
}

void IntroControl::on_start() {
    load_language().check_language();
    loading_text->set_text(format("{}\n{}", loading_line(), host().device().model));
    server_data().checkLocalPath();
    server_data().getLocalData();
    yapuedespasardenivel = true;
    // Started last, because Starting depends on the language, the local data and the permission
    // set above.
    run(Starting());
}

Routine IntroControl::Starting() {
    // Lets the current frame finish, so the loading text can appear before the heavier work
    // begins.
    co_await end_of_frame();
    fit_settings_to_device();
    cinderwake().ALLOW_LOGGER = false;
    // Must come before the start is counted below, since that count is one of the signs of an old
    // installation.
    if (is_first_install()) {
        write_first_install_defaults();
        resetvalues = true;
    }
    // A save without a status belongs to a player from before it was kept, and counts as finished.
    // New players have just had 0 written.
    cinderwake().tutorial_status = SaveLoadData::loadInt(save_key::tutorial_status, tutorial_finished);
    preferences().set_int(preference_key::game_starts,
                          preferences().get_int(preference_key::game_starts) + 1);
    // Comes after the defaults, which clear the selected weapon to make the table load afresh.
    weapons_manager().load_if_needed();
    patch_old_install();
    if (resetvalues) scan_missions();
    // The message goes by name, so it must match one registered in describe.
    after(hand_over_delay, resetvalues ? "nexttutorial" : "next");
}

void IntroControl::next() {
    cancel("forzarpasarnivel");
    async = load_scene_async("main");
}

void IntroControl::start_first_day(std::string_view scene, std::string_view retry_message) {
    // While the hand-over is held back, the caller's own message is sent again after a second,
    // until forzarpasarnivel permits it.
    if (!yapuedespasardenivel) return after(hand_over_delay, retry_message);
    cancel("forzarpasarnivel");
    load_mission().actual_map_title = "JACKSONVILLE - 12 DAYS LATER";
    // The mission and the cutscene mode are set before the load begins, so the new scene finds
    // them in place.
    load_mission().carga_mision("", 1, MissionType::campaign, 1);
    cinderwake().MODE_CUTSCENE = true;
    async = load_scene_async(scene);
}

void IntroControl::on_update() {
    // Empty until a hand-over has begun; the text from on_start stays until then.
    if (!async) return;
    loading_text->set_text(
        format("{} {}%\n{}", loading_line(), std::ceil(async->progress * 100), host().device().model));
}

// Restores first when a backup is allowed, then runs the start again, so it works on the restored
// data. "NO" starts without restoring, and other answers do nothing.
void IntroControl::alertButtonClicked(const std::string& text) {
    if (text == "RESTORE" && cinderwake().doBackup) backup().Recovering_data();
    if (text == "RESTORE" || text == "NO") run(Starting());
}

}  // namespace ashfall
