/*
 * Bakes several posed models into one with a single bone and a single look. Each part's visible
 * faces are moved from its model space through the world into the frame's space and added to the
 * shared lists, with their indices shifted to match.
 */
#include "platform/render/model/model_merge.h"

#include "platform/render/model.h"
#include "platform/render/model/model_data.h"

namespace ashfall {
namespace {

void append(ModelData& merged, const Model& part, const Mat4& to_frame) {
    const ModelData& data = part.data();
    // Only this look survives, as look 0, hence the set `1` below.
    const int look = data.find_look(part.look).value_or(0);
    const auto first_surface = static_cast<std::uint32_t>(merged.surfaces.size());
    // Hidden surfaces are copied too, so that one offset serves for all face indices.
    for (const ModelData::Surface& surface : data.surfaces) {
        ModelData::Surface& kept =
            merged.surfaces.emplace_back(ModelData::Surface{.paints = {surface.paints[look]}, .looks = 1});
        if (!surface.fades.empty()) kept.fades = {surface.fades[look]};
    }

    const std::vector<Mat4> pose = part.pose();
    for (const ModelData::Face& face : data.faces) {
        if (!data.shows(face, look)) continue;
        merged.faces.push_back({static_cast<std::uint32_t>(merged.corners.size()), face.count,
                                first_surface + face.surface, face.chance});
        for (const ModelData::Corner& corner : data.corners_of(face)) {
            // A point goes wholly with its first bone here; its share of the other is not used.
            const Mat4 matrix = to_frame * pose[corner.skin.bone];
            merged.corners.push_back({transform_point(matrix, corner.position),
                                      normalized(Mat3(matrix) * corner.normal),
                                      {},
                                      corner.fade});
            merged.bounds.include(merged.corners.back().position);
        }
    }
    merged.has_glass |= data.has_glass;
}

}  // namespace

std::shared_ptr<const ModelData> merge_models(const std::vector<Ref<Model>>& parts, const Object& frame) {
    ModelData merged{.looks = {""}};
    for (const Ref<Model>& part : parts) {
        if (part) append(merged, *part, inverse(frame.matrix()));
    }
    // The empty skins above point to this bone, so its bounds take in everything.
    merged.bones.push_back({.bounds = merged.bounds});
    return std::make_shared<const ModelData>(std::move(merged));
}

}  // namespace ashfall
