/*
 * Ties the player's switches and volumes to fields of the shared game state and fits the defaults
 * to the device. A setting pairs a preferences key with a pointer to its field: loading copies the
 * stored value into the field, while `set` and `toggle` write both. The renderer and the frame
 * rate do not follow the fields by themselves, so `apply_picture_switches` or `apply_frame_rate`
 * must run after a change. Aim sensitivity stands apart and goes through `SaveLoadData`.
 */
#include "frontend/options/player_settings.h"

#include <algorithm>
#include <array>

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"

namespace ashfall {

namespace player_setting {

const FlagSetting notifications{"allow_notifications", &Cinderwake::ALLOW_NOTIFICATIONS};
const FlagSetting shadows{"allow_shadows", &Cinderwake::show_shadows};
const FlagSetting field_of_view{preference_key::high_effects, &Cinderwake::show_HIGH_EFFECTS};
const FlagSetting blood{"show_bloodfx", &Cinderwake::show_bloodfx};
const FlagSetting sixty_frames{"force_60fps", &Cinderwake::force60fps};
// The last value is the level that `toggle` returns to, and also the volume used by
// `load_menu_settings` when nothing is stored.
const VolumeSetting music{"music", &Cinderwake::music_volumen, 0.15f};
const VolumeSetting effects{"soundfx", &Cinderwake::effects_volumen, 1};

}  // namespace player_setting

namespace {

constexpr int widest_small_screen = 960;
constexpr int high_frame_rate = 60;
constexpr float sensitivity_steps = 9;

constexpr std::array high_end_devices{
    "Galaxy S10",     "Galaxy S20",  "Galaxy S9",    "Galaxy Note9",      "Huawei P20",  "Galaxy Note10",
    "Galaxy Note20",  "Huawei P30",  "Xiaomi Mi 10", "Xiaomi Mi Note 10", "Huawei P40",  "OPPO Find X2",
    "OnePlus 8",      "Xiaomi Poco", "Realme X3",    "Vivo X51",          "OPPO Reno 4", "Realme X2",
    "Huawei Mate 30", "Honor 20",    "Honor V20"};

bool is_high_end(const std::string& device) {
    // Looks for the name anywhere in the model, so longer variants of a listed name match as well.
    // Case matters.
    return std::ranges::any_of(high_end_devices,
                               [&](const char* name) { return device.find(name) != std::string::npos; });
}

float highest_sensitivity() {
    // Nine steps above the minimum make ten positions. With a minimum of 1 and a step of 0.5 the
    // top would be 5.5.
    return cinderwake().move_sensibilidad_min + sensitivity_steps * cinderwake().move_sensibilidad_scalon;
}

void load_or(const FlagSetting& setting, bool absent) {
    // Comes before `load`, which falls back on the field's present value when the key is absent.
    // The default itself is not stored.
    setting.flag() = absent;
    setting.load();
}

void choose_quality() {
    const bool is_small = host().screen_size().width <= widest_small_screen;
    cinderwake().resolucion = is_small ? calidad::minimal : calidad::normal;
    if (is_small) cinderwake().show_GLOW_EFFECTS = false;
    set_bones_per_point(1);
    cinderwake().multiplier_cam_size_aditional = 0.7f;
    cinderwake().show_SpecialEffectsFX = false;
    // A stored choice is kept. Without one the switch is turned off and stored, so later runs find
    // the key and take the loading branch.
    for (const FlagSetting& costly : {player_setting::shadows, player_setting::field_of_view})
        preferences().has(costly.key) ? costly.load() : costly.set(false);
    // Has to wait until both switches above are settled, because it copies them into the render
    // budget.
    apply_picture_switches();
    load_or(player_setting::blood, true);
}

// The lowest step counts as damage too.
void repair_sensitivity() {
    // A missing value reads as the default, so it is not mistaken for damage as long as that
    // default lies within the range.
    const float stored = stored_sensitivity();
    if (stored <= cinderwake().move_sensibilidad_min || stored > highest_sensitivity())
        SaveLoadData::saveFloat(save_key::aim_sensitivity, cinderwake().move_sensibilidad_default);
}

void choose_frame_rate() {
    const FlagSetting& sixty = player_setting::sixty_frames;
    // True only while neither a choice nor an install date is stored. This must therefore run
    // before the install date is written, or a capable new device would not get the higher rate.
    const bool is_undecided =
        !preferences().has(sixty.key) && !preferences().has(preference_key::install_date);
    // `set` stores the decision, so the load below reads it back now and on later runs.
    if (is_undecided && is_high_end(host().device().model)) sixty.set(true);
    load_or(sixty, false);
    apply_frame_rate();
}

}  // namespace

bool& FlagSetting::flag() const {
    return cinderwake().*field;
}

void FlagSetting::load() const {
    // Any stored number above 0 counts as on. With no key the field keeps its value.
    flag() = preferences().get_int(key, flag() ? 1 : 0) > 0;
}

void FlagSetting::set(bool on) const {
    flag() = on;
    preferences().set_int(key, on ? 1 : 0);
}

float& VolumeSetting::volume() const {
    return cinderwake().*field;
}

void VolumeSetting::load() const {
    volume() = preferences().get_float(key, volume());
}

void VolumeSetting::toggle() const {
    // Any audible volume goes to 0, and the way back leads to `level`, not to the earlier volume:
    // music at 0.4 becomes 0 and then 0.15.
    volume() = volume() > 0 ? 0 : level;
    preferences().set_float(key, volume());
}

void fit_settings_to_device() {
    choose_quality();
    repair_sensitivity();
    choose_frame_rate();
}

void load_menu_settings() {
    cinderwake().ejes = preferences().get_int(preference_key::aim_direction, cinderwake().ejes);
    // Does not use `load`, whose fallback is the present volume: an absent key has to give the
    // setting's own level here.
    for (const VolumeSetting& sound : {player_setting::music, player_setting::effects})
        sound.volume() = preferences().get_float(sound.key, sound.level);
    load_or(player_setting::notifications, true);
}

void apply_picture_switches() {
    // Replaces the whole budget, so a field not named here returns to its default.
    render_system().budget = {.live_shadows = cinderwake().show_shadows,
                              .lens_effects = cinderwake().show_HIGH_EFFECTS};
}

void apply_frame_rate() {
    set_frame_rate(cinderwake().force60fps ? high_frame_rate : cinderwake().maxFramesPerSecond);
}

float stored_sensitivity() {
    return SaveLoadData::loadFloat(save_key::aim_sensitivity, cinderwake().move_sensibilidad_default);
}

float stepped_sensitivity(float value, int steps) {
    // With a minimum of 1 and a step of 0.5, two steps up from 2 give 3, and two steps down stop
    // at 1.
    return std::clamp(value + static_cast<float>(steps) * cinderwake().move_sensibilidad_scalon,
                      cinderwake().move_sensibilidad_min, highest_sensitivity());
}

}  // namespace ashfall
