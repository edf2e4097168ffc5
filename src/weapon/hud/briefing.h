#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class AutoFireCS;
class Sprite;
class Text;

/// Names the mission and its goal before play, and offers the start button after a moment.
class UIGameInitialControl : public Component {
public:
    static void describe(Schema& schema);

    void startGame();

private:
    void on_create() override;
    void on_start() override;
    void show_weather();
    void show_reward();
    void startGame2();

    Ref<Text> description_mission_text, description_mission_text2, title_region, reward_mission_text;
    Ref<Object> reward_obj, button_start;
    Ref<Sprite> weather_sprite;
    Ref<Object> cameraZombie;     // The flight over the scene.
    Ref<Object> BrokenScreen;     // In its place where finding the zombies is the task.
    Ref<Object> helicopter_view;  // In its place in a mission flown in the helicopter.

    Ref<AutoFireCS> autofire;
    bool isStartingGame = false;
};

}  // namespace ashfall
