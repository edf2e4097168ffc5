/*
 * Stores poses relative to the parent and derives world poses from them on demand. The world-space
 * setters convert their argument into the parent's space and go through the local setters, which
 * return early on an unchanged value and otherwise call mark_moved. That marks the object and what
 * lies below it stale; refresh_world_pose later combines the local pose with the parent's and
 * clears the mark.
 */
#include <utility>

#include "platform/scene/object.h"

namespace ashfall {

void Object::set_local_position(Vec3 position) {
    if (position == local_position_) return;
    local_position_ = position;
    mark_moved();
}

void Object::set_local_rotation(Quat rotation) {
    if (rotation == local_rotation_) return;
    local_rotation_ = glm::normalize(rotation);
    mark_moved();
}

void Object::set_local_scale(Vec3 scale) {
    if (scale == local_scale_) return;
    local_scale_ = scale;
    mark_moved();
}

void Object::set_position(Vec3 position) {
    set_local_position(parent_ ? parent_->to_local(position) : position);
}

void Object::set_rotation(Quat rotation) {
    // Conjugation inverts only unit quaternions, which the normalizing in set_local_rotation
    // provides. A parent turned by 90 degrees and a wanted 120 about the same axis leave 30 for
    // the local rotation.
    set_local_rotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

Vec3 Object::to_local(Vec3 world_point) const {
    const Mat3 basis(matrix());
    // A scale of zero on one axis flattens the basis, which then has no inverse; the local origin
    // is the answer in that case.
    if (glm::determinant(basis) == 0) return {};
    return inverse(basis) * (world_point - position());
}

void Object::look_at(Vec3 point, Vec3 up) {
    const Vec3 direction = normalized(point - position());
    if (direction != Vec3()) set_rotation(look_rotation(direction, up));
}

// Whatever lies below a stale object is stale as well, so the walk can stop there.
void Object::mark_moved() {
    if (pose_is_stale_) return;
    pose_is_stale_ = true;
    // This flag is separate from staleness: refresh_world_pose leaves it set, so an object that
    // moves, is read and moves again does not tell its watchers twice.
    if (!std::exchange(watchers_told_, true)) {
        for (PlaceWatcher* watcher : watchers_) watcher->on_moved();
    }
    for (const auto& child : children_) child->mark_moved();
}

void Object::refresh_world_pose() const {
    world_.matrix = compose(local_position_, local_rotation_, local_scale_);
    world_.rotation = local_rotation_;
    world_.scale = local_scale_;
    if (parent_) {
        const WorldPose& above = parent_->world();
        world_.matrix = above.matrix * world_.matrix;
        world_.rotation = above.rotation * world_.rotation;
        world_.scale *= above.scale;
    }
    pose_is_stale_ = false;
    ++world_.version;
}

}  // namespace ashfall
