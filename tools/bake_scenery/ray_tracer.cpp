/*
 * Builds a tree of boxes with up to four children per branch and walks it with a small stack. The
 * constructor splits the triangles again and again where a ray's expected cost is least, and packs
 * groups of up to four into leaves. Branches and leaves lie in two flat lists and refer to each
 * other by number. A trace tests four boxes or four triangles at once, and the nearest hit so far
 * shortens the rest of the search.
 */
#include "ray_tracer.h"

#include <algorithm>

namespace ashfall {
namespace {

using Triangles = std::span<RayTracer::Triangle>;

// Tied to the 16-byte Lanes and the four-element arrays in Branch and Leaf; they can only change
// together.
constexpr std::size_t lane_count = 4;
// A back face at 0.3 is ignored, one at 0.5 counts.
constexpr float nearest_back_face = 0.45f;

Bounds bounds_of(std::span<const RayTracer::Triangle> triangles) {
    Bounds box;
    for (const RayTracer::Triangle& triangle : triangles) {
        for (const Vec3& corner : triangle.corners) box.include(corner);
    }
    return box;
}

Vec3 centre_of(const RayTracer::Triangle& triangle) {
    return (triangle.corners[0] + triangle.corners[1] + triangle.corners[2]) / 3.0f;
}

/// Some triangles; what they cost a ray goes with their number and the surface of their box.
struct Bin {
    Bounds box;
    std::size_t count = 0;

    void add(const Bin& other) {
        box.include(other.box);
        count += other.count;
    }
    // Half the surface of the box times the count; the missing factor of two does not affect
    // comparisons. A box of 2 by 3 by 4 with 5 triangles costs 26 * 5 = 130.
    float cost() const {
        const Vec3 size = box.size();
        return (size.x * size.y + size.y * size.z + size.z * size.x) * static_cast<float>(count);
    }
};

/// Reorders the triangles into two groups at the least cost; gives the size of the first.
std::size_t divide(Triangles triangles) {
    constexpr int bin_count = 16;
    Bounds centres;
    for (const auto& triangle : triangles) centres.include(centre_of(triangle));
    // Just under 16, so that the furthest centre lands in bin 15 and not past the end. With
    // centres from 0 to 8, the one at 8 maps to 15.99. The floor of 1e-6 avoids dividing by zero
    // when the centres lie in a plane.
    const Vec3 scale = (bin_count - 0.01f) / max(centres.size(), 1e-6f);
    const auto bin_of = [&](const RayTracer::Triangle& triangle) {
        return glm::ivec3((centre_of(triangle) - centres.min) * scale);
    };

    std::array<std::array<Bin, bin_count>, 3> bins;
    for (const auto& triangle : triangles) {
        const Bin alone{bounds_of({&triangle, 1}), 1};
        const glm::ivec3 bin = bin_of(triangle);
        for (int along = 0; along < 3; ++along) bins[along][bin[along]].add(alone);
    }

    float least = std::numeric_limits<float>::max();
    int best_axis = 0;
    int best_bin = 0;
    for (int along = 0; along < 3; ++along) {
        std::array<Bin, bin_count> from = bins[along];
        // Running sums from the far end: from[bin] now covers that bin and all after it, while
        // `before` below gathers those in front.
        for (int bin = bin_count - 2; bin >= 0; --bin) from[bin].add(from[bin + 1]);
        Bin before;
        for (int bin = 1; bin < bin_count; ++bin) {
            before.add(bins[along][bin - 1]);
            const float cost = before.cost() + from[bin].cost();
            // A cut with an empty side would divide nothing, so it is passed over.
            if (before.count == 0 || from[bin].count == 0 || cost >= least) continue;
            least = cost;
            best_axis = along;
            best_bin = bin;
        }
    }
    // No cut was found, as when all centres coincide. Halving the list as it lies still leaves two
    // non-empty groups, which add_node() needs to come to an end.
    if (best_bin == 0) return triangles.size() / 2;
    return std::partition(triangles.begin(), triangles.end(),
                          [&](const auto& triangle) { return bin_of(triangle)[best_axis] < best_bin; }) -
           triangles.begin();
}

// Works on plain vectors and on lanes alike; a plain component meets all four lanes at once.
template <class A, class B>
auto cross3(const A& a, const B& b) {
    return std::array{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

template <class A, class B>
auto dot3(const A& a, const B& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

}  // namespace

// add_node() fills branches_ and leaves_, so root_ must stay declared after them.
RayTracer::RayTracer(std::vector<Triangle> triangles) : root_(add_node(triangles)) {}

int RayTracer::add_leaf(std::span<const Triangle> triangles) {
    // Unused lanes keep zero edges. In meet() their scale is infinite and zero times it is not a
    // number, so every comparison fails.
    Leaf leaf{};
    for (std::size_t lane = 0; lane < triangles.size(); ++lane) {
        const auto& corners = triangles[lane].corners;
        for (int along = 0; along < 3; ++along) {
            leaf.corner[along][lane] = corners[0][along];
            leaf.edge1[along][lane] = corners[1][along] - corners[0][along];
            leaf.edge2[along][lane] = corners[2][along] - corners[0][along];
        }
        leaf.tags[lane] = triangles[lane].tag;
    }
    leaves_.push_back(leaf);
    // The complement is below zero, which tells leaves from branches: leaf 0 becomes -1, leaf 5
    // becomes -6.
    return ~static_cast<int>(leaves_.size() - 1);
}

int RayTracer::add_node(std::span<Triangle> triangles) {
    if (triangles.size() <= lane_count) return add_leaf(triangles);
    std::vector<Triangles> groups{triangles};
    // Always splits the largest group, until there are four or all fit into leaves. Five triangles
    // cut into 2 and 3 stop at two groups.
    while (groups.size() < lane_count) {
        Triangles& largest = *std::ranges::max_element(groups, {}, &Triangles::size);
        if (largest.size() <= lane_count) break;
        const Triangles rest = largest.subspan(divide(largest));
        // The reference must be used up before push_back, which may move the groups.
        largest = largest.first(largest.size() - rest.size());
        groups.push_back(rest);
    }

    Branch branch{};
    for (std::size_t lane = 0; lane < lane_count; ++lane) {
        // An unused lane keeps an empty box, which no ray meets.
        const Bounds box = lane < groups.size() ? bounds_of(groups[lane]) : Bounds();
        for (int along = 0; along < 3; ++along) {
            branch.low[along][lane] = box.min[along];
            branch.high[along][lane] = box.max[along];
        }
        if (lane < groups.size()) branch.children[lane] = add_node(groups[lane]);
    }
    // Stored only after its children, whose own calls make branches_ grow; a reference into the
    // list would not survive that.
    branches_.push_back(branch);
    return static_cast<int>(branches_.size() - 1);
}

// Solves for the crossing point on four triangles together: u and v are its shares along the two
// edges, `away` its distance. `facing` is positive when the ray meets the front.
void RayTracer::meet(const Leaf& leaf, const Ray& ray, Hit& best) {
    const Lanes3 offset{ray.origin.x - leaf.corner[0], ray.origin.y - leaf.corner[1],
                        ray.origin.z - leaf.corner[2]};
    const Lanes3 p = cross3(ray.direction, leaf.edge2);
    const Lanes3 q = cross3(offset, leaf.edge1);
    const Lanes facing = dot3(leaf.edge1, p);
    const Lanes scale = 1.0f / facing;
    const Lanes u = dot3(offset, p) * scale;
    const Lanes v = dot3(ray.direction, q) * scale;
    const Lanes away = dot3(leaf.edge2, q) * scale;
    const auto met =
        (u >= 0) & (v >= 0) & (u + v <= 1) & (away > 0) & ((facing > 0) | (away > nearest_back_face));
    for (std::size_t lane = 0; lane < lane_count; ++lane) {
        if (met[lane] != 0 && away[lane] < best.distance) best = {away[lane], leaf.tags[lane]};
    }
}

template <bool any>
std::optional<RayTracer::Hit> RayTracer::trace(const Ray& ray, float reach) const {
    // The tiny offset keeps a zero component from dividing by zero.
    const Vec3 pace = 1.0f / (ray.direction + 1e-9f);
    Hit best{reach, -1};
    // A branch takes one entry off and puts back at most four, so the stack grows by at most three
    // a level and has room for 85 levels.
    std::array<int, 256> waiting;
    std::size_t count = 0;
    waiting[count++] = root_;
    while (count > 0) {
        const int node = waiting[--count];
        if (node < 0) {
            meet(leaves_[~node], ray, best);
            // Any hit settles whether the way is blocked. Children are not sorted by distance, so
            // the nearest hit is known only once the stack is empty.
            if (any && best.tag >= 0) break;
            continue;
        }
        const Branch& branch = branches_[node];
        Lanes enter{};
        // Starting from 0 and the best distance rules out boxes behind the ray and beyond the
        // nearest hit.
        Lanes leave = enter + best.distance;
        for (int along = 0; along < 3; ++along) {
            const Lanes in =
                ((pace[along] > 0 ? branch.low : branch.high)[along] - ray.origin[along]) * pace[along];
            const Lanes out =
                ((pace[along] > 0 ? branch.high : branch.low)[along] - ray.origin[along]) * pace[along];
            enter = in > enter ? in : enter;
            leave = out < leave ? out : leave;
        }
        const auto met = enter <= leave;
        for (std::size_t lane = 0; lane < lane_count; ++lane) {
            // Written whether or not the lane passed; if it did not, the next write replaces it.
            waiting[count] = branch.children[lane];
            count -= met[lane];  // A lane that passed holds -1.
        }
    }
    return best.tag < 0 ? std::nullopt : std::optional(best);
}

// The header's inline callers need both versions, and the template's body is only here.
template std::optional<RayTracer::Hit> RayTracer::trace<true>(const Ray&, float) const;
template std::optional<RayTracer::Hit> RayTracer::trace<false>(const Ray&, float) const;

}  // namespace ashfall
