/*
 * Moves the visible traces of bullets frame by frame: a straight tracer, shaking threads and a
 * drifting spiral. The three components share no state.
 */
#include "weapon/projectiles/trails.h"

#include "platform/math/random.h"

namespace ashfall {

void bulletTrailMove::describe(Schema& schema) {
    schema.field("speed", &bulletTrailMove::speed);
}

void bulletTrailMove::on_start() {
    after(0.5f, "hide", &bulletTrailMove::hide);
}

void bulletTrailMove::on_update() {
    // The step is per frame and not scaled by time: the default speed gives 7 units, so 30 frames
    // cover 210.
    object().move_by(object().forward() * (speed * 0.01f));
}

void bulletTrailMove::hide() {
    object().set_active(false);
    set_enabled(false);
}

void bullettrails::describe(Schema& schema) {
    schema.field("trails", &bullettrails::trails);
}

void bullettrails::on_start() {
    for (const Ref<Object>& trail : trails) initialpos.push_back(trail->local_position());
}

void bullettrails::on_update() {
    object().turn_by({0, 0, random_float(20, 80)});
    for (std::size_t i = 0; i < trails.size(); ++i) {
        // Shaking around the stored place, which shares its index with the trail, keeps the
        // offsets from adding up.
        trails[i]->set_local_position(initialpos[i] + axis::forward * random_float(-0.1f, 0.1f));
    }
}

void AutoRotate::describe(Schema& schema) {
    schema.field("zvalue", &AutoRotate::zvalue);
    schema.field("Traile", &AutoRotate::Traile);
}

void AutoRotate::on_update() {
    for (const Ref<Object>& trail : Traile) {
        const Vec3 drift{random_float(-0.5f, 0.5f), random_float(-0.5f, 0.5f), 0};
        // The drift is turned into the trail's own frame and, unlike the shake above, accumulates.
        trail->move_by(trail->rotation() * drift * delta_time());
    }
    object().turn_by({0, 0, zvalue * delta_time()});
    object().move_by(object().forward() * -delta_time());
}

}  // namespace ashfall
