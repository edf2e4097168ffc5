#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class PersonControl2;

/// The trigger volume round a person. It turns a touch into a bite: a zombie's on a human, or a dog's
/// on a zombie.
class triggerdetectperson : public Component {
public:
    static void describe(Schema& schema);

    void on_trigger_enter(Collider& other) override;

    Ref<PersonControl2> personcontrol;

private:
    void on_start() override;
    void on_update() override;
    void take_side();
    void meet(PersonControl2& stranger);

    Ref<Object> positionref;  // A bone to follow, if any.
    bool humanonlyoneatacado = false;
};

}  // namespace ashfall
