#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace ashfall {

class Button;
class ModeEditorLocal;

/// The first level in the players' editor, taken step by step: a human at spawn 106, then a zombie
/// whose path runs from 219 over 26 to that human. Each step shows its panel, leaves only what it asks
/// for within reach, and waits for the button or the point.
class TutorialEditor : public Component {
public:
    static void describe(Schema& schema);

    void tutorial_1();
    void tutorial_2();
    void tutorial_3();
    void tutorial_4();
    void tutorial_4b();
    void tutorial_5();
    void tutorial_6();
    void tutorial_7();
    void tutorial_8();
    void tutorial_9();
    void tutorial_10();
    void tutorial_11();

    /// Only that spawn box takes taps.
    void desactivarSpawnsMenos(int activarspawn);
    void activarSpawns();

private:
    void on_start() override;
    void show_step(int hidden, int shown);
    void wait_for_release(const Ref<Object>& button, void (TutorialEditor::*next)());
    void wait_for_point(int spawn, std::string_view name, void (TutorialEditor::*next)());
    /// `marked` shows which boxes take taps.
    void set_tappable(const std::function<bool(int)>& is_tappable, bool marked);

    Ref<Object> btn_addzombie, btn_addhuman, btn_savecharacter;
    Ref<ModeEditorLocal> myeditor;
    Ref<Button> button_item;
    Ref<Object> step0a;
    std::vector<Ref<Object>> steps_tutorial;
};

}  // namespace ashfall
