#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace ashfall {

class Animator;
class Text;
class ui_loading_scene;

/// A banner of the main menu that slides in when a special round is due. Until then a line counts down.
class EventBanner : public Component {
public:
    static void describe(Schema& schema);

protected:
    void hide_both();
    void remind(std::string_view invitation, std::string_view time_left);
    /// False when it is in view already.
    bool slide_in();
    /// Stores the time of the round. False when there is nothing to load it with.
    bool begin_round(std::string_view time_key);
    int seconds_since_round() const;

    int lasttimeget = 0;
    Ref<ui_loading_scene> myloader;

private:
    Ref<Object> master;
    Ref<Object> masterRem;
    Ref<Text> remembertext;
    Ref<Object> pointA;  ///< Out of view.
    Ref<Object> pointB;
    bool onPointB = false;
};

/// Offers the be-a-zombie round every six minutes.
class eventoBeZombieUI : public EventBanner {
public:
    static void describe(Schema& schema);

    void Activar();
    void PlayEvent();

private:
    void on_start() override { Activar(); }
    void Updating();

    Ref<Animator> anim_zombie;
    Ref<Animator> anim_human;
};

/// Offers the bonus round every six hours, under the reward scheme that has it.
class generatorCoins : public EventBanner {
public:
    static void describe(Schema& schema);

    void Activar();
    void GetCoins();

private:
    void on_start() override { Activar(); }
    void Updating();
};

}  // namespace ashfall
