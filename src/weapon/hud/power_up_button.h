#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ashfall {

class Sprite;
class Text;

/// Lets a button be pressed, or dims it and lets fingers through.
void enable_hud_button(Object& button, bool enabled, float dimmed_alpha = 0.25f);

/// How one power-up looks on the HUD: its stock, and while it runs a lit, pulsing icon and a countdown.
class PowerUpButton : public Component {
public:
    static void describe(Schema& schema);
    void verify() const override;

    void show(int stock, bool running);
    void show_remaining(int seconds);
    void set_usable(bool usable);

    Ref<Sprite> face;  ///< On the object that takes the press.

private:
    void on_create() override;

    Ref<Sprite> icon;
    Ref<Text> count;
    Ref<Text> countdown;
    Color color_iluminado;
    std::string running_image;
    std::string idle_image;
    bool is_running = false;
};

}  // namespace ashfall
