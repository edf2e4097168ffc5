/*
 * Splits a bone's part off the model, moves the bone to its new parent and makes sure it has a
 * moving body. Joints are sorted out last, since they need that body and the new hierarchy.
 */
#include "platform/physics/severing.h"

#include <algorithm>

#include "platform/physics/joint.h"
#include "platform/render/model.h"
#include "platform/render/model/model_data.h"

namespace ashfall {
namespace {

constexpr float piece_angular_drag = 1.5f;

/// For a bone that was no part of the ragdoll. It flies on as the limb that it was part of did.
RigidBody& give_body(Object& bone, const Model& piece, const Ref<RigidBody>& former) {
    const auto& bones = piece.data().bones;
    const ModelData::Bone& own = *std::ranges::find(bones, bone.name(), &ModelData::Bone::name);
    // The bounds are moved from the model's rest pose into the bone's own space, where the box
    // collider is placed.
    const Bounds box = own.bounds.transformed(own.inverse_rest);
    auto& collider = bone.add<BoxCollider>();
    collider.set_center(box.center());
    collider.set_size(box.size());

    auto& body = bone.add<RigidBody>();
    body.angular_drag = piece_angular_drag;
    if (former) body.set_velocity(former->velocity());
    return body;
}

}  // namespace

Ref<RigidBody> sever(Object& bone, const Ref<Object>& new_parent, Color infill) {
    const Ref<Model> whole = bone.component_in_parents<Model>();
    const Ref<Model> piece = whole ? whole->split_at(bone, infill) : nullptr;
    if (!piece) return {};

    // Looked up before the move, while the limb that carried the bone is still above it.
    Ref<RigidBody> body = bone.component_in_parents<RigidBody>();
    bone.set_parent(new_parent);
    if (!bone.component<RigidBody>()) body = give_body(bone, *piece, body);
    body->set_kinematic(false);

    for (const Ref<Joint>& joint : bone.components_in_children<Joint>()) {
        if (&joint->object() == &bone) {
            joint->set_enabled(false);
        } else if (joint->parent() && !joint->parent()->object().is_within(bone)) {
            // If the cut falls on a bone between thigh and shin, the shin's joint still leads to
            // the thigh left behind, so it is pinned to the piece's body.
            joint->hand_over_to(*body);
        }
    }
    return body;
}

}  // namespace ashfall
