#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/bullet.h"
#include "platform/physics/queries.h"

namespace ashfall {

struct ColliderGroup;

/// What physics last saw of a live collider. It is brought up to date only when something could meet it.
/// While it is stale, its place in the tree is the old one, and queries pass over it.
struct ColliderProxy {
    Collider& collider;
    ColliderGroup& group;
    std::uint64_t id;  ///< Rises with each collider that appears, and gives every list a repeatable order.
    int layer;

    std::shared_ptr<btCollisionShape> shape;
    Vec3 scale;
    btTransform pose = btTransform::getIdentity();
    float bound = 0;  ///< The radius of a ball about the pose's origin that holds the shape.
    btDbvtVolume box;
    btDbvtNode* leaf = nullptr;
    bool stale = false;
    std::uint64_t changed_at = 0;  ///< A reading of `ColliderIndex::changes`.

    std::vector<std::uint64_t> touching;  ///< For a trigger: the ids of what is inside it, in order.
    std::uint32_t place = 0;              ///< For a trigger: where it stands among its group's members.

    void mark_stale();
};

/// The solid colliders of one layer, or its triggers.
struct ColliderGroup {
    std::vector<ColliderProxy*> members;  ///< By id.
    std::vector<ColliderProxy*> stale;
    btDbvt tree;
};

/// Picks groups by their layers.
struct GroupMask {
    LayerMask solids;
    LayerMask triggers;
};

/// Finds colliders by place. Each layer is kept apart, so that a ray to the ground never pays for the
/// bones that have moved since the last shot.
class ColliderIndex {
public:
    std::unique_ptr<ColliderProxy> add(Collider& collider);
    void remove(ColliderProxy& proxy);

    /// The groups that have members, brought up to date.
    std::vector<ColliderGroup*> groups(GroupMask mask);
    /// The same, with stale members left as they are.
    std::vector<ColliderGroup*> groups_as_they_stand(GroupMask mask);
    /// Counts up whenever a collider is found to have moved or changed shape.
    std::uint64_t changes() const { return changes_; }
    void refresh(ColliderProxy& proxy);

    /// Adds the members whose boxes meet `box`.
    void gather(const ColliderGroup& group, const btDbvtVolume& box, std::vector<ColliderProxy*>& found);
    /// Adds each pair of a member of `group` and one of `other` whose boxes may meet, in no order; a
    /// group paired with itself gives each pair both ways round. One walk of both trees costs less
    /// than a search of `other` for each member.
    void pair_up(ColliderGroup& group, const ColliderGroup& other,
                 std::vector<std::pair<ColliderProxy*, ColliderProxy*>>& found);
    /// The first collider in the way of a ball of this radius, or of a ray when it is 0.
    std::optional<RayHit> cast(const Ray& ray, float radius, float reach, GroupMask mask,
                               const Object* passing_through = nullptr);
    std::vector<Ref<Collider>> overlapping(const btConvexShape& shape, const btTransform& pose,
                                           GroupMask mask);

private:
    /// Brings up to date the stale members of `group` whose ball `could_meet`, from their object's pose
    /// as it is now, and leaves the others stale: a query looks at a few, and most bones move each frame.
    template <class Test>
    void refresh_near(ColliderGroup& group, const Test& could_meet);
    /// Brings a stale member up to date, and has it hear of the next move.
    void refresh_and_watch(ColliderProxy& proxy);

    std::array<ColliderGroup, layer_count> solids_;
    std::array<ColliderGroup, layer_count> triggers_;
    std::uint64_t last_id_ = 0;
    std::uint64_t changes_ = 0;
    btNodeStack stack_;
};

}  // namespace ashfall
