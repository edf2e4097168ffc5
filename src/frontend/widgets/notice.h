#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ashfall {

class Text;

/// A message from the game itself, such as trouble with the saved game. It stays over every screen and
/// across scenes until the player has dismissed it.
class Notice : public Component {
public:
    static void describe(Schema& schema);

    static void show(const std::string& message);

private:
    void dismiss() { object().destroy(); }

    Ref<Text> message_text;
};

}  // namespace ashfall
