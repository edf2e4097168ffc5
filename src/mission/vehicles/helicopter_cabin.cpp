#include "mission/vehicles/helicopter_cabin.h"

#include "core/state/game_state.h"
#include "mission/vehicles/helicopter.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"

namespace ashfall {
namespace {

/// The share of a turn of the aim by which the cabin slides back, and the most that it slides.
constexpr float follows = 0.3f;
const Vec2 farthest{1.5f, 2};
/// Degrees, and the rotor's beats in a second: too little to spoil the aim.
constexpr float shake = 0.04f;
const Vec3 beats{31, 43, 37};
/// The shape of screen that the door is built for; on another it is stretched or squeezed across, so that
/// its post stands at the same share of the width on a tablet as on a wide phone.
constexpr float built_for_aspect = 16.0f / 9.0f;

}  // namespace

void HelicopterCabin::describe(Schema& schema) {
    schema.field("camera", &HelicopterCabin::camera);
    schema.field("frame", &HelicopterCabin::frame);
}

void HelicopterCabin::on_start() {
    frame->set_active(false);
    const Ref<HelicopterController> helicopter = find_component<HelicopterController>();
    if (!helicopter) return set_enabled(false);
    airframe = helicopter->helicopter_obj;
}

void HelicopterCabin::on_late_update() {
    const GameStatus status = cinderwake().status_game;
    const bool has_begun = status == GameStatus::playing || status == GameStatus::suspended;
    const bool seen = has_begun && camera->is_enabled() && airframe->is_active() && !cinderwake().iszoom;
    frame->set_active(seen);
    if (!seen) return;

    // The sniper's aim adds its angles to the helicopter's, which rock while it hovers.
    const Vec2 aim = Vec2(camera->object().euler() - airframe->euler());
    if (!resting) resting = aim;
    const Vec2 turned{angle_difference(resting->x, aim.x), angle_difference(resting->y, aim.y)};
    const Vec2 slide = glm::clamp(-turned * follows, -farthest, farthest);
    const Vec3 rotor = sin(beats * time_since_scene_load()) * shake;
    frame->set_local_euler(Vec3(slide, 0) + rotor);
    frame->set_local_scale({camera->aspect() / built_for_aspect, 1, 1});
}

}  // namespace ashfall
