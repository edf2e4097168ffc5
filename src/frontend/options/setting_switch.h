#pragma once

#include <string>
#include <vector>

#include "frontend/options/player_settings.h"
#include "platform/scene/component.h"

namespace ashfall {

/// An on/off switch of the options. Its flag says which setting it drives.
class button_onoff : public Component {
public:
    static void describe(Schema& schema);

    void change_value();
    // The answers to the platform's question about notifications.
    void AcceptNotifications(const std::string& text);
    void RejectNotifications(const std::string& text);

private:
    void on_enable() override;
    std::vector<FlagSetting> flags() const;
    std::vector<VolumeSetting> volumes() const;
    void draw_marks();

    bool invertireje = false, music = false, soundfx = false, notifications = false;
    bool shadows = false, fov = false, blood = false, fps = false;
    Ref<Object> ui_ok, ui_nook;
    int valor = 1;  ///< The aim's direction.
};

}  // namespace ashfall
