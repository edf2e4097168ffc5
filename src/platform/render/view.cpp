/*
 * Works out a view's axes and its six bounding planes once, so that many boxes can be tested
 * cheaply.
 */
#include "platform/render/view.h"

#include <algorithm>

namespace ashfall {

View::View(const Mat4& world_to_clip, Vec3 position, Quat rotation)
    : world_to_clip(world_to_clip),
      position(position),
      right(rotation * axis::right),
      up(rotation * axis::up),
      forward(rotation * axis::forward) {
    // Inside means -w <= x <= w, and likewise for y and z, so each plane is the last row plus or
    // minus another.
    const Mat4 rows = transpose(world_to_clip);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    // Unit normals turn plane values into distances, which the sphere test compares with a radius.
    for (Vec4& plane : planes) plane /= length(Vec3(plane));
    side_planes = transpose(Mat4(planes[0], planes[1], planes[2], planes[3]));
}

bool View::sees(const Bounds& box) const {
    if (box.is_empty()) return false;
    const Vec4 centre(box.center(), 1);
    const Vec3 half = box.size() * 0.5f;
    return std::ranges::all_of(
        planes, [&](const Vec4& plane) { return dot(plane, centre) + dot(abs(Vec3(plane)), half) >= 0; });
}

}  // namespace ashfall
