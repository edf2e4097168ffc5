#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ashfall {

class MissionControl;
class Text;

/// A message with a title and a line. Its template's button closes it.
class ui_box_changetext : public Component {
public:
    static void describe(Schema& schema);

    void changetext(const std::string& text);
    void changetext2(const std::string& text);

private:
    void on_create() override;

    Ref<Text> texto;
    Ref<Text> texto2;
};

/// What the two boxes below share: they stop a mission that the weapon is too weak for, and show why.
class WeakWeaponBox : public Component {
public:
    static void describe(Schema& schema);

    void press_gotoweaponimprove();
    virtual void press_gotoweaponstore();
    void press_close();

protected:
    Ref<MissionControl> missioncontrol;

private:
    void on_create() override;
    void updatedatos();

    Ref<Object> refpos;  // The row of unmet recommendations.
};

/// The recommendation is mandatory: there is no going on.
class ui_box_sms : public WeakWeaponBox {};

/// The player may go on all the same.
class ui_box_aceptarmision : public WeakWeaponBox {
public:
    static void describe(Schema& schema);

    void press_accept();
    void press_gotoweaponstore() override;
};

}  // namespace ashfall
