#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/geometry.h"

namespace ashfall {

/// Finds what rays meet among fixed triangles, testing four boxes or triangles at a time. A bake
/// casts tens of millions of rays, far more than the physics library could in the time.
///
/// The back of a triangle is not met close by. A point buried in a window frame or a kerb is thus
/// lit as if it lay free, and no dark fringe seeps out from under such details.
class RayTracer {
public:
    struct Triangle {
        std::array<Vec3, 3> corners;
        int tag = 0;
    };
    struct Hit {
        float distance;
        int tag;
    };

    explicit RayTracer(std::vector<Triangle> triangles);

    std::optional<Hit> nearest(const Ray& ray, float reach) const { return trace<false>(ray, reach); }
    bool is_blocked(const Ray& ray, float reach) const { return trace<true>(ray, reach).has_value(); }

private:
    using Lanes = float __attribute__((vector_size(16)));
    using Lanes3 = std::array<Lanes, 3>;

    struct Branch {
        Lanes3 low;
        Lanes3 high;
        std::array<int, 4> children;  ///< A branch's index, or the complement of a leaf's.
    };
    struct Leaf {
        Lanes3 corner;
        Lanes3 edge1;
        Lanes3 edge2;
        std::array<int, 4> tags;
    };

    int add_node(std::span<Triangle> triangles);
    int add_leaf(std::span<const Triangle> triangles);
    static void meet(const Leaf& leaf, const Ray& ray, Hit& best);
    template <bool any>
    std::optional<Hit> trace(const Ray& ray, float reach) const;

    std::vector<Branch> branches_;
    std::vector<Leaf> leaves_;
    int root_;
};

}  // namespace ashfall
