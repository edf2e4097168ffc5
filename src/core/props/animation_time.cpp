/*
 * Sets the named clip to its time once at the start, and again whenever updatePoint is called;
 * without a ClipPlayer nothing happens.
 */
#include "core/props/animation_time.h"

#include "platform/animation/clip_player.h"

namespace ashfall {

void animationTime::describe(Schema& schema) {
    schema.field("pointToStart", &animationTime::pointToStart);
    schema.field("animationstring", &animationTime::animationstring);
}

void animationTime::updatePoint() {
    if (const Ref<ClipPlayer> player = object().component<ClipPlayer>())
        player->set_time(animationstring, pointToStart);
}

}  // namespace ashfall
