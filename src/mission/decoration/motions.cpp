/*
 * Moves scenery without any gameplay input: bobbing, drifting, spinning, following, facing the
 * camera and gusts of wind. The components do not depend on each other. Most work out their pose
 * anew in each update from a stored start and the clock, while RotateStar and paperswind run on
 * timers.
 */
#include "mission/decoration/motions.h"

#include "platform/animation/tween.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"

namespace ashfall {

void ojos::describe(Schema& schema) {
    schema.field("amplitud", &ojos::amplitud);
    schema.field("velocidad", &ojos::velocidad);
    schema.field("rotationangle", &ojos::rotationangle);
    schema.field("velocidadrotation", &ojos::velocidadrotation);
    schema.field("addRandomRotation", &ojos::addRandomRotation);
}

void ojos::on_start() {
    originalpos = object().position();
    orginalRotation = object().local_euler();
    if (!addRandomRotation) return;
    // The random first delay keeps objects that start together from changing their gaze in step.
    every(random_float(0.5f, 1.5f), 1, "chage", [this] {
        targetRotation = from_euler({random_int(-30, 30), 0, random_int(-30, 30)});
    });
}

void ojos::on_update() {
    Vec3 position = object().position();
    // Only the height is overwritten, so sideways movement by others survives. A start height of 2
    // with amplitud 1 swings between 1 and 3.
    position.y = originalpos.y + amplitud * std::sin(game_time() * velocidad);
    object().set_position(position);
    if (addRandomRotation) {
        // Covers a share of the remaining turn in each frame, fast at first and then slower: a
        // frame of 0.02 seconds gives a share of 0.2.
        object().set_local_rotation(blend(object().local_rotation(), targetRotation, delta_time() * 10));
    } else {
        object().set_local_euler(orginalRotation + rotationangle * std::sin(game_time() * velocidadrotation));
    }
}

void wintermove::on_start() {
    initialpos = object().position();
    // Separate paces for the two axes keep the path from being a plain line, and keep neighbours
    // out of step.
    multiplicadorX = random_float(0.75f, 1.5f);
    multiplicadorY = random_float(0.75f, 1.5f);
}

void wintermove::on_update() {
    const float t = time_since_scene_load();
    object().set_position(initialpos +
                          sesgo * Vec3(std::sin(t * multiplicadorX), 0, std::sin(t * multiplicadorY)));
}

void RotateStar::describe(Schema& schema) {
    schema.field("timeToStart", &RotateStar::timeToStart);
    schema.field("rotationto", &RotateStar::rotationto);
    schema.field("delay", &RotateStar::delay);
    schema.field("timerotate", &RotateStar::timerotate);
    schema.field("easetyper", &RotateStar::easetyper);
}

void RotateStar::Play() {
    // timeToStart is waited out once, whereas delay belongs to the looping tween.
    after(timeToStart, "rotateOBJ", [this] {
        tween_rotate_by(object(), rotationto,
                        {.time = timerotate, .delay = delay, .ease = easetyper, .repeat = Repeat::loop});
    });
}

void samepos::describe(Schema& schema) {
    schema.field("target", &samepos::target);
    schema.field("initialoffset", &samepos::initialoffset);
}

void BillboardLaub::on_start() {
    // Without a main camera the reference stays empty and on_update does nothing.
    if (const Ref<Camera> camera = Camera::main()) mainCamTransform = camera->object();
}

void BillboardLaub::on_update() {
    if (!mainCamTransform) return;
    const Vec3 here = object().position();
    const Vec3 eye = mainCamTransform->position();
    // In the camera's own space, a negative z lies behind it.
    const bool is_in_front = mainCamTransform->to_local(here).z >= 0;
    object().component<Renderer>()->set_enabled(is_in_front);
    // The eye is taken at this object's own height, so it turns about the vertical only and never
    // tilts.
    if (is_in_front) object().look_at({eye.x, here.y, eye.z});
}

void paperswind::describe(Schema& schema) {
    schema.field("smoke", &paperswind::smoke);
    schema.field("papers", &paperswind::papers);
}

namespace {

void blow(Particles& blown, float speed, float lifetime) {
    blown.speed = Vec2(speed);
    blown.lifetime = Vec2(lifetime);
    blown.play();
}

}  // namespace

void paperswind::await_gust() {
    // The name must match the one that on_disable cancels, or gusts would go on after disabling.
    after(static_cast<float>(random_int(2, 15)), "activeWind", &paperswind::activeWind);
}

void paperswind::activeWind() {
    // Each gust schedules the next, which keeps the chain going.
    await_gust();
    // Gives 0, 1 or 2; at 0 only the dust blows.
    papers->max_particles = random_int(0, 3);
    // With speed 4 and lifetime 2, the papers move at 4 and last 2, while the dust moves at 2 and
    // lasts 4.
    const float speed = random_float(2, 5);
    const float lifetime = random_float(1.5f, 3);
    if (papers->max_particles > 0) blow(*papers, speed, lifetime);
    // The dust trails behind the papers: it takes the two the other way round, slower and longer lived.
    blow(*smoke, lifetime, speed);
}

}  // namespace ashfall
