#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ashfall {

class Renderer;
class Text;

/// Lights the boxes up to and including the one of this index, so level 0 shows one and -1 none.
void light_boxes(const std::vector<Ref<Renderer>>& boxes, int level);

/// A level as a row of boxes, with a second row that previews another level.
class ProgressBar : public Component {
public:
    static void describe(Schema& schema);

    void updateBar(int level);
    void updateBarYellow(int level);

    int valor = 0;
    int valor_yellow = 0;

private:
    std::vector<Ref<Renderer>> boxes;
    std::vector<Ref<Renderer>> boxes_yellow;
};

/// The level and value of one stat of the weapon in hand. Of several flags, the last counts.
class ProgressBarSelected : public Component {
public:
    static void describe(Schema& schema);

    void updateValues();

    int valor = 0;

private:
    void show(int level, const std::string& value);

    std::vector<Ref<Renderer>> boxes;
    Ref<Text> value_text;
    bool show_power = false;
    bool show_stability = false;
    bool show_zoom = false;
    bool show_capacity = false;
};

}  // namespace ashfall
