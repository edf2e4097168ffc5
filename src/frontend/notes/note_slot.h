#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace ashfall {

class Sprite;
class Text;

/// One of the four notes on a locked region's page: won, or what it takes and how far the player is.
class NoteSlot : public Component {
public:
    static void describe(Schema& schema);

    void show(int note, std::string_view picture);

private:
    Ref<Sprite> background;
    Ref<Text> caption, counter;
    Ref<Object> tick, cross, icon;
};

}  // namespace ashfall
