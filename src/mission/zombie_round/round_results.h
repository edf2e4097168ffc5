#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class Text;
class ZombieMultiplayerControl;

/// The results of the be-a-zombie round. Its offer of a video has no video behind it, and pays nothing.
class ui_resultado_beZombie : public Component {
public:
    static void describe(Schema& schema);

    void go_video_reward();
    void salir();

private:
    void on_start() override;
    void cobrar();

    Ref<Text> title_text, humans_text, total_text, extra_premio_text, extra_premio_title_text;
    Ref<Object> perfect_obj, extra_premio_obj;
    Ref<ZombieMultiplayerControl> myzombieControl;
    int dinerototal = 0;
};

}  // namespace ashfall
