/*
 * Takes a power-up from the press of its button to the end of its time. The activate_ methods
 * filter the press and call ask_to_use, which stops the game and leads to a question, to the shop
 * dialog or straight to activate_powerup. spend() then charges one unit and, except for the radar,
 * starts the countdown that ends in expire. pre_select_powerup carries the choice from the dialog
 * to its answer, and no_activate_powerup clears it and lets the game run again.
 */
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/utility/activity_log.h"
#include "core/weapons/weapon_table.h"
#include "mission/controller/scene_controller.h"
#include "platform/ui/text.h"
#include "weapon/controller/power_up_rules.h"
#include "weapon/hud/power_up_button.h"

namespace ashfall {

void AutoFireCS::activate_spanky() {
    if (bool_spankys || cinderwake().MODE_CUTSCENE) return;
    mycreatemutantes->desactivar_warnings();
    ask_to_use(PowerUp::slow_motion);
}

void AutoFireCS::activate_bullet_hollow() {
    if (bool_balasespeciales || cinderwake().MODE_CUTSCENE) return;
    mycreatemutantes->desactivar_warnings();
    ask_to_use(PowerUp::hollow_bullets);
}

void AutoFireCS::activate_radar() {
    if (cinderwake().MODE_CUTSCENE || is_reloading || bool_spankys) return;
    // A press while the radar runs closes it early.
    if (bool_radar) return desactivar_radar_from_radar();
    ask_to_use(PowerUp::radar);
}

void AutoFireCS::activate_dog_helper() {
    if (bool_dogs) return;
    // With no dog the button only remembers what was asked for; nothing opens.
    if (dogs <= 0) {
        pre_select_powerup = PowerUp::dog;
        return;
    }
    ask_to_use(PowerUp::dog);
}

void AutoFireCS::activate_more_missiles() {
    ask_to_use(PowerUp::missiles);
}

// The social panel has stored its gift of dogs by now: the stock on file is the one to hold.
void AutoFireCS::add_dogs_from_fb() {
    dogs = SaveLoadData::loadInt(save_key::dogs);
    activate_dog_helper();
}

void AutoFireCS::ask_to_use(PowerUp power_up) {
    pre_select_powerup = power_up;
    // Keeps swap_weapon from acting while a dialog is open; no_activate_powerup lifts this
    // together with the time scale of 0.
    isfiring = true;
    set_time_scale(0);
    cinderwake().is_ui_window_opened = true;
    // Missiles are tested first because PowerUpRules::of throws for them.
    if (power_up == PowerUp::missiles || this->*PowerUpRules::of(power_up).stock <= 0)
        return open_comprar_mas();
    // A dog is confirmed even with open_question_powerups off.
    if (!open_question_powerups && power_up != PowerUp::dog) return activate_powerup();

    aceptar_powerup_text->set_text(question_about(power_up));
    ui_aceptar_powerup->set_active(true);
}

void AutoFireCS::open_comprar_mas() {
    const int pack = pack_of(pre_select_powerup);
    const bool costs_gold = weapons_manager().ismoneyorgold[pack] == Currency::gold;
    ui_comprar_mas->set_active(true);
    ui_comprar_mas_title->set_text(shortage_of(pre_select_powerup));
    ui_comprar_mas_gold_icon->set_active(costs_gold);
    ui_comprar_mas_money_icon->set_active(!costs_gold);
    (costs_gold ? ui_comprar_mas_gold_value : ui_comprar_mas_money_value)
        ->set_number(weapons_manager().price[pack]);
}

void AutoFireCS::comprar_una_mas() {
    if (pre_select_powerup == PowerUp::none) return;
    const int pack = pack_of(pre_select_powerup);
    const std::string_view purse =
        weapons_manager().ismoneyorgold[pack] == Currency::gold ? save_key::gold : save_key::money;
    const int change = SaveLoadData::loadInt(purse) - weapons_manager().price[pack];
    // A purse of 100 against a price of 120 gives -20: nothing is saved and the dialog stays open.
    // An exact sum gives 0 and goes through.
    if (change < 0) return;

    SaveLoadData::saveInt(purse, change);
    if (pre_select_powerup == PowerUp::missiles) {
        bullets_remain += cinderwake().shop_pack_consumibles_count;
        store_missiles();
    } else {
        const PowerUpRules& rules = PowerUpRules::of(pre_select_powerup);
        SaveLoadData::saveInt(rules.stock_key,
                              this->*rules.stock += cinderwake().shop_pack_consumibles_count);
    }
    // One unit is used at once: a pack of 3 on an empty stock is saved as 3, then spend() saves 2.
    activate_powerup();
}

void AutoFireCS::activate_powerup() {
    const PowerUp power_up = pre_select_powerup;
    if (power_up == PowerUp::missiles) {
        create_misil();
        activaButtonFire();
        update_gui_text();
    } else if (power_up != PowerUp::none && spend(power_up)) {
        if (power_up == PowerUp::slow_motion) set_slow_motion(true);
        if (power_up == PowerUp::hollow_bullets) set_hollow_bullets(true);
        if (power_up == PowerUp::dog) createDog();
        if (power_up == PowerUp::radar) run(post_activate_radar(), "post_activate_radar");
    }
    // Runs even when spend() refuses, otherwise the game would stay stopped.
    no_activate_powerup();
}

void AutoFireCS::no_activate_powerup() {
    mycreatemutantes->activar_warnings();
    isfiring = false;
    cinderwake().is_ui_window_opened = false;
    ui_aceptar_powerup->set_active(false);
    ui_comprar_mas->set_active(false);
    pre_select_powerup = PowerUp::none;
    set_time_scale(1);
}

bool AutoFireCS::spend(PowerUp power_up) {
    const PowerUpRules& rules = PowerUpRules::of(power_up);
    // Checked before anything is changed, so a refusal costs nothing.
    if (this->*rules.stock <= 0 || this->*rules.running) return false;

    SaveLoadData::saveInt(rules.stock_key, --(this->*rules.stock));
    SaveLoadData::saveIntIncremental(rules.uses_key);
    ++rules.uses_in_mission;
    ++rules.uses_in_metrics;
    screen_capture().logger_add_line(rules.log_line);

    this->*rules.running = true;
    update_extrapowers();
    if (power_up == PowerUp::radar) return true;  // Its time runs once the device is in hand.
    // The radar is locked while another power-up runs; expire asks for it to be unlocked.
    enable_button(PowerUp::radar, false);
    start_countdown(rules);
    return true;
}

void AutoFireCS::start_countdown(const PowerUpRules& rules) {
    // The end is fixed once and a tick measures the time left, so late ticks do not add up: with
    // 3.4 left the button shows 3. Capturing rules by reference works because the rows are static;
    // a local copy would be gone by the first later tick.
    every(0, 1, rules.countdown_timer, [this, &rules, end_time = game_time() + rules.seconds] {
        const bool is_radar = rules.power_up == PowerUp::radar;
        // Ticks outside play are skipped but end_time is not moved, so a radar whose time ran out
        // meanwhile closes on the next tick in play.
        if (is_radar && cinderwake().status_game != GameStatus::playing) return;
        const float remaining = end_time - game_time();
        if (remaining <= 0) return expire(rules);

        (this->*rules.button)->show_remaining(floor_to_int(remaining));
        if (is_radar) after(0.5f, "sound_radar", [this] { play_effect(radar_soundclip); });
    });
}

void AutoFireCS::expire(const PowerUpRules& rules) {
    // The closing routine cancels the radar's timer and clears bool_radar itself.
    if (rules.power_up == PowerUp::radar) return desactivar_radar_from_radar();
    cancel(rules.countdown_timer);
    // Must come before enable_button below, which refuses the radar while bool_spankys is set. If
    // hollow bullets expire during slow motion, the radar therefore stays locked.
    this->*rules.running = false;
    if (rules.power_up == PowerUp::slow_motion) set_slow_motion(false);
    if (rules.power_up == PowerUp::hollow_bullets) set_hollow_bullets(false);
    enable_button(PowerUp::radar, true);
    update_extrapowers();
}

void AutoFireCS::update_powers_from_secretbox() {
    for (const PowerUp power_up : power_ups_with_buttons) {
        const PowerUpRules& rules = PowerUpRules::of(power_up);
        this->*rules.stock = SaveLoadData::loadInt(rules.stock_key);
    }
    update_extrapowers();
}

void AutoFireCS::update_extrapowers() {
    for (const PowerUp power_up : power_ups_with_buttons) {
        const PowerUpRules& rules = PowerUpRules::of(power_up);
        PowerUpButton& button = *(this->*rules.button);
        if (!(this->*rules.allowed)) button.object().set_active(false);
        button.show(this->*rules.stock, this->*rules.running);
    }
}

// Disabling the radar works even when it is not allowed. Enabling needs the allowed flag, and for
// the radar also that no reload and no slow motion is under way.
void AutoFireCS::enable_button(PowerUp power_up, bool enabled) {
    const PowerUpRules& rules = PowerUpRules::of(power_up);
    const bool is_radar = power_up == PowerUp::radar;
    if (is_radar && enabled && (is_reloading || bool_spankys)) return;
    if (this->*rules.allowed || (is_radar && !enabled)) (this->*rules.button)->set_usable(enabled);
}

}  // namespace ashfall
