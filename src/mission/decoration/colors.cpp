/*
 * Colours a scene through three independent components: its haze, a pulsing sprite and tinted
 * models. Each acts once as its object comes up, and only the sprite keeps changing afterwards,
 * driven by a repeating tween.
 */
#include "mission/decoration/colors.h"

#include "platform/animation/tween.h"
#include "platform/render/environment.h"
#include "platform/render/model.h"
#include "platform/scene/scene.h"
#include "platform/ui/sprite.h"

namespace ashfall {

void Fog::on_start() {
    // A scene without an Environment is left as it is.
    if (const auto surroundings = find_component<Environment>()) surroundings->haze_color = fogColor;
}

void buttonAnimatedColor::describe(Schema& schema) {
    schema.field("buttonBase", &buttonAnimatedColor::buttonBase);
    schema.field("colorTo", &buttonAnimatedColor::colorTo);
    schema.field("aniTime", &buttonAnimatedColor::aniTime);
    schema.field("aniLoop", &buttonAnimatedColor::aniLoop);
}

void buttonAnimatedColor::on_start() {
    const Tween glow{.time = aniTime, .delay = aniLoop, .ease = Ease::linear, .repeat = Repeat::ping_pong};
    // The glow starts from the colour that the sprite has at this moment, so a colour set earlier
    // becomes one end of the swing.
    tween_value(object(), buttonBase->color, colorTo, glow,
                [sprite = buttonBase](Color color) { sprite->color = color; });
}

void changecolor::describe(Schema& schema) {
    schema.field("dochangecolor", &changecolor::dochangecolor);
    schema.field("allmesh", &changecolor::allmesh);
    schema.field("mycolor", &changecolor::mycolor);
}

void changecolor::on_create() {
    if (!dochangecolor) return;
    // A list that was filled in is taken as it stands; the search runs only for an empty one.
    if (allmesh.empty()) allmesh = object().components_in_children<Model>();
    for (const Ref<Model>& model : allmesh) model->tint = mycolor;
}

}  // namespace ashfall
