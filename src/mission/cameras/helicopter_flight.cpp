#include "mission/cameras/helicopter_flight.h"

#include "mission/vehicles/helicopter.h"
#include "platform/animation/path_animator.h"
#include "platform/scene/scene.h"

namespace ashfall {
namespace {

/// From above the tail to above the nose, before the open door, so that the streets lie behind it.
const std::array<Vec3, 3> passes{Vec3(-12, 10, 11), Vec3(-3, 9, 13), Vec3(6, 8, 10)};

}  // namespace

void HelicopterCamPath::describe(Schema& schema) {
    schema.field("cameranimator", &HelicopterCamPath::cameranimator);
}

void HelicopterCamPath::on_start() {
    const Ref<HelicopterController> helicopter = find_component<HelicopterController>();
    if (!helicopter) return;
    Object& airframe = *helicopter->helicopter_obj;
    std::vector<BezierPath::Point> points;
    for (const Vec3& pass : passes)
        points.push_back({cameranimator->object().to_local(airframe.to_world(pass))});
    cameranimator->look_at = helicopter->helicopter_obj;
    cameranimator->path = BezierPath(std::move(points), false);
    cameranimator->play();
}

}  // namespace ashfall
