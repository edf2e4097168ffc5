#include "platform/components.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/path_animator.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/model.h"
#include "platform/scene/schema.h"

namespace ashfall {

void register_platform_components() {
    register_components<Camera, Environment, Model>();
    register_components<Animator, ClipPlayer, PathAnimator>();
}

}  // namespace ashfall
