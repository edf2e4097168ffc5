/*
 * Builds static triangle shapes from the solids of a model or of baked scenery, which are sorted
 * by layer. ModelCollider and SceneryCollider make a child for each solid and give it the whole
 * list; the MeshCollider there picks the entry that matches its object's layer when a shape is
 * wanted. The list is shared and constant, so the children need no copies of it.
 */
#include "platform/physics/mesh_collider.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/physics/bullet.h"
#include "platform/render/model.h"
#include "platform/render/model/model_reader.h"
#include "platform/render/scenery/baked_scenery.h"
#include "platform/render/scenery/scenery.h"

namespace ashfall {
namespace {

/// Bullet's shape only points at its triangles, so the two are kept together.
struct TriangleShape {
    btTriangleMesh triangles{true, false};
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

}  // namespace

void MeshCollider::describe(Schema& schema) {
    Collider::describe(schema);
    schema.field("model", &MeshCollider::model, &MeshCollider::set_model);
}

void MeshCollider::set_model(const std::string& name) {
    const auto data = name.empty() ? nullptr : load_model(name);
    name_ = name;
    // This pointer leads to the solids but shares ownership of the whole model data, which
    // therefore lives as long as the collider needs it.
    set_solids(data ? Solids(data, &data->solids) : nullptr);
}

void MeshCollider::set_solids(Solids solids) {
    solids_ = std::move(solids);
    reshape();
}

std::shared_ptr<btCollisionShape> MeshCollider::make_shape(Vec3 scale) const {
    // With no solids, no entry for this layer or no triangles, the collider still gets a valid
    // shape, one that meets nothing.
    if (!solids_) return std::make_unique<btEmptyShape>();
    const auto solid = std::ranges::find(*solids_, object().layer(), &ModelData::Solid::layer);
    if (solid == solids_->end() || solid->indices.empty()) return std::make_unique<btEmptyShape>();

    const auto mesh = std::make_shared<TriangleShape>();
    const auto corner = [&](std::size_t index) {
        return to_bullet(solid->positions[solid->indices[index]] * scale);
    };
    // An odd number of negative scales turns triangles inside out, and their fronts matter to
    // rays. Swapping two corners turns them back: with a scale of (-1, 1, 1), corners 0, 1, 2 are
    // added as 0, 2, 1.
    const std::size_t mirrored = scale.x * scale.y * scale.z < 0 ? 1 : 0;
    for (std::size_t first = 0; first + 2 < solid->indices.size(); first += 3) {
        mesh->triangles.addTriangle(corner(first), corner(first + 1 + mirrored),
                                    corner(first + 2 - mirrored));
    }
    mesh->shape = std::make_unique<btBvhTriangleMeshShape>(&mesh->triangles, true);
    // The caller sees only the shape, but its pointer owns the triangles too.
    return {mesh, mesh->shape.get()};
}

void ModelCollider::describe(Schema& schema) {
    schema.field("model", &ModelCollider::model);
}

void ModelCollider::on_create() {
    const std::string name = model.empty() ? object().component<Model>()->model() : model;
    for (const ModelData::Solid& solid : load_model(name)->solids) {
        const std::string child_name = format("solid_{}", solid.layer);
        if (object().find(child_name)) continue;  // A copy has them already.
        Object& child = object().add_child(child_name);
        // The layer decides which triangles the MeshCollider takes, so it is set before that is
        // added.
        child.set_layer(solid.layer);
        child.add<MeshCollider>().set_model(name);
    }
}

void SceneryCollider::on_create() {
    auto baked = unpack<BakedSolids>(format("{}.solids", object().component<Scenery>()->name));
    const auto solids = std::make_shared<const std::vector<ModelData::Solid>>(std::move(baked.layers));
    for (const ModelData::Solid& solid : *solids) {
        Object& child = object().add_child(format("solid_{}", solid.layer));
        child.set_layer(solid.layer);
        child.add<MeshCollider>().set_solids(solids);
    }
}

}  // namespace ashfall
