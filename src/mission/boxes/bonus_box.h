#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class Sprite;
class Text;

/// One of the boxes that rain down in the bonus round. Its first hit adds a prize to the round's totals.
class bonusbox : public Component {
public:
    static void describe(Schema& schema);

    void activarCaja(Vec3 fuerza, Vec3 punto);

    bool isActived = false;

private:
    Ref<Object> cajaobj;
    Ref<Object> resultobj;
    Ref<Text> value_text;
    Ref<Sprite> icon_sprite;
};

}  // namespace ashfall
