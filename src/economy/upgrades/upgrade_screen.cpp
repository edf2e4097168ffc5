/*
 * Runs the weapon upgrade screen: it parks the models of the equipped weapons, slides the selected
 * one into view and draws its four stats with value, maximum, cost and bar. The shared state is
 * `id_arma_selected` in the weapons manager, which decides what is drawn, so it has to be settled
 * before any redraw. on_start() does that, builds the models and refreshes; later changes of
 * weapon go through switch_to(), which refreshes again. The list of running upgrades in
 * CheckUpgradeWeapons decides which stats show their waiting panel instead of the purchase.
 */
#include "economy/upgrades/upgrade_screen.h"

#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/utility/activity_log.h"
#include "core/weapons/weapon_table.h"
#include "economy/currency_counters.h"
#include "economy/shop/weapon_stand.h"
#include "economy/upgrades/capacity_caption.h"
#include "economy/upgrades/timed_upgrades.h"
#include "economy/upper_menu.h"
#include "frontend/tutorial/walkthrough.h"
#include "frontend/widgets/stat_bars.h"
#include "platform/animation/tween.h"
#include "platform/base/text.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "services/ad_handler.h"

namespace ashfall {
namespace {

// The presence of this key asks for the tutorial; its value is not read.
constexpr std::string_view tutorial_key = "show_improve_tutorial";

}  // namespace

void MejoraArmaMenuControl::describe(Schema& schema) {
    using Self = MejoraArmaMenuControl;
    schema.field("texto_change", &Self::texto_change);
    schema.field("uiuppermenu_prefab", &Self::uiuppermenu_prefab);
    schema.field("PrimaryWeaponHidePos", &Self::PrimaryWeaponHidePos);
    schema.field("SecondWeaponHidePos", &Self::SecondWeaponHidePos);
    schema.field("arma_pos_ref", &Self::arma_pos_ref);
    schema.field("default_ease", &Self::default_ease);
    schema.field("LeftArrow", &Self::LeftArrow);
    schema.field("RightArrow", &Self::RightArrow);
    schema.field("name_text", &Self::name_text);
    schema.field("ui_power", &Self::ui_power);
    schema.field("ui_stability", &Self::ui_stability);
    schema.field("ui_zoom", &Self::ui_zoom);
    schema.field("ui_capacity", &Self::ui_capacity);
    schema.field("ui_wait_power", &Self::ui_wait_power);
    schema.field("ui_wait_stability", &Self::ui_wait_stability);
    schema.field("ui_wait_zoom", &Self::ui_wait_zoom);
    schema.field("ui_wait_capacity", &Self::ui_wait_capacity);
    schema.field("bt_upgrade_power", &Self::bt_upgrade_power);
    schema.field("bt_upgrade_stability", &Self::bt_upgrade_stability);
    schema.field("bt_upgrade_zoom", &Self::bt_upgrade_zoom);
    schema.field("bt_upgrade_capacity", &Self::bt_upgrade_capacity);
    schema.field("txtcountergold_power", &Self::txtcountergold_power);
    schema.field("txtcountergold_stability", &Self::txtcountergold_stability);
    schema.field("txtcountergold_zoom", &Self::txtcountergold_zoom);
    schema.field("txtcountergold_capacity", &Self::txtcountergold_capacity);
    schema.field("txttime_power", &Self::txttime_power);
    schema.field("txttime_stability", &Self::txttime_stability);
    schema.field("txttime_zoom", &Self::txttime_zoom);
    schema.field("txttime_capacity", &Self::txttime_capacity);
    schema.field("ui_bar_power", &Self::ui_bar_power);
    schema.field("ui_bar_stability", &Self::ui_bar_stability);
    schema.field("ui_bar_zoom", &Self::ui_bar_zoom);
    schema.field("ui_bar_capacity", &Self::ui_bar_capacity);
    // These two are lists, so the scene has to fill them in the order power, stability, zoom,
    // capacity. show_stat() indexes them by the stat's number.
    schema.field("value_texts", &Self::value_texts);
    schema.field("maximum_texts", &Self::maximum_texts);
    schema.field("btn_mejora_capacidad_normal", &Self::btn_mejora_capacidad_normal);
    schema.field("btn_mejora_capacidad_ads", &Self::btn_mejora_capacidad_ads);

    // The handlers take no argument, hence one per stat for each way to pay.
    schema.message("upgrade_power", &Self::upgrade_power);
    schema.message("upgrade_stability", &Self::upgrade_stability);
    schema.message("upgrade_zoom", &Self::upgrade_zoom);
    schema.message("upgrade_capacity", &Self::upgrade_capacity);
    schema.message("upgrade_capacity_byAds", &Self::upgrade_capacity_byAds);
    schema.message("upgrade_power_now", &Self::upgrade_power_now);
    schema.message("upgrade_stability_now", &Self::upgrade_stability_now);
    schema.message("upgrade_zoom_now", &Self::upgrade_zoom_now);
    schema.message("upgrade_capacity_now", &Self::upgrade_capacity_now);
    schema.message("TryToUpgradePowerByAds", &Self::TryToUpgradePowerByAds);
    schema.message("TryToUpgradeStabilityByAds", &Self::TryToUpgradeStabilityByAds);
    schema.message("TryToUpgradeZoomByAds", &Self::TryToUpgradeZoomByAds);
    schema.message("TryToUpgradeCapabilityByAds", &Self::TryToUpgradeCapabilityByAds);
    schema.message("show_firstweapon", &Self::show_firstweapon);
    schema.message("show_secondweapon", &Self::show_secondweapon);
    schema.message("load_main_scene", &Self::load_main_scene);
}

void MejoraArmaMenuControl::on_create() {
    load_language().check_language();
    // HandleOnSwipe() ignores swipes while this flag is set, so one left set by an earlier screen
    // would block the change of weapon.
    cinderwake().is_ui_window_opened = false;
    // The saved selection is read only if load_if_needed() returns true. Otherwise the selection
    // in memory stands, such as one made earlier in the session.
    if (weapons_manager().load_if_needed())
        weapons_manager().id_arma_selected =
            SaveLoadData::loadInt(save_key::selected_weapon, WeaponId::starter_secondary);
}

void MejoraArmaMenuControl::on_start() {
    // Comes first because refresh() goes through this component's list of running upgrades.
    checkupgradeweapons = find_component<CheckUpgradeWeapons>();
    checkupgradeweapons->updateCheckings();
    cinderwake().ultima_pantalla_visitada = "ImproveWeapon Screen";
    cinderwake().hasupdateeweapon = true;
    show_upper_menu(uiuppermenu_prefab);
    moneycontroller = find_component<moneycontrol>();
    input().gestures.swiped.connect(*this, &MejoraArmaMenuControl::HandleOnSwipe);

    // A selected weapon whose unlock entry is 0 gives way to the primary one. This must precede
    // create_models() and refresh(), which both go by the selected id.
    if (SaveLoadData::loadInt(save_key::weapon_unlocked(weapons_manager().id_arma_selected)) == 0)
        weapons_manager().id_arma_selected = weapons_manager().id_arma_primaria;
    create_models();
    refresh();
    check_tutorial();
    screen_capture().logger_add_line("MENU MEJORAR ARMA");
    uads = ironSourceAdsHandler::Instance();
}

void MejoraArmaMenuControl::create_models() {
    // Creates a model with `arma_pos_ref` and at once moves it to its parking place, so that the
    // slide at the end has a distance to cover.
    const auto parked = [this](int weapon, const Object& parking) {
        Ref<Object> model = create_weapon_model(weapon, arma_pos_ref);
        model->set_position(parking.position());
        return model;
    };
    primaryWeapon = parked(weapons_manager().id_arma_primaria, *PrimaryWeaponHidePos);
    secondaryWeapon = parked(weapons_manager().id_arma_secundaria, *SecondWeaponHidePos);
    // When the selected weapon is an equipped one, `arma_selected` refers to the model just made
    // instead of a second copy. Only a weapon that is neither gets a third model, which no other
    // member refers to: after the next switch_to() it stays parked and cannot be brought back from
    // here.
    if (weapons_manager().id_arma_selected == weapons_manager().id_arma_primaria) {
        arma_selected = primaryWeapon;
    } else if (weapons_manager().id_arma_selected == weapons_manager().id_arma_secundaria) {
        arma_selected = secondaryWeapon;
    } else {
        // A finished upgrade leads here also for a weapon that has been put away since.
        arma_selected = parked(weapons_manager().id_arma_selected, *SecondWeaponHidePos);
    }
    slide(*arma_selected, *arma_pos_ref);
}

// The key is deleted only once the overlay exists and has taken the message. If either fails, the
// key stays and the next start of the screen tries again.
void MejoraArmaMenuControl::check_tutorial() {
    if (!SaveLoadData::exist(tutorial_key)) return;
    const Ref<Object> tutorial = create_tutorial_overlay();
    if (tutorial && tutorial->send("ActivarTutorialImprove")) SaveLoadData::deleteKey(tutorial_key);
}

// Starts from wherever the model is at the time, so callers only name the destination.
void MejoraArmaMenuControl::slide(Object& model, const Object& place) const {
    tween_move_to(model, place.position(), {.time = 0.5f, .delay = 0.1f, .ease = default_ease});
}

// `model` is the weapon coming in, while `parking` is where the one going out is sent. The id
// changes first because refresh() at the end draws whatever weapon is selected.
void MejoraArmaMenuControl::switch_to(int weapon, const Ref<Object>& model, const Object& parking) {
    weapons_manager().id_arma_selected = weapon;
    // The old model has to be sent off before `arma_selected` is replaced. The other way round,
    // the new model would get the parking slide and the old one would stay in view.
    slide(*arma_selected, parking);
    arma_selected = model;
    slide(*arma_selected, *arma_pos_ref);
    // Restarts the countdown, so that the other weapon's times do not linger for a second.
    checkupgradeweapons->updateCheckings();
    // Follows updateCheckings() so that the waiting panels are drawn from the list just read.
    refresh();
}

void MejoraArmaMenuControl::show_firstweapon() {
    // The parking place belongs to the weapon that leaves, so showing the primary one names the
    // secondary one's place.
    switch_to(weapons_manager().id_arma_primaria, primaryWeapon, *SecondWeaponHidePos);
}

void MejoraArmaMenuControl::show_secondweapon() {
    switch_to(weapons_manager().id_arma_secundaria, secondaryWeapon, *PrimaryWeaponHidePos);
}

// Left leads only from the primary to the secondary weapon, and right only back. A selected weapon
// that is neither ignores both directions.
void MejoraArmaMenuControl::HandleOnSwipe(const Swipe& swipe) {
    if (cinderwake().is_ui_window_opened) return;
    if (swipe.direction == SwipeDirection::left &&
        weapons_manager().id_arma_selected == weapons_manager().id_arma_primaria) {
        show_secondweapon();
    } else if (swipe.direction == SwipeDirection::right &&
               weapons_manager().id_arma_selected == weapons_manager().id_arma_secundaria) {
        show_firstweapon();
    }
}

void MejoraArmaMenuControl::refresh() {
    update_show_hide_buttons();
    updateWeaponTexts();
}

void MejoraArmaMenuControl::update_show_hide_buttons() {
    // Purchase and waiting panel of a stat are switched together, so exactly one of them is
    // active.
    const auto show_waiting = [this](WeaponStat stat, bool waiting) {
        for_stat(stat, ui_power, ui_stability, ui_zoom, ui_capacity)->set_active(!waiting);
        for_stat(stat, ui_wait_power, ui_wait_stability, ui_wait_zoom, ui_wait_capacity)->set_active(waiting);
    };
    // All four go back to the purchase first. Without this, a panel would stay up after its
    // upgrade has ended or after a change to a weapon that has none running.
    for (const WeaponStat stat : weapon_stats) show_waiting(stat, false);
    for (const auto& upgrade : checkupgradeweapons->running()) {
        // The list holds the upgrades of all weapons, and those of the others must not touch this
        // one's panels.
        if (upgrade.weapon_id != weapons_manager().id_arma_selected) continue;
        const WeaponStat stat = upgrade.weapon_mejora;
        show_waiting(stat, true);
        // The price falls with the time left, so this is the price at the moment of the refresh.
        for_stat(stat, txtcountergold_power, txtcountergold_stability, txtcountergold_zoom,
                 txtcountergold_capacity)
            ->set_number(golds_now(upgrade.weapon_future_status, stat));
    }

    // Id 0 stands for no secondary weapon, and then both arrows are hidden. With one equipped, the
    // primary weapon shows only the right arrow and any other weapon only the left, including one
    // that has been put away.
    const bool has_secondary = weapons_manager().id_arma_secundaria != 0;
    const bool shows_primary = weapons_manager().id_arma_selected == weapons_manager().id_arma_primaria;
    LeftArrow->set_active(has_secondary && !shows_primary);
    RightArrow->set_active(has_secondary && shows_primary);
}

void MejoraArmaMenuControl::updateWeaponTexts() {
    const int id = weapons_manager().id_arma_selected;
    name_text->set_text(weapons_manager().shown_name(id));
    // Has to run before the texts are built, since the `selected_actual_` values below are those
    // of the selected weapon.
    weapons_manager().update_parameters_selected();
    texto_change->UpdateText();

    // Keeps one decimal even for whole scores: 3 gives "3.0" and then the unit.
    const auto zoom_text = [](float zoom) {
        return with_decimal_mark(format("{:.1f}{}", zoom_score(zoom), zoom_unit()));
    };
    const auto sway_text = [](float sway) { return format("{}%", stability_score(sway)); };
    // `{:g}` drops trailing zeros, so 40.0 reads "40" and 12.5 stays "12.5".
    show_stat(WeaponStat::power, with_decimal_mark(format("{:g}", weapons_manager().selected_actual_power)),
              with_decimal_mark(format("{:g}", weapons_manager().damageShoot_max[id])),
              weapons_manager().status_power_needed());
    show_stat(WeaponStat::stability, sway_text(weapons_manager().selected_actual_stability),
              sway_text(weapons_manager().stability_amplitude_max[id].x),
              weapons_manager().status_stability_needed());
    // A recommended zoom of 0 means that the mission asks for none, so the needed level is passed
    // as 0.
    show_stat(WeaponStat::zoom, zoom_text(weapons_manager().selected_actual_zoom),
              zoom_text(weapons_manager().zoom_max[id]),
              load_mission().mission_recomended_zoom != 0 ? weapons_manager().status_zoom_needed() : 0);
    show_stat(WeaponStat::capacity, format("{}", weapons_manager().selected_actual_capacity),
              format("{}", weapons_manager().bullets_max_max[id]),
              weapons_manager().status_capacidad_needed());

    // A negative cost marks a capacity step that is paid with a video, and its button then
    // replaces the normal one. A cost of 0 still counts as a price.
    const bool takes_video = cost_of(WeaponStat::capacity) < 0;
    btn_mejora_capacidad_ads->set_active(takes_video);
    if (takes_video) btn_mejora_capacidad_normal->set_active(false);
}

void MejoraArmaMenuControl::show_stat(WeaponStat stat, std::string_view value, std::string_view maximum,
                                      int level_needed) {
    // `at` throws if the scene's list has no entry for the stat.
    value_texts.at(static_cast<std::size_t>(stat))->set_text(value);
    maximum_texts.at(static_cast<std::size_t>(stat))->set_text(maximum);

    Text& cost =
        *for_stat(stat, bt_upgrade_power, bt_upgrade_stability, bt_upgrade_zoom, bt_upgrade_capacity);
    cost.set_number(cost_of(stat));
    // Hides the cost together with its parent once the top level is reached. If the maximum were
    // 5, level 4 would still offer a step and level 5 none.
    cost.object().parent()->set_active(level_of(stat) < cinderwake().num_max_status);

    // Only special missions recommend anything of a secondary weapon.
    const bool is_advised = weapons_manager().id_arma_selected != weapons_manager().id_arma_secundaria ||
                            load_mission().mission_type == MissionType::special;
    ProgressBar& bar = *for_stat(stat, ui_bar_power, ui_bar_stability, ui_bar_zoom, ui_bar_capacity);
    bar.updateBar(level_of(stat));
    // 0 is passed when nothing is advised. The test above compares only with the secondary
    // weapon's id, so a selected weapon that is neither equipped one gets the advice like a
    // primary.
    bar.updateBarYellow(is_advised ? level_needed : 0);
}

// Does not check whose time it is given. The caller must pass only times of the selected weapon,
// or they would appear under the wrong one.
void MejoraArmaMenuControl::show_time_left(WeaponStat stat, std::string_view text) {
    for_stat(stat, txttime_power, txttime_stability, txttime_zoom, txttime_capacity)->set_text(text);
}

}  // namespace ashfall
