/*
 * Enters the engine's component types in the registry, grouped by area, with the user interface's
 * own left to register_ui_components.
 */
#include "platform/components.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/path_animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/line.h"
#include "platform/render/model.h"
#include "platform/render/particles.h"
#include "platform/render/scenery/scenery.h"
#include "platform/render/shadow.h"
#include "platform/scene/schema.h"
#include "platform/sdk/consent_service.h"
#include "platform/sdk/stand_in_ad.h"
#include "platform/ui/components.h"

namespace ashfall {

// The registry belongs to the state that reset_process_state puts back as a new process has it, so
// after a reset this has to run again before a scene names any of these types. A type listed here
// also needs its header included above.
void register_platform_components() {
    register_components<Camera, Environment, Line, Model, Particles, Scenery, Shadow, Trail>();
    register_components<Animator, ClipPlayer, PathAnimator>();
    register_components<BoxCollider, SphereCollider, CapsuleCollider>();
    register_components<MeshCollider, ModelCollider, SceneryCollider>();
    register_components<RigidBody, Wheel>();
    register_components<AudioSource, AudioListener>();
    register_ui_components();
    register_components<StandInAd, ConsentForm>();
}

}  // namespace ashfall
