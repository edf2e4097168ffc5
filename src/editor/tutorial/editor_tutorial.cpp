/*
 * Leads the player through a fixed chain of steps in the level editor. Steps 1 to 8 each swap the
 * visible panel, limit which buttons or spawn boxes respond, and arm one wait that names the
 * following step. A wait ends on a button's release or when a given spawn turns up in the editor's
 * `points_selected`, and then calls that step. Steps 9 to 11 arm no wait; 1, 10 and 11 are also
 * schema messages. All of them rely on the references that on_start takes from the editor.
 */
#include "editor/tutorial/editor_tutorial.h"

#include <algorithm>

#include "editor/level_store.h"
#include "editor/local/local_editor.h"
#include "editor/widgets/camera_touch_actions.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/math/color.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"

namespace ashfall {
namespace {

constexpr int human_spawn = 106;
constexpr int zombie_start = 219;
constexpr int zombie_turn = 26;
constexpr float poll = 0.1f;
const Vec3 zombie_view{-13, 0, 10};
constexpr Color asked_for{0.96f, 0.76f, 0.24f, 1};
// A factor on the plain alpha, not an alpha itself: a plain box at 0.8 fades to 0.24.
constexpr float faded = 0.3f;
constexpr float asked_scale = 1.6f;

// An empty reference is skipped, so callers can pass objects that a scene leaves unset.
void show(const Ref<Object>& object, bool shown) {
    if (object) object->set_active(shown);
}

/// What holds a panel of the editor. The editor shows and hides the panel as it goes, so the tutorial
/// keeps it out of sight one step further up.
Ref<Object> panels_of(const Ref<Object>& panel) {
    return panel ? panel->parent() : Ref<Object>();
}

}  // namespace

void TutorialEditor::describe(Schema& schema) {
    schema.field("step0a", &TutorialEditor::step0a);
    schema.field("steps_tutorial", &TutorialEditor::steps_tutorial);
    schema.message("tutorial_1", &TutorialEditor::tutorial_1);
    schema.message("tutorial_10", &TutorialEditor::tutorial_10);
    schema.message("tutorial_11", &TutorialEditor::tutorial_11);
}

void TutorialEditor::on_start() {
    // Written before the editor is looked up, so the preference is set even when the lookup fails.
    preferences().set_int(level_key::tutorial_hidden, 1);
    myeditor = find_component<ModeEditorLocal>();
    if (!myeditor) return log_error("the editor's tutorial has no editor to show");
    btn_addzombie = myeditor->btn_addzombie;
    btn_addhuman = myeditor->btn_addhuman;
    btn_savecharacter = myeditor->btn_savecharacter;
    // Everything hidden here has a later step that shows it again; a new entry needs one too. The
    // two parameter panels are hidden through their parents, because the editor switches the
    // panels themselves.
    for (const Ref<Object>& hidden :
         {btn_addzombie, btn_addhuman, myeditor->btn_savemission, myeditor->btn_back, myeditor->ui_infopanel,
          panels_of(myeditor->ui_player_parameters), panels_of(myeditor->ui_zombielist_parameters)})
        show(hidden, false);
    show(step0a, true);
    for (const Ref<Object>& step : steps_tutorial) show(step, false);
}

// A negative `hidden` stands for step0a, and a negative `shown` for no panel at all. The steps use
// indices 0 to 9, so `steps_tutorial` needs ten entries: at() throws on a shorter list.
void TutorialEditor::show_step(int hidden, int shown) {
    show(hidden < 0 ? step0a : steps_tutorial.at(hidden), false);
    if (shown >= 0) show(steps_tutorial.at(shown), true);
}

// There is one `button_item`, so one button can be waited for at a time.
void TutorialEditor::wait_for_release(const Ref<Object>& button, void (TutorialEditor::*next)()) {
    button_item = button->component_in_children<Button>(true);
    button_item->released.connect(*this, [this, next] {
        // The wait is cleared before the next step runs, because that step may arm its own. The
        // release that ends tutorial_3 runs tutorial_4, which stores the add-zombie button in
        // `button_item`; clearing afterwards would lose it.
        button_item->released.disconnect(*this);
        button_item = {};
        (this->*next)();
    });
}

// Polls the editor's selection every 0.1 seconds. The name identifies the timer for cancel(), and
// the closure keeps its own copy because a string_view owns nothing.
void TutorialEditor::wait_for_point(int spawn, std::string_view name, void (TutorialEditor::*next)()) {
    every(poll, poll, name, [this, spawn, name = std::string(name), next] {
        for (const int point : myeditor->points_selected) log_debug("puntos:{}", point);
        // The spawn counts wherever it stands in the path, not just as the last point.
        if (std::ranges::count(myeditor->points_selected, spawn) == 0) return;
        cancel(name);
        (this->*next)();
    });
}

// Sets three things on each box: colliders, scale and colour. The predicate gets the spawn number
// read from the box's name.
void TutorialEditor::set_tappable(const std::function<bool(int)>& is_tappable, bool marked) {
    const Color plain = myeditor->box_colour();
    for (const Ref<Object>& box : myeditor->spawn_container->children()) {
        // A name that is no number gives -1. No step asks for it, so such a box is off while a
        // step is marked, and colour_box ignores it.
        const int spawn = parse_int(box->name()).value_or(-1);
        const bool on = is_tappable(spawn);
        for (const Ref<Collider>& collider : box->components_in_children<Collider>(true))
            collider->set_enabled(on);
        // The point that the step asks for stands out, and the path drawn so far keeps its colour.
        box->set_local_scale(Vec3(marked && on ? asked_scale : 1));
        if (std::ranges::count(myeditor->points_selected, spawn) > 0) continue;
        // In tutorial_6, box 26 turns to the asked-for colour at 1.6 times its size, 219 keeps its
        // path colour if selected, and the other unselected boxes fade. Unmarked, they all get the
        // plain colour back.
        myeditor->colour_box(spawn, !marked ? plain : on ? asked_for : plain.with_alpha(plain.a * faded));
    }
}

void TutorialEditor::desactivarSpawnsMenos(int activarspawn) {
    set_tappable([activarspawn](int spawn) { return spawn == activarspawn; }, true);
}

// Also undoes the marking: scales return to 1 and unselected boxes to the plain colour.
void TutorialEditor::activarSpawns() {
    set_tappable([](int) { return true; }, false);
}

void TutorialEditor::tutorial_1() {
    show_step(-1, 0);
    show(btn_addhuman, true);
    myeditor->CamEditorTBPan->FlyTo({});
    wait_for_release(btn_addhuman, &TutorialEditor::tutorial_2);
}

void TutorialEditor::tutorial_2() {
    show_step(0, 1);
    desactivarSpawnsMenos(human_spawn);
    wait_for_point(human_spawn, "checkpoints_selected_0", &TutorialEditor::tutorial_3);
}

void TutorialEditor::tutorial_3() {
    show_step(1, 2);
    // With the cancel button out of sight, the human just placed can't be dropped through it while
    // the step waits for the save.
    show(myeditor->btn_cancelsavecharacter, false);
    show(btn_addhuman, false);
    wait_for_release(btn_savecharacter, &TutorialEditor::tutorial_4);
}

void TutorialEditor::tutorial_4() {
    show_step(2, 3);
    show(btn_addzombie, true);
    // Saving the human shows both add buttons again, after this.
    after(0.02f, "tutorial_4b", &TutorialEditor::tutorial_4b);
    wait_for_release(btn_addzombie, &TutorialEditor::tutorial_5);
}

void TutorialEditor::tutorial_4b() {
    show(btn_addhuman, false);
}

void TutorialEditor::tutorial_5() {
    show_step(3, 4);
    myeditor->CamEditorTBPan->FlyTo(zombie_view);
    // Stays hidden while the three points of the zombie's path are picked; tutorial_8 shows it
    // again.
    show(myeditor->ui_character_parameters_parent, false);
    desactivarSpawnsMenos(zombie_start);
    wait_for_point(zombie_start, "checkpoints_selected_1", &TutorialEditor::tutorial_6);
}

void TutorialEditor::tutorial_6() {
    show_step(4, 5);
    show(myeditor->btn_cancelsavecharacter, false);
    desactivarSpawnsMenos(zombie_turn);
    wait_for_point(zombie_turn, "checkpoints_selected_2", &TutorialEditor::tutorial_7);
}

void TutorialEditor::tutorial_7() {
    show_step(5, 6);
    // The path ends on the human's own spawn, so 106 is asked for a second time, now as a point of
    // the zombie.
    desactivarSpawnsMenos(human_spawn);
    wait_for_point(human_spawn, "checkpoints_selected_3", &TutorialEditor::tutorial_8);
}

void TutorialEditor::tutorial_8() {
    show_step(6, 7);
    show(myeditor->ui_character_parameters_parent, true);
    // The button is disabled as well as hidden, so it stays without effect even if its object is
    // shown again. tutorial_9 enables it.
    if (const Ref<Button> cancel_button =
            myeditor->btn_cancelsavecharacter->component_in_children<Button>(true))
        cancel_button->set_enabled(false);
    show(myeditor->btn_cancelsavecharacter, false);
    wait_for_release(btn_savecharacter, &TutorialEditor::tutorial_9);
}

void TutorialEditor::tutorial_9() {
    show_step(7, 8);
    if (const Ref<Button> cancel_button =
            myeditor->btn_cancelsavecharacter->component_in_children<Button>(true))
        cancel_button->set_enabled(true);
    show(panels_of(myeditor->ui_player_parameters), true);
    show(panels_of(myeditor->ui_zombielist_parameters), true);
}

void TutorialEditor::tutorial_10() {
    show_step(8, 9);
    for (const Ref<Object>& shown :
         {myeditor->btn_back, btn_addzombie, btn_addhuman, myeditor->btn_savemission})
        show(shown, true);
}

void TutorialEditor::tutorial_11() {
    show_step(9, -1);
    // Lifts the limit to spawn 106 that tutorial_7 left in place.
    activarSpawns();
    show(myeditor->ui_infopanel, true);
}

}  // namespace ashfall
