#include "drive/buttons.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "drive/hands.h"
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
    return std::ranges::find(ways_out, button.click_message) != ways_out.end();
}

}  // namespace ashfall
