/*
 * Answers ray, ball and overlap queries over live colliders, held in one bounding box tree per
 * layer for solids and another for triggers. A moved collider is only put on its group's stale
 * list. Its shape, pose and box are worked out later, either for whole groups through groups, or
 * in a query for just those whose ball could meet it. Queries then walk the trees for candidates,
 * drop the ones still stale, sort the rest by id and run the exact shape test on them.
 */
#include "platform/physics/collider_index.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/shape_tests.h"

namespace ashfall {
namespace {

/// A collider can move this far before its place in the tree has to be found again.
constexpr float slack = 0.25f;
// Makes an infinite reach finite, because the ray's end point is computed from it.
constexpr float longest_ray = 100'000;
/// Added to a collider's ball before a query passes it over, against rounding.
constexpr float leeway = 0.01f;

// Collects what a tree walk finds; each leaf carries the proxy that refresh inserted it with.
struct Gatherer : btDbvt::ICollide {
    explicit Gatherer(std::vector<ColliderProxy*>& list) : found(list) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        found.push_back(static_cast<ColliderProxy*>(leaf->data));
    }

    std::vector<ColliderProxy*>& found;
};

struct Pairer : btDbvt::ICollide {
    Pairer(std::vector<std::pair<ColliderProxy*, ColliderProxy*>>& list, bool both_ways)
        : found(list), both_ways(both_ways) {}

    using ICollide::Process;
    void Process(const btDbvtNode* one, const btDbvtNode* other) override {
        auto* a = static_cast<ColliderProxy*>(one->data);
        auto* b = static_cast<ColliderProxy*>(other->data);
        found.emplace_back(a, b);
        // A tree walked against itself reports a pair just once, so the mirrored pair is added
        // here.
        if (both_ways) found.emplace_back(b, a);
    }

    std::vector<std::pair<ColliderProxy*, ColliderProxy*>>& found;
    bool both_ways;
};

btDbvtVolume box_around(const btCollisionShape& shape, const btTransform& pose) {
    btVector3 low;
    btVector3 high;
    shape.getAabb(pose, low, high);
    return btDbvtVolume::FromMM(low, high);
}

/// Holds the shape however it is turned, so that it can be passed over from its place alone.
float ball_around(const btCollisionShape& shape) {
    const btDbvtVolume box = box_around(shape, btTransform::getIdentity());
    // Takes the larger reach on each axis, so the corner they form is at least as far from the
    // origin as the shape gets. A box from (-1, -2, -3) to (1, 2, 3) gives the root of 14, about
    // 3.74.
    btVector3 farthest = box.Mins().absolute();
    farthest.setMax(box.Maxs().absolute());
    return farthest.length();
}

// Measures from the ball's middle to the nearest point of the ray's stretch. The direction must
// have length 1, or the dot product is not a distance. For a bound of 1 and a radius of 0.5 the
// middle may lie up to 1.51 away.
bool ray_could_meet(const Ray& unit, float reach, float radius, Vec3 middle, float bound) {
    const float along = glm::clamp(dot(middle - unit.origin, unit.direction), 0.0f, reach);
    const float room = bound + radius + leeway;
    return distance_squared(middle, unit.at(along)) <= room * room;
}

bool box_could_meet(const btDbvtVolume& box, Vec3 middle, float bound) {
    // Clamping gives the point of the box nearest to the middle, or the middle itself when it is
    // inside.
    const Vec3 nearest = glm::clamp(middle, from_bullet(box.Mins()), from_bullet(box.Maxs()));
    const float room = bound + leeway;
    return distance_squared(middle, nearest) <= room * room;
}

// The tree still holds the old boxes of stale members, so a walk can return them. refresh_near has
// already ruled them out, and their pose is out of date.
void drop_stale(std::vector<ColliderProxy*>& candidates) {
    std::erase_if(candidates, [](const ColliderProxy* proxy) { return proxy->stale; });
}

}  // namespace

void ColliderProxy::mark_stale() {
    // The flag keeps a proxy from being listed twice, however often it moves between refreshes.
    if (!std::exchange(stale, true)) group.stale.push_back(this);
}

std::unique_ptr<ColliderProxy> ColliderIndex::add(Collider& collider) {
    const int layer = collider.object().layer();
    // The group is fixed here for the proxy's life, so a change of layer or trigger needs a new
    // proxy. A layer outside 0 to 31 throws.
    ColliderGroup& group = (collider.is_trigger() ? triggers_ : solids_).at(layer);
    auto proxy = std::make_unique<ColliderProxy>(ColliderProxy{collider, group, ++last_id_, layer});
    // Ids only rise, so appending keeps the members sorted by id.
    group.members.push_back(proxy.get());
    proxy->mark_stale();
    return proxy;
}

// Clears each plain pointer the group holds; the caller owns the proxy and destroys it afterwards.
// A proxy that was never refreshed has no leaf yet.
void ColliderIndex::remove(ColliderProxy& proxy) {
    std::erase(proxy.group.members, &proxy);
    std::erase(proxy.group.stale, &proxy);
    if (proxy.leaf) proxy.group.tree.remove(proxy.leaf);
}

void ColliderIndex::refresh(ColliderProxy& proxy) {
    const Object& object = proxy.collider.object();
    // A missing shape means a new collider or changed measurements. A changed scale also needs a
    // new shape, since the scale is built into it.
    if (!proxy.shape || proxy.scale != object.world_scale()) {
        proxy.scale = object.world_scale();
        proxy.shape = proxy.collider.make_shape(proxy.scale);
        proxy.bound = ball_around(*proxy.shape);
    }
    proxy.pose = to_bullet(object.to_world(proxy.collider.center()), object.rotation());
    proxy.box = box_around(*proxy.shape, proxy.pose);
    proxy.changed_at = ++changes_;

    // A copy, because update widens the volume it is given by the slack when the leaf has to move,
    // while proxy.box must stay tight. As long as the old leaf still contains the new box, the
    // tree is left alone.
    btDbvtVolume roomy = proxy.box;
    if (proxy.leaf) {
        proxy.group.tree.update(proxy.leaf, roomy, slack);
    } else {
        proxy.leaf = proxy.group.tree.insert(roomy, &proxy);
    }
}

std::vector<ColliderGroup*> ColliderIndex::groups(GroupMask mask) {
    std::vector<ColliderGroup*> picked = groups_as_they_stand(mask);
    for (ColliderGroup* group : picked) {
        for (ColliderProxy* proxy : group->stale) refresh_and_watch(*proxy);
        // Cleared only after the loop that reads it. The flags are already down, so list and flags
        // agree again.
        group->stale.clear();
    }
    return picked;
}

std::vector<ColliderGroup*> ColliderIndex::groups_as_they_stand(GroupMask mask) {
    std::vector<ColliderGroup*> picked;
    for (int layer = 0; layer < layer_count; ++layer) {
        // The pointers lead into the index's own arrays, so they outlive the call. Within a layer,
        // solids come before triggers.
        if (mask.solids.has(layer) && !solids_[layer].members.empty()) picked.push_back(&solids_[layer]);
        if (mask.triggers.has(layer) && !triggers_[layer].members.empty())
            picked.push_back(&triggers_[layer]);
    }
    return picked;
}

void ColliderIndex::refresh_and_watch(ColliderProxy& proxy) {
    refresh(proxy);
    // The flag goes down before the watch is renewed, so that the next move can list the proxy
    // again.
    proxy.stale = false;
    proxy.collider.object().watch_again();
}

template <class Test>
void ColliderIndex::refresh_near(ColliderGroup& group, const Test& could_meet) {
    std::erase_if(group.stale, [&](ColliderProxy* proxy) {
        const Object& object = proxy->collider.object();
        // Without a shape, or after a change of scale, the stored bound says nothing about the
        // present size, so such a member is refreshed wherever it is.
        const bool is_known = proxy->shape && proxy->scale == object.world_scale();
        if (is_known && !could_meet(object.to_world(proxy->collider.center()), proxy->bound)) return false;
        refresh_and_watch(*proxy);
        return true;
    });
}

void ColliderIndex::gather(const ColliderGroup& group, const btDbvtVolume& box,
                           std::vector<ColliderProxy*>& found) {
    Gatherer gatherer(found);
    // stack_ is reused by each walk here and in cast to save allocations, so two queries on one
    // index must not run at the same time.
    group.tree.collideTVNoStackAlloc(group.tree.m_root, box, stack_, gatherer);
}

void ColliderIndex::pair_up(ColliderGroup& group, const ColliderGroup& other,
                            std::vector<std::pair<ColliderProxy*, ColliderProxy*>>& found) {
    Pairer pairer(found, &group == &other);
    group.tree.collideTT(group.tree.m_root, other.tree.m_root, pairer);
}

std::optional<RayHit> ColliderIndex::cast(const Ray& ray, float radius, float reach, GroupMask mask,
                                          const Object* passing_through) {
    const Ray unit{ray.origin, normalized(ray.direction)};
    // Written this way round so that a NaN reach is turned away as well.
    if (unit.direction == Vec3() || !(reach > 0)) return std::nullopt;
    reach = std::min(reach, longest_ray);

    btVector3 inverse;
    std::array<unsigned, 3> signs{};
    for (int i = 0; i < 3; ++i) {
        // Stands in for the infinite inverse along an axis the ray does not move on. The signs
        // tell the box test which side the ray meets first.
        inverse[i] = unit.direction[i] == 0 ? BT_LARGE_FLOAT : 1 / unit.direction[i];
        signs[i] = inverse[i] < 0;
    }
    std::vector<ColliderProxy*> candidates;
    Gatherer gatherer(candidates);
    const btVector3 girth = to_bullet(Vec3(radius));
    for (ColliderGroup* group : groups_as_they_stand(mask)) {
        refresh_near(*group, [&](Vec3 middle, float bound) {
            return ray_could_meet(unit, reach, radius, middle, bound);
        });
        // The boxes are widened by the radius on all sides, so that a thin ray through the tree
        // finds what the ball could touch.
        group->tree.rayTestInternal(group->tree.m_root, to_bullet(unit.origin), to_bullet(unit.at(reach)),
                                    inverse, signs.data(), reach, -girth, girth, stack_, gatherer);
    }
    drop_stale(candidates);
    std::ranges::sort(candidates, {}, &ColliderProxy::id);

    std::optional<RayHit> nearest;
    for (const ColliderProxy* proxy : candidates) {
        if (passing_through && proxy->collider.object().is_within(*passing_through)) continue;
        // Each hit shortens the search: after one at 4 with a reach of 10, later candidates are
        // tried only up to 4. Of equal distances the lower id wins, as only a strictly nearer hit
        // replaces it.
        const auto hit = cast_against(*proxy, unit, radius, nearest ? nearest->distance : reach);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

std::vector<Ref<Collider>> ColliderIndex::overlapping(const btConvexShape& shape, const btTransform& pose,
                                                      GroupMask mask) {
    std::vector<ColliderProxy*> candidates;
    const btDbvtVolume box = box_around(shape, pose);
    for (ColliderGroup* group : groups_as_they_stand(mask)) {
        // Has to run before gather, so that members which have moved close are in the tree at
        // their new place.
        refresh_near(*group, [&](Vec3 middle, float bound) { return box_could_meet(box, middle, bound); });
        gather(*group, box, candidates);
    }
    drop_stale(candidates);
    std::ranges::sort(candidates, {}, &ColliderProxy::id);

    std::vector<Ref<Collider>> found;
    for (const ColliderProxy* proxy : candidates) {
        // Meeting boxes are only a hint, as leaves carry slack and shapes seldom fill their boxes;
        // this is the exact test.
        if (shapes_overlap(shape, pose, *proxy->shape, proxy->pose)) found.emplace_back(proxy->collider);
    }
    return found;
}

}  // namespace ashfall
