#pragma once

#include "core/state/constants.h"
#include "platform/scene/component.h"

namespace ashfall {

class AudioSource;
class AutoFireCS;
class HelicopterController;
class Text;

/// The pause: it stops time and sound, restates the goal, and offers to resume or to give up.
class ControlPause : public Component {
public:
    static void describe(Schema& schema);

    void reanudar();
    void menuprincipal();

private:
    void on_start() override;
    void start2();
    void hold_mission(bool held);

    Ref<Text> mission_description, zombieslefttext;
    Ref<Object> posref;  // Takes a copy of the HUD's zombie count.

    Ref<AutoFireCS> myautofire;
    Ref<AudioSource> music;
    Ref<HelicopterController> myhelicopter;
    GameStatus oldstatus = GameStatus::playing;
};

}  // namespace ashfall
