/*
 * Lays an object's shadow on the ground as soft stamps: one patch beneath it and, in sunlight, a
 * streak for each bone whose box is long enough. draw settles the centre and the darkness, and
 * passes its height on to draw_limbs, so that all the stamps lie in one plane.
 */
#include "platform/render/shadow.h"

#include "platform/render/model/model_data.h"
#include "platform/render/stamps.h"

namespace ashfall {
namespace {

/// Clear of road markings and litter.
constexpr float lift = 0.06f;
constexpr float longest_shadow = 4;
constexpr float smallest_limb = 0.16f;
constexpr Color shade{0.04f, 0.06f, 0.12f};

}  // namespace

void Shadow::describe(Schema& schema) {
    Renderer::describe(schema);
    schema.field("model", &Shadow::model);
    schema.field("size", &Shadow::size);
    schema.field("strength", &Shadow::strength);
}

void Shadow::on_start() {
    if (!model) model = object().component_in_parents<Model>();
}

// Follows the object and not the model, with room on each side for the patch and a limb's shadow.
Bounds Shadow::bounds() const {
    const float reach = longest_shadow + std::max(size.x, size.y);
    return {object().position() - Vec3(reach, 0, reach), object().position() + Vec3(reach, lift, reach)};
}

float Shadow::depth_in(const View& view) const {
    return Renderer::depth_in(view) + 1000;
}

void Shadow::draw(DrawContext& context) {
    Vec3 centre = object().position() + axis::up * lift;
    const float darkness = strength * (1 - context.haze_at(centre));
    if (model && model->is_live()) {
        // A fallen body may lie some way from the object that it belongs to.
        const Vec3 middle = model->bounds().center();
        centre = {middle.x, centre.y, middle.z};
        const Climate& climate = context.climate;
        // Sun strengths from 2/3 upwards count as full.
        const float sunshine = context.light_at(middle).sun * std::min(climate.sun_strength * 1.5f, 1.0f);
        if (context.environment && climate.casts_shadows() && sunshine > 0.05f && context.budget.shadows)
            draw_limbs(context, centre.y, darkness * sunshine);
    }
    const Vec3 along = normalized(object().forward() * Vec3(1, 0, 1));
    const Vec3 scale = object().world_scale();
    // These are reaches to either side, so a size of 1.2 spreads 0.72 each way.
    draw_stamp(context, Stamp::soft, centre, cross(axis::up, along) * (size.x * scale.x * 0.6f),
               along * (size.y * scale.z * 0.6f), shade.with_alpha(darkness), Blend::alpha);
}

void Shadow::draw_limbs(DrawContext& context, float height, float darkness) const {
    const Vec3 to_sun = context.climate.to_sun();
    // The floor of 0.4 limits a low sun. With a to_sun of length one, a point lands at most 2.5
    // times its height away, so one 1.6 up stays within longest_shadow.
    const Vec3 slant = to_sun / std::max(to_sun.y, 0.4f);
    const auto on_ground = [&](Vec3 point) {
        // Points below the plane are lifted straight up to it, not slid towards the sun.
        point -= slant * std::max(point.y - height, 0.0f);
        return Vec3(point.x, height, point.z);
    };
    const std::vector<Mat4> pose = model->pose();
    for (std::size_t bone = 0; bone < pose.size(); ++bone) {
        const Bounds& limb = model->data().bones[bone].bounds;
        const Vec3 sides = limb.size();
        const float longest = std::max({sides.x, sides.y, sides.z});
        if (longest < smallest_limb) continue;
        const Vec3 spine = sides.y == longest ? axis::up : sides.x == longest ? axis::right : axis::forward;
        const Vec3 from = on_ground(transform_point(pose[bone], limb.center() - spine * (longest / 2)));
        const Vec3 to = on_ground(transform_point(pose[bone], limb.center() + spine * (longest / 2)));
        // The mean of the two shorter sides: 0.2, 0.6 and 0.1 give 0.15. One column supplies the
        // scale, which is taken as equal on all axes.
        const float width = (sides.x + sides.y + sides.z - longest) / 2 * length(Vec3(pose[bone][0]));
        // The nudge leaves a direction even when the limb points straight at the sun and both ends
        // meet.
        const Vec3 along = normalized(to - from + Vec3(1e-4f, 0, 0));
        draw_stamp(context, Stamp::soft, (from + to) / 2.0f, cross(axis::up, along) * (width + 0.08f),
                   (to - from) * 0.85f + along * width, shade.with_alpha(darkness), Blend::alpha);
    }
}

}  // namespace ashfall
