#include "platform/physics/ragdoll.h"

#include "platform/physics/joint.h"

namespace ashfall {
namespace {

/// Stands in for the give of flesh: limbs swing, but do not flail.
constexpr float limb_angular_drag = 2.5f;
constexpr float limb_friction = 0.8f;
/// Knees and elbows never quite straighten, so that legs buckle rather than stand locked.
constexpr float least_bend = 6;
constexpr float greatest_bend = 130;

RigidBody& make_limb(Object& bone, float mass) {
    const Ref<RigidBody> existing = bone.component<RigidBody>();
    RigidBody& body = existing ? *existing : bone.add<RigidBody>();
    body.set_kinematic(false);
    body.set_mass(mass);
    body.set_friction(limb_friction);
    body.angular_drag = limb_angular_drag;
    return body;
}

Vec3 direction(const Object& from, const Object& to) {
    return normalized(to.position() - from.position());
}

/// For a bone at the end of a chain, where no next joint shows which way it points.
Vec3 direction_of_flesh(Object& bone, Vec3 fallback) {
    const Vec3 offset = bone.component<RigidBody>()->world_center_of_mass() - bone.position();
    return length(offset) > 0.02f ? normalized(offset) : fallback;
}

void join(Object& bone, const Object& parent, const JointLimits& limits) {
    const Ref<Joint> existing = bone.component<Joint>();
    (existing ? *existing : bone.add<Joint>()).connect(*parent.component<RigidBody>(), limits);
}

/// A limb that is already bent shows which way it folds; a straight one folds about `usual_axis`.
void join_hinge(Object& lower, const Object& upper, Vec3 usual_axis) {
    constexpr float clearly_bent = 20;
    const Vec3 straight = direction(upper, lower);
    const Vec3 limb = direction_of_flesh(lower, straight);
    Vec3 hinge = normalized(usual_axis - straight * dot(usual_axis, straight));
    if (angle_between(straight, limb) > clearly_bent) hinge = normalized(cross(straight, limb));
    if (hinge == Vec3()) return join(lower, upper, {.limb = limb, .middle = straight});

    join(lower, upper,
         {.limb = limb - hinge * dot(limb, hinge),
          .middle = turn_about(hinge, (least_bend + greatest_bend) / 2) * straight,
          .swing = (greatest_bend - least_bend) / 2,
          .hinge = hinge});
}

}  // namespace

std::vector<Ref<RigidBody>> build_ragdoll(const RagdollBones& bones, Vec3 facing) {
    std::vector<Ref<RigidBody>> bodies;
    bodies.emplace_back(make_limb(*bones.hips, 2.2f));
    for (const Ref<Object>& thigh : bones.thighs) bodies.emplace_back(make_limb(*thigh, 1.4f));
    for (const Ref<Object>& shin : bones.shins) bodies.emplace_back(make_limb(*shin, 1));
    bodies.emplace_back(make_limb(*bones.chest, 3));
    bodies.emplace_back(make_limb(*bones.head, 1));
    for (const Ref<Object>& arm : bones.upper_arms) bodies.emplace_back(make_limb(*arm, 0.8f));
    for (const Ref<Object>& forearm : bones.forearms) bodies.emplace_back(make_limb(*forearm, 0.7f));

    // The trunk's own axes, which hold for someone who crouches or lies as well.
    const Vec3 up = direction(*bones.hips, *bones.chest);
    const Vec3 across = direction(*bones.thighs[0], *bones.thighs[1]);
    const Vec3 right = dot(across, cross(axis::up, facing)) < 0 ? -across : across;
    const Vec3 front = normalized(cross(right, up));

    const Vec3 spine = direction(*bones.chest, *bones.head);
    join(*bones.chest, *bones.hips, {.limb = spine, .middle = up + front * 0.2f, .swing = 28, .twist = 20});
    join(*bones.head, *bones.chest,
         {.limb = direction_of_flesh(*bones.head, spine), .middle = spine, .swing = 35, .twist = 40});

    for (std::size_t side = 0; side < 2; ++side) {
        const Vec3 outward = side == 0 ? -across : across;
        Object& thigh = *bones.thighs[side];
        join(thigh, *bones.hips,
             {.limb = direction(thigh, *bones.shins[side]),
              .middle = -up + front * 0.55f + outward * 0.3f,
              .swing = 42,
              .twist = 20});
        join_hinge(*bones.shins[side], thigh, right);

        Object& arm = *bones.upper_arms[side];
        join(arm, *bones.chest,
             {.limb = direction(arm, *bones.forearms[side]),
              .middle = outward + front * 0.4f - spine * 0.4f,
              .swing = 75,
              .twist = 45});
        join_hinge(*bones.forearms[side], arm, -right);
    }
    return bodies;
}

}  // namespace ashfall
