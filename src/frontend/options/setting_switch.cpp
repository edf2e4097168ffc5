/*
 * Drives one or more player settings from a single on/off switch, chosen by the flags set in the
 * scene. The flags are turned into lists of settings, and the same lists serve loading, changing
 * and drawing. The aim's direction has no such entry and is handled apart through valor. A change
 * goes to the setting first, then to the part of the game that uses it, and last to the marks.
 */
#include "frontend/options/setting_switch.h"

#include "core/save/save_keys.h"
#include "core/state/game_state.h"
#include "frontend/menu/music.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"

namespace ashfall {

void button_onoff::describe(Schema& schema) {
    schema.field("invertireje", &button_onoff::invertireje);
    schema.field("music", &button_onoff::music);
    schema.field("soundfx", &button_onoff::soundfx);
    schema.field("notifications", &button_onoff::notifications);
    schema.field("shadows", &button_onoff::shadows);
    schema.field("fov", &button_onoff::fov);
    schema.field("blood", &button_onoff::blood);
    schema.field("fps", &button_onoff::fps);
    schema.field("ui_ok", &button_onoff::ui_ok);
    schema.field("ui_nook", &button_onoff::ui_nook);
    schema.message("change_value", &button_onoff::change_value);
    schema.message("AcceptNotifications", &button_onoff::AcceptNotifications);
    schema.message("RejectNotifications", &button_onoff::RejectNotifications);
}

// Built anew at each call, and empty for a switch that drives no flag, so the loops over it then
// do nothing.
std::vector<FlagSetting> button_onoff::flags() const {
    std::vector<FlagSetting> driven;
    if (notifications) driven.push_back(player_setting::notifications);
    if (shadows) driven.push_back(player_setting::shadows);
    if (fov) driven.push_back(player_setting::field_of_view);
    if (blood) driven.push_back(player_setting::blood);
    if (fps) driven.push_back(player_setting::sixty_frames);
    return driven;
}

std::vector<VolumeSetting> button_onoff::volumes() const {
    std::vector<VolumeSetting> driven;
    if (music) driven.push_back(player_setting::music);
    if (soundfx) driven.push_back(player_setting::effects);
    return driven;
}

void button_onoff::on_enable() {
    // With nothing stored, the direction already in the game state stands.
    valor = preferences().get_int(preference_key::aim_direction, cinderwake().ejes);
    for (const VolumeSetting& setting : volumes()) setting.load();
    for (const FlagSetting& setting : flags()) setting.load();
    if (shadows || fov) apply_picture_switches();
    draw_marks();
}

void button_onoff::change_value() {
    if (invertireje) {
        // The direction is 1 or -1, so changing its sign flips it. The game state and valor must
        // stay equal, since draw_marks reads valor.
        cinderwake().ejes = valor = -valor;
        preferences().set_int(preference_key::aim_direction, valor);
    }
    for (const VolumeSetting& setting : volumes()) setting.toggle();
    for (const FlagSetting& setting : flags()) setting.set(!setting.flag());
    if (music) {
        // The toggle changes just the number in the game state. The music objects in the scene
        // have to be told to take it up.
        for (const Ref<MusicVolume>& band : find_components<MusicVolume>()) band->updateVolume();
    }
    if (fps) apply_frame_rate();
    if (shadows || fov) apply_picture_switches();
    draw_marks();
}

void button_onoff::draw_marks() {
    // Starts from the aim's direction, where -1 counts as on. Any volume or flag this switch
    // drives then overrides that, the last one in the lists deciding.
    bool is_on = valor != 1;
    for (const VolumeSetting& setting : volumes()) is_on = setting.volume() > 0;
    for (const FlagSetting& setting : flags()) is_on = setting.flag();
    ui_ok->set_active(is_on);
    ui_nook->set_active(!is_on);
}

void button_onoff::AcceptNotifications(const std::string& /*text*/) {
    log_debug("Notifications allowed");
    player_setting::notifications.set(true);
    draw_marks();
}

// Leaves the setting and the marks as they were.
void button_onoff::RejectNotifications(const std::string& /*text*/) {
    log_debug("Notifications canceled");
}

}  // namespace ashfall
