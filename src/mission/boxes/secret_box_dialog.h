#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class AutoFireCS;
class Sprite;
class Text;
class boxhelp;
class createmutantes;

/// Holds the mission while the player opens a secret box or leaves it shut.
class boxhelp_ui : public Component {
public:
    static void describe(Schema& schema);

    void open_box();
    void close_box();

    Ref<boxhelp> box;

private:
    void on_start() override;
    void open_box2();
    void hold_mission(bool held);

    Ref<Object> secret_box, btn_open, btn_close, btn_ok;
    Ref<Sprite> icon;
    Ref<Text> title_text, mensaje_text, valor_text;

    Ref<createmutantes> mycreatemutantes;
    Ref<AutoFireCS> myautofire;
    bool is_closed = false;
};

}  // namespace ashfall
