#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace ashfall {

class AutoFireCS;
class Button;
class createmutantes;

/// The overlay that teaches: a lesson in each of the first missions, and a pointer through the menus.
/// Each group of operations has the source file that its heading names.
class ModeTutorial : public Component {
public:
    static void describe(Schema& schema);

    // lessons.cpp
    void ActivarTutorialGame(int step);
    /// Adds the zoom bar to the first lesson, if the bar has been pulled down.
    void check_scrollbar();
    void freeze_zombie();
    void check_change_weapon_off();

    // menus.cpp
    void ActivarTutorialMenu(int step);
    void ActivarTutorialMissions(int step);
    void ActivarTutorialImprove();
    void press_tutorial_main_screen_1_1();
    void press_tutorial_missions_screen_1_1();
    void tutorial_improve_screen_1_2() { turn_page(steps_menu_improve, 0); }
    void tutorial_improve_screen_1_3() { turn_page(steps_menu_improve, 1); }
    void tutorial_improve_screen_1_4() { turn_page(steps_menu_improve, 2); }
    void tutorial_improve_screen_1_5();

private:
    /// The places in `steps_games`.
    enum class Panel { look, zoom, zoom_bar, fire, move = 5, swap, slow_motion, hollow_bullets, radar };
    /// Paths below the HUD.
    using Controls = std::initializer_list<std::string_view>;

    void on_start() override;
    void on_disable() override { cancel("watch_humans"); }

    // tutorial.cpp
    static Ref<Object> control(std::string_view path);
    static void show(Controls controls);
    static void hide(Controls controls);
    void show_panel(Panel panel, bool shown = true);
    /// Waits for one step of a HUD control's next press, in place of whatever it was waiting for.
    void hook(std::string_view path, Signal<> Button::*step, std::function<void()> action);
    void unhook();
    /// Stops everyone in the scene and keeps the player from firing, or lets all go on.
    void hold_scene(bool held);
    void hold_time(bool held);
    void watch_humans(float interval = 0.025f);
    void end_lesson();

    // lessons.cpp
    void teach_aiming();
    void look_for_zombie();
    void ask_for_zoom();
    void ask_for_zoom_bar();
    void ask_for_shot();
    void teach_zooming_first();
    void check_zoomed_shot(bool until_missed);
    void teach_swapping();
    void teach_moving();
    void point_to_side(std::string_view button);
    void finish_move(std::string_view button);

    // power_up_lessons.cpp
    void forbid_power_ups();
    void teach_slow_motion();
    void ask_for_slow_motion();
    void ask_for_hollow_bullets();
    void teach_radar();
    void ask_for_radar();
    void offer_dog_and_radar();
    static void move_secret_boxes(Vec3 first);

    // menus.cpp
    /// Hides a panel and shows the one after it.
    static void turn_page(const std::vector<Ref<Object>>& panels, std::size_t page);

    std::vector<Ref<Object>> steps_games, steps_menu_main, steps_menu_missions, steps_menu_improve;
    Ref<Object> cam_tut_spankys;  // An optional view that opens the slow-motion lesson.
    Ref<Object> ishuman, remember_zoom, leftmovemark, rightmovemark;
    LayerMask HitLayers;

    Ref<AutoFireCS> sniper;
    Ref<createmutantes> scene;
    Ref<Button> button_item;  // The one that is hooked.
    bool tuto1freeze = false;
};

}  // namespace ashfall
