/*
 * Takes each explorer through his trip: waiting, exploring, going home, home with loot, or dead
 * until a successor is ready. The preferences hold the state under keys that end in the explorer's
 * number, and the members are a working copy for ExplorerID that Starting loads. During a trip
 * update_main ticks once a second, judges the state and picks the text and button. Times are
 * stored as stamps, so trips and waits go on while the game is closed.
 */
#include "economy/explorer/explorer.h"

#include <algorithm>

#include "core/save/mirrored_preferences.h"
#include "core/save/save_keys.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/time/local_time.h"
#include "economy/energy_bar.h"
#include "economy/explorer/explorer_log.h"
#include "economy/prize.h"
#include "economy/time_text.h"
#include "platform/animation/animator.h"
#include "platform/storage/preferences.h"

namespace ashfall {
namespace {

constexpr float restore_delay = 0.1f;
constexpr float first_event_delay = 5;
/// The way home takes this many times less than he was out.
constexpr int homeward_haste = 8;
constexpr int seconds_to_next_explorer = 30;

constexpr std::string_view start_key = "boy_starttime";
constexpr std::string_view return_key = "boy_returntime";
constexpr std::string_view last_seen_key = "boy_lastlogintime";
constexpr std::string_view life_key = "boy_life";
constexpr std::string_view dead_key = "boy_isdead";
constexpr std::string_view home_key = "boy_recogerpremio";
constexpr std::string_view successor_key = "boy_resucita";

}  // namespace

// Loading, resetting and finding loot go through this table. A new kind needs a row here and its
// own payment in recoger_recompensas.
const std::array<ExploradorScript::Loot, 8> ExploradorScript::loot{
    {{"boy_coins", &ExploradorScript::boy_coins},
     {"boy_gold", &ExploradorScript::boy_gold},
     {"boy_spankys", &ExploradorScript::boy_spankys},
     {"boy_hollow", &ExploradorScript::boy_hollow},
     {"boy_radar", &ExploradorScript::boy_radar},
     {"boy_dogs", &ExploradorScript::boy_dogs},
     {"boy_missiles", &ExploradorScript::boy_missiles},
     {"boy_energy", &ExploradorScript::boy_energy}}};

std::string ExploradorScript::secondsToFormatEvents(int seconds) {
    return hours_text(seconds) + "'";
}

int ExploradorScript::stored(std::string_view key) const {
    return preferences().get_int(format("{}{}", key, ExplorerID));
}

void ExploradorScript::store(std::string_view key, int value) const {
    preferences().set_int(format("{}{}", key, ExplorerID), value);
}

void ExploradorScript::on_create() {
    if (cinderwake().dayslogged > diaslogueadosobjetive1)
        preferences().set_int(preference_key::explorer_available(2), 1);
    if (cinderwake().dayslogged > diaslogueadosobjetive2)
        preferences().set_int(preference_key::explorer_available(3), 1);
    banner_animator->set_bool("isRunning", true);
    resetOnStart = resetOnStart || !preferences().has(format("{}1", start_key));
    if (resetOnStart) reset_datos_explorador();
    after(restore_delay, "Starting", &ExploradorScript::Starting);
}

void ExploradorScript::on_background(bool in_background) {
    // On the way out the time is noted while is_restored is still true; on the way back Starting
    // plays what was missed. In between the flag is false, so the noted time stays put.
    in_background ? note_last_seen() : Starting();
    is_restored = !in_background;
}

void ExploradorScript::note_last_seen() {
    // Before the restore, noting the time would overwrite the old stamp, and the events of the
    // time away would be lost.
    if (is_restored) store(last_seen_key, datetime_ultimo_login = ConvertTime::now_stamp());
}

void ExploradorScript::stop_timers() {
    cancel("addevent");
    cancel("update_main");
}

void ExploradorScript::start_clock() {
    every(0, 1, "update_main", &ExploradorScript::update_main);
}

void ExploradorScript::Starting() {
    // This method runs again after the background, a change of explorer or a collection, so timers
    // still running have to go first.
    stop_timers();
    is_restored = true;
    banner->set_active(!main_window->is_active_self());
    if (!resetOnStart) recuperar_datos_explorador();
    if (resetOnStart || !esta_explorando) {
        listo_para_explorar();
    } else {
        start_clock();
        if (has_adventures()) {
            // Played before update_main below, so that a fatal event turns into a death at once.
            add_multiple_events();
            schedule_event(first_event_delay);
        }
    }
    update_main();
    update_human_body();
    update_values_text();
    update_description_text();
    update_scrollArea();
    update_btn_leftRight();
    update_lockedOrNot();
}

void ExploradorScript::recuperar_datos_explorador() {
    datetime_empezo_explorar = stored(start_key);
    datetime_decidio_regresar = stored(return_key);
    // With no last-seen time stored, the start of the trip is used, or the replay would reach back
    // to stamp 0.
    datetime_ultimo_login = std::max(stored(last_seen_key), datetime_empezo_explorar);
    esta_explorando = datetime_empezo_explorar > 0 && datetime_decidio_regresar >= 0;
    esta_volviendo = esta_explorando && datetime_decidio_regresar > 0;
    is_dead = stored(dead_key) != 0;
    is_recogerpremio = stored(home_key) != 0;
    energia_explorador = stored(life_key);
    for (const Loot& kind : loot) this->*kind.amount = stored(kind.key);
}

// Clears the store and then reads it back, so the members agree with it. Life is written apart
// because it starts at full_life.
void ExploradorScript::reset_datos_explorador() {
    stop_timers();
    for (const std::string_view key : {start_key, return_key, last_seen_key, dead_key, home_key})
        store(key, 0);
    for (const Loot& kind : loot) store(kind.key, 0);
    store(life_key, full_life);
    preferences().remove(format("{}{}", successor_key, ExplorerID));
    recuperar_datos_explorador();
    update_life();
    ExploradorLogger::explorator_add_line("", true, ExplorerID);
}

void ExploradorScript::listo_para_explorar() {
    reset_datos_explorador();
    ExploradorLogger::add_lines(
        {format("^5{}^2",
                load_language().gettext("The further out he go, the better the rewards he will find")),
         load_language().gettext("Make sure you bring him home before he die!")},
        ExplorerID);
}

void ExploradorScript::switch_to(int explorer) {
    // Must come before ExplorerID changes, as the key carries the number.
    note_last_seen();
    ExplorerID = std::clamp(explorer, 1, explorers);
    Starting();
}

void ExploradorScript::empezar_a_explorar() {
    // Otherwise the next Starting, for instance on return from the background, would wipe this
    // trip.
    resetOnStart = false;
    reset_datos_explorador();
    store(start_key, datetime_empezo_explorar = ConvertTime::now_stamp());
    note_last_seen();
    esta_explorando = true;
    start_clock();
    addevent(load_language().gettext("Comienza la aventura") + "!", 0);
    schedule_next_event();
    update_human_body();
}

void ExploradorScript::regresar() {
    // A second press would move the return stamp and with it the arrival.
    if (!esta_explorando || esta_volviendo) return;
    addevent(format("^5{}^2", load_language().gettext("Vuelvo a casa!")), -1);
    esta_volviendo = true;
    store(return_key, datetime_decidio_regresar = ConvertTime::now_stamp());
    update_human_body();
    update_main();
}

void ExploradorScript::update_main() {
    const int now = ConvertTime::now_stamp();
    if (energia_explorador <= 0 && !is_dead) die();
    update_life();
    // The order matters: a dead explorer may still be flagged as exploring or returning, and a
    // returning one is flagged as exploring too.
    if (is_dead) {
        show_wait_for_next(stored(successor_key) - now);
    } else if (esta_volviendo) {
        follow_way_home();
    } else if (esta_explorando) {
        show_state(format("{} {}", load_language().gettext("Explorando durante"),
                          secondsToFormatTitle(now - datetime_empezo_explorar)),
                   btn_come_home);
    } else if (is_recogerpremio) {
        stop_timers();
        show_state(load_language().gettext("Has llegado a salvo!"), btn_collect);
    } else {
        show_state(load_language().gettext("Esperando a salir"), btn_explore);
    }
}

void ExploradorScript::show_wait_for_next(int seconds) {
    if (seconds > 0) {
        return show_state(format("{} {}", load_language().gettext("Proximo explorador en"),
                                 load_language().counted("segundos", seconds)),
                          nullptr);
    }
    // The reset clears is_dead, so the update_main inside Starting shows the new explorer ready to
    // leave instead of coming back here.
    reset_datos_explorador();
    Starting();
}

void ExploradorScript::check_enviar_nuevo_explorador() {
    const std::string key = format("chkNE{}", ExplorerID);
    const int seconds = preferences().get_int(key, seconds_to_next_explorer) - 1;
    seconds > 0 ? preferences().set_int(key, seconds) : preferences().remove(key);
    show_wait_for_next(seconds);
}

void ExploradorScript::follow_way_home() {
    // Out at 1000 and turned back at 9000, he needs 8000 / 8 = 1000 seconds and arrives at 10000.
    const int arrival =
        datetime_decidio_regresar + (datetime_decidio_regresar - datetime_empezo_explorar) / homeward_haste;
    if (const int left = arrival - ConvertTime::now_stamp(); left > 0)
        return show_state(
            format("{} {}", load_language().gettext("Regresando en"), secondsToFormatTitle(left)), nullptr);

    // The diary gets the time of arrival, not of this tick, which may come much later. After a
    // relaunch the stored stamps lead here again; addevent then ignores the line because
    // is_recogerpremio was loaded as true.
    addevent(load_language().gettext("Por fin he llegado, creia que no llegaria nunca"),
             arrival - datetime_empezo_explorar);
    is_recogerpremio = true;
    store(home_key, 1);
    esta_explorando = esta_volviendo = false;
    update_human_body();
    update_main();
}

void ExploradorScript::die() {
    // Only the events stop; update_main has to go on ticking to count down to the successor.
    cancel("addevent");
    is_dead = true;
    is_recogerpremio = false;
    store(dead_key, 1);
    store(home_key, 0);
    store(successor_key, ConvertTime::now_stamp() + seconds_to_next_explorer);
    // Calls write directly because addevent ignores lines once is_dead is set.
    write(format("^3{}^2", load_language().gettext("Has muerto por el camino!")));
    update_human_body();
}

void ExploradorScript::recoger_recompensas() {
    const auto collect = [](Prize prize, int amount) {
        if (amount > 0) pay_prize(prize, amount);
    };
    collect(Prize::money, boy_coins);
    collect(Prize::gold, boy_gold);
    collect(Prize::hollow_bullets, boy_hollow);
    collect(Prize::dogs, boy_dogs);
    collect(Prize::missiles, boy_missiles);
    collect(Prize::radar_cells, boy_radar);
    collect(Prize::slow_motion, boy_spankys);
    if (boy_energy > 0) collect_energy();
    // Wiping the loot right after the payment keeps it from being paid twice.
    reset_datos_explorador();
    Starting();
    close();
}

// What does not fit in the bar becomes gifts: 8 stored units and 5 found make 13, so 3 go to
// gift_hearts and the bar ends at 10.
void ExploradorScript::collect_energy() const {
    const int total = EncryptedPlayerPrefs::GetInt(preference_key::hearts) + boy_energy;
    if (const int surplus = total - HeartsControl::maxHearts; surplus > 0) {
        const int gifts = std::max(EncryptedPlayerPrefs::GetInt(preference_key::gift_hearts), 0);
        EncryptedPlayerPrefs::SetInt(preference_key::gift_hearts, gifts + surplus);
    }
    const Ref<HeartsControl> bar = find_component<HeartsControl>();
    // A live bar has its own copy of the count and would overwrite a value stored past it, so it
    // does the adding itself.
    bar ? bar->update_hearts(boy_energy)
        : EncryptedPlayerPrefs::SetInt(preference_key::hearts, std::min(total, HeartsControl::maxHearts));
}

}  // namespace ashfall
