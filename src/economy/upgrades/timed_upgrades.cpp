/*
 * Runs the upgrades that take time. Each running one is saved as a target level and an end time
 * per weapon and stat; updateCheckings rebuilds the `upgrades` list from these, so upgrades carry
 * on between screens. Once a second counterdown shows the time left or hands the entry to
 * complete, which saves the new level, clears the saved values, opens the message and drops the
 * reminder. The upgrade screen is optional here: `mejorararma` is tested before most uses, as the
 * messages also appear elsewhere.
 */
#include "economy/upgrades/timed_upgrades.h"

#include <algorithm>

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/time/local_time.h"
#include "core/utility/activity_log.h"
#include "core/weapons/menu_weapon.h"
#include "core/weapons/weapon_table.h"
#include "economy/time_text.h"
#include "economy/upgrades/upgrade_screen.h"
#include "frontend/widgets/interface_sound.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

// The order of a weapon's entries in `upgrades`, and so the order in which counterdown handles
// them.
constexpr std::array listing_order{WeaponStat::power, WeaponStat::stability, WeaponStat::capacity,
                                   WeaponStat::zoom};

std::string stat_label(int id, WeaponStat stat) {
    const std::string_view capacity = id == WeaponId::missile_launcher ? "RANGO" : "CAPACIDAD";
    return load_language().gettext(
        for_stat<std::string_view>(stat, "POTENCIA", "ESTABILIDAD", "ZOOM", capacity));
}

std::string time_left_text(std::int64_t seconds) {
    constexpr int hour = 3600;
    // 754 seconds read "12:34"; from 3600 on the hours are added, as in "1:00:00".
    return seconds < hour ? format("{:02}:{:02}", seconds / 60, seconds % 60) : hours_text(seconds);
}

// Names a reminder by weapon and stat, so one weapon can have a reminder for each of its stats.
std::string reminder_id(int id, WeaponStat stat) {
    return format("{}{}", weapons_manager().arma_name[id], save_key::stat_name(stat));
}

void add_reminder(int id, WeaponStat stat, int seconds) {
    // A reminder already there for this weapon and stat stays as it is, with its first time.
    if (std::ranges::count(cinderwake().notif_id, reminder_id(id, stat)) > 0) return;
    // The four lists run in parallel: one index stands for one reminder in all of them, so they
    // must grow and shrink together.
    cinderwake().notif_id.push_back(reminder_id(id, stat));
    cinderwake().notif_upgrade_weapon.push_back(seconds + static_cast<int>(real_time()));
    cinderwake().notif_upgrade_mejoraname.push_back(stat_label(id, stat));
    cinderwake().notif_upgrade_mejoraarmaname.push_back(weapons_manager().shown_name(id));
}

void remove_reminder(int id, WeaponStat stat) {
    const auto place =
        std::ranges::find(cinderwake().notif_id, reminder_id(id, stat)) - cinderwake().notif_id.begin();
    // A search that finds nothing ends at the size of the list, where there is nothing to erase.
    if (place == std::ssize(cinderwake().notif_id)) return;
    // Erases the same index from each list passed in, which keeps the remaining reminders lined
    // up.
    const auto drop_from = [place](auto&... lists) { (lists.erase(lists.begin() + place), ...); };
    drop_from(cinderwake().notif_id, cinderwake().notif_upgrade_weapon, cinderwake().notif_upgrade_mejoraname,
              cinderwake().notif_upgrade_mejoraarmaname);
}

}  // namespace

void CheckUpgradeWeapons::describe(Schema& schema) {
    using Self = CheckUpgradeWeapons;
    schema.field("uibtn", &Self::uibtn);
    schema.field("ui_line1_text", &Self::ui_line1_text);
    schema.field("ui_line2_text", &Self::ui_line2_text);
    schema.field("ui_line3_text", &Self::ui_line3_text);
    schema.field("icon_power", &Self::icon_power);
    schema.field("icon_estabilidad", &Self::icon_estabilidad);
    schema.field("icon_zoom", &Self::icon_zoom);
    schema.field("icon_capacidad", &Self::icon_capacidad);
    schema.field("btn_close", &Self::btn_close);
    schema.field("btn_show", &Self::btn_show);
    schema.field("btn_ok", &Self::btn_ok);
    schema.field("sonido", &Self::sonido);
    schema.field("powerTimeText", &Self::powerTimeText);
    schema.field("stabilityTimeText", &Self::stabilityTimeText);
    schema.field("zoomTimeText", &Self::zoomTimeText);
    schema.field("capacityTimeText", &Self::capacityTimeText);
    schema.message("aceptar_mejora", &Self::aceptar_mejora);
    schema.message("cerrar", &Self::cerrar);
}

void CheckUpgradeWeapons::on_start() {
    mejorararma = find_component<MejoraArmaMenuControl>();
    // The message is hidden before the check, since an upgrade that ran out in the meantime opens
    // it again through announce.
    uibtn->set_active(false);
    // updateCheckings walks the weapon table, so it has to be loaded by now.
    weapons_manager().load_if_needed();
    updateCheckings();
}

void CheckUpgradeWeapons::begin(int id, WeaponStat stat, int level, int seconds) {
    // The end is kept as a point in time rather than a countdown: begun at 1000 for 600 seconds,
    // it is 1600. Time spent outside this screen therefore counts too.
    SaveLoadData::saveInt(save_key::upgrade_end(id, stat), ConvertTime::now_stamp() + seconds);
    SaveLoadData::saveInt(save_key::upgrade_target(id, stat), level);
    // Both values are saved by now; the rebuilt list would otherwise miss the new upgrade.
    updateCheckings();
    add_reminder(id, stat, seconds);
}

// Rebuilds the list from the saved values. Iterators and references into `upgrades` from before
// the call are no longer valid after it.
void CheckUpgradeWeapons::updateCheckings() {
    upgrades.clear();
    for (int id = 0; id < weapons_manager().numWeapons; ++id) {
        for (const WeaponStat stat : listing_order) {
            const int level = SaveLoadData::loadInt(save_key::upgrade_target(id, stat));
            // A target of 0 means that no upgrade is running for this stat.
            if (level == 0) continue;
            upgrades.push_back({id, stat, stat_label(id, stat), level,
                                SaveLoadData::loadInt(save_key::upgrade_end(id, stat)), ""});
        }
    }
    // The old timer goes before a new one starts, so repeated calls never leave two countdowns
    // ticking. With an empty list none is started.
    cancel("counterdown");
    if (!upgrades.empty()) every(0, 1, "counterdown", &CheckUpgradeWeapons::counterdown);
}

// A weapon and stat have at most one entry, as updateCheckings visits each pair once. The result
// is the end of the list if there is none.
auto CheckUpgradeWeapons::find(int id, WeaponStat stat) const -> std::vector<RunningUpgrade>::const_iterator {
    return std::ranges::find_if(upgrades, [&](const RunningUpgrade& upgrade) {
        return upgrade.weapon_id == id && upgrade.weapon_mejora == stat;
    });
}

// Gives 0 when nothing is running, and 0 or less when the time is up but the entry is not
// completed yet. Callers treat both as nothing left to shorten.
std::int64_t CheckUpgradeWeapons::timeRemain(int id, WeaponStat stat) const {
    const auto entry = find(id, stat);
    return entry == upgrades.end() ? 0 : entry->timestamp - ConvertTime::now_stamp();
}

// The entry that moves up into a completed one's place waits for the next second.
void CheckUpgradeWeapons::counterdown() {
    // The size is read anew on each pass because complete erases entries from the list.
    for (int i = 0; i < std::ssize(upgrades); ++i) {
        // A member rather than a local, because show_time_left reads it for the same entry
        // straight afterwards.
        diference_inseconds = upgrades[i].timestamp - ConvertTime::now_stamp();
        upgrades[i].formatted_counter_texto = time_left_text(diference_inseconds);
        diference_inseconds <= 0 ? complete(upgrades.begin() + i) : show_time_left(upgrades[i]);
    }
}

void CheckUpgradeWeapons::show_time_left(const RunningUpgrade& upgrade) {
    // The screen shows one weapon, so upgrades of the others count down without being displayed.
    if (!mejorararma || upgrade.weapon_id != weapons_manager().id_arma_selected) return;
    mejorararma->show_time_left(upgrade.weapon_mejora, upgrade.formatted_counter_texto);
    for_stat(upgrade.weapon_mejora, powerTimeText, stabilityTimeText, zoomTimeText, capacityTimeText)
        ->set_text(diference_inseconds < minToFinish ? "100%" : "50%");
}

void CheckUpgradeWeapons::upgrade_now(int id, WeaponStat stat) {
    // Without a running upgrade for this weapon and stat nothing happens.
    if (const auto entry = find(id, stat); entry != upgrades.end()) complete(entry);
}

void CheckUpgradeWeapons::complete(std::vector<RunningUpgrade>::const_iterator entry) {
    const RunningUpgrade& upgrade = *entry;
    // Copied because `upgrade` refers into the list and is gone after the erase, while the
    // reminder and the log still need both values.
    const int id = upgrade.weapon_id;
    const WeaponStat stat = upgrade.weapon_mejora;
    // The target level is stored as it is, not added to the old one, so it does not depend on the
    // level saved before.
    SaveLoadData::saveInt(save_key::weapon_level(id, stat), upgrade.weapon_future_status);
    SaveLoadData::deleteKey(save_key::upgrade_target(id, stat));
    SaveLoadData::deleteKey(save_key::upgrade_end(id, stat));
    // Has to come before the erase, since it reads its texts from the entry.
    announce(upgrade);
    upgrades.erase(entry);
    remove_reminder(id, stat);
    screen_capture().logger_add_line(format("HA LLEGADO LA MEJORA {} DEL ARMA {}", save_key::stat_name(stat),
                                            weapons_manager().arma_name[id]));
}

void CheckUpgradeWeapons::announce(const RunningUpgrade& upgrade) {
    // Remembered for aceptar_mejora, which may open the upgrade screen on this weapon. A later
    // announcement replaces it together with the texts.
    weapon_id_sms = upgrade.weapon_id;
    ui_line1_text->set_text(weapons_manager().shown_name(upgrade.weapon_id));
    ui_line2_text->set_text(upgrade.weapon_mejora_texto);
    ui_line3_text->set_text(
        format("{} {}", load_language().gettext("LEVEL"), upgrade.weapon_future_status + 1));
    for (const WeaponStat stat : weapon_stats)
        for_stat(stat, icon_power, icon_estabilidad, icon_zoom, icon_capacidad)
            ->set_active(stat == upgrade.weapon_mejora);

    // The main menu offers to close the message or to go to the weapon; other scenes just let the
    // player confirm.
    const bool in_main_menu = scene_name() == "main";
    btn_close->set_active(in_main_menu);
    btn_show->set_active(in_main_menu);
    btn_ok->set_active(!in_main_menu);
    uibtn->set_active(true);
    // Other screens hold back while this is set, such as the shop's step back. It stays set until
    // cerrar.
    cinderwake().is_ui_window_opened = true;
    play_interface_sound(sonido);
}

// Needs the upgrade screen, which saves the new end and has the list rebuilt.
void CheckUpgradeWeapons::TryToUpdateTimeRemaining(int id, WeaponStat stat) {
    const std::int64_t left = timeRemain(id, stat);
    if (bUpgrading || left <= 0) return;
    // Keeps a second call from shortening the time again while the first is still at work.
    bUpgrading = true;
    // With 3000 seconds left, and a limit below that, the new end is 1500 seconds from now. Under
    // the limit it is 1 second away, and the ordinary countdown completes the upgrade.
    mejorararma->TryToUpdateTimestampByAd(ConvertTime::now_stamp() + (left < minToFinish ? 1 : left / 2),
                                          stat, id);
    bUpgrading = false;
}

void CheckUpgradeWeapons::aceptar_mejora() {
    cerrar();
    // On the upgrade screen, closing the message is enough.
    if (mejorararma) return;
    // The weapon is chosen before the scene loads, so that the upgrade screen opens on the one
    // announced.
    weapons_manager().id_arma_selected = weapon_id_sms;
    load_scene("improveweapon");
}

void CheckUpgradeWeapons::cerrar() {
    cinderwake().is_ui_window_opened = false;
    uibtn->set_active(false);
    // Whichever screen is present is brought up to date with the new level; either may be absent.
    if (mejorararma) mejorararma->refresh();
    if (const Ref<MenuWeaponDisplay> menu = find_component<MenuWeaponDisplay>())
        menu->receive("updateWeaponTexts");
}

}  // namespace ashfall
