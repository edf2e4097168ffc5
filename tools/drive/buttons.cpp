#include "drive/buttons.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "drive/eyes.h"
#include "drive/hands.h"
#include "platform/base/text.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/picking.h"

namespace ashfall {
namespace {

constexpr std::array ways_out{"menuprincipal",
                              "go_to_main_menu",
                              "salir",
                              "button_back",
                              "go_back",
                              "Atras",
                              "atras",
                              "regresar",
                              "close",
                              "close_ui",
                              "cerrar",
                              "close_box",
                              "close_panel",
                              "close_opened_window",
                              "Press_close",
                              "TryToCloseStore",
                              "CloseRequireInternet",
                              "close_purchase_question",
                              "hide",
                              "dismiss",
                              "decline",
                              "rechazar_oferta",
                              "RemindLater",
                              "keep_game",
                              "load_main_scene",
                              "cancel_delete",
                              "saltar_intro",
                              "TryToContinue"};
/// Buttons that lead away when the finger lifts from them, not when they are clicked.
constexpr std::array ways_out_on_release{"back"};

/// The players' editor's lesson, tap by tap: a human at 106, and a zombie from 219 over 26 to him. Each
/// step leaves only its own tap within reach, so the last of these that can be tapped is the next.
constexpr std::array lesson{"intro/btn_start",    "btn_addhuman",        "spawn_container/106",
                            "btn_savecharacter",  "btn_addzombie",       "spawn_container/219",
                            "spawn_container/26", "spawn_container/106", "btn_savecharacter",
                            "step8/btn_next",     "step9/btn_next"};

bool is_lesson_under_way() {
    if (!shown_objects("TUTORIAL_EDITOR/top/intro").empty()) return true;
    for (int step = 0; step < 10; ++step) {
        if (!shown_objects(format("TUTORIAL_EDITOR/place/steps/step{}", step)).empty()) return true;
    }
    return false;
}

/// A point of the map that the lesson asks for takes taps, while the others do not. When it is off the
/// screen, the map is dragged towards it, as a player would look for it.
bool tap_asked_point(std::string_view path) {
    const std::vector<Ref<Object>> boxes = shown_objects(path);
    if (boxes.empty()) return false;
    const Object& box = *boxes.front();
    const Ref<Collider> collider = box.component_in_children<Collider>();
    if (!collider || !collider->is_enabled()) return false;
    if (tap_if_possible(path)) return true;
    for (const Ref<Camera>& camera : find_components<Camera>()) {
        const Vec3 seen = camera->world_to_screen(box.position());
        if (!camera->is_enabled() || !camera->shows(box) || seen.z < camera->near) continue;
        const Vec2 middle = screen_center();
        const Vec2 reach = middle * 0.8f;
        drag(middle, clamp(middle - Vec2(seen), -reach, reach));
        return true;
    }
    return false;
}

}  // namespace

std::vector<Ref<Button>> reachable_buttons() {
    std::vector<Ref<Button>> buttons;
    for (const Ref<Button>& button : find_components<Button>()) {
        if (is_reachable(*button)) buttons.push_back(button);
    }
    return buttons;
}

bool try_tap(const Button& button) {
    try {
        tap(button.object().path());
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool is_way_out(const Button& button) {
    return std::ranges::find(ways_out, button.click_message) != ways_out.end() ||
           std::ranges::find(ways_out_on_release, button.release_message) != ways_out_on_release.end();
}

bool take_a_lesson_step() {
    if (!is_lesson_under_way()) return false;
    return std::any_of(lesson.rbegin(), lesson.rend(), [](std::string_view path) {
        return path.starts_with("spawn_container/") ? tap_asked_point(path) : tap_if_possible(path);
    });
}

}  // namespace ashfall
