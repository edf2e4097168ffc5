#pragma once

#include "platform/animation/easing.h"
#include "platform/scene/component.h"

namespace ashfall {

class Sprite;
class Text;

/// The sign that jumps up over a zombie with the reward for a head shot. One serves the whole mission.
class fxAnimation : public Component {
public:
    static void describe(Schema& schema);

    /// Shows it at `pos`, facing `posorientation`.
    void animar(Vec3 pos, Vec3 posorientation, float newscale);

private:
    void on_start() override;
    void show(bool heading, bool reward);

    Ref<Text> title;
    Ref<Text> value;
    Ref<Sprite> icon;
    Ease easetypo = Ease::out_back;
};

}  // namespace ashfall
