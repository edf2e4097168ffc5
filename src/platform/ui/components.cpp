/*
 * Passes the component types of the interface toolkit to the registry.
 */
#include "platform/ui/components.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/effects.h"
#include "platform/ui/fill_bar.h"
#include "platform/ui/joystick.h"
#include "platform/ui/modal_box.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"
#include "platform/ui/toggle.h"

namespace ashfall {

// A new component has to join one of these lists before a scene or template can name it. How the
// types are split between the two calls makes no difference to that.
void register_ui_components() {
    register_components<Canvas, Anchor, ModalBox, Sprite, Text, FillBar, Joystick, Tint, PopIn, Porthole>();
    register_components<TouchArea, Button, Toggle, ToggleGroup, ScrollArea, ScrollBar, TextInput>();
}

}  // namespace ashfall
