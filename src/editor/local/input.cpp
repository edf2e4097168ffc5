/*
 * Turns finger presses and lifts into work on the map's characters. A press on the interface
 * pauses the camera's touch actions and records the finger, so that its lift is ignored. Other
 * lifts act unless the camera is being dragged or pinched: they change the path while a character
 * is open, and otherwise open the one whose start box was touched.
 */
#include <algorithm>

#include "core/state/constants.h"
#include "editor/local/local_editor.h"
#include "editor/widgets/camera_touch_actions.h"
#include "editor/widgets/character_row.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/ui/picking.h"

namespace ashfall {

Ref<Object> ModeEditorLocal::touched(const Finger& finger) const {
    // Only the boxes count in the world: the map's own colliders would hide them.
    return object_under(finger.position, LayerMask::of(Layer::editor_spawn, Layer::editor_character));
}

void ModeEditorLocal::on_finger_down(const Finger& finger) {
    const Ref<Object> object = touched(finger);
    if (!object) return;
    log_debug("e.selection:{}", object->layer());
    if (object->layer() != Layer::interface) return;
    if (mytouchactions) mytouchactions->set_enabled(false);
    fingers_on_interface.insert(finger.index);
}

void ModeEditorLocal::on_finger_up(const Finger& finger) {
    // Done before any return, so that no kind of lift leaves the camera's touch actions off.
    if (mytouchactions) mytouchactions->set_enabled(true);
    // A button that it pressed may have hidden itself by now, and must not let the lift through to the map.
    if (fingers_on_interface.erase(finger.index) > 0) return;
    const Ref<Object> object = touched(finger);
    if (!object) return;
    log_debug("e.selection:{}", object->layer());
    if (mytouchactions && (mytouchactions->isDragging || mytouchactions->isPinching)) return;

    if (creating_new_zombie_state) {
        if (object->layer() == Layer::editor_spawn) {
            // A box's name is its index in `spawns`: "12" gives 12, and a name that is no number
            // gives -1 and is passed over.
            const int spawn = parse_int(object->name()).value_or(-1);
            if (!points_selected.empty() && points_selected.front() == spawn) return;
            if (spawn >= 0) tap_spawn(spawn);
        }
        return check_ui_character();
    }
    if (object->layer() != Layer::editor_character) return;
    const auto box = std::ranges::find_if(characters, [&](const Character& each) {
        // The object hit may be a part inside the start box, which counts as the box itself.
        return each.start_box.get() == object.get() || (each.start_box && object->is_within(*each.start_box));
    });
    if (box == characters.end()) return;
    select_character(box->uniqueID, box->is_zombie());
    check_ui_character();
}

}  // namespace ashfall
