#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ashfall {

class TextInput;

/// Asks the player to rate the game. One who agrees is never asked again.
class ReviewUI : public Component {
public:
    static void describe(Schema& schema);

    void RateNow();
    void RemindLater();

private:
    void on_create() override;
};

/// Gives a weapon for a mail address, which stays on the device. No screen shows it.
class newsletterUI : public Component {
public:
    static void describe(Schema& schema);

    void aceptar();
    void rechazar();
    /// Shows the gift in the shop.
    void cargaescena();
    void update_levelname() {}
    static bool IsEmail(std::string_view text);

    std::string emailtext;

private:
    void on_create() override;

    Ref<TextInput> textinput;
};

}  // namespace ashfall
