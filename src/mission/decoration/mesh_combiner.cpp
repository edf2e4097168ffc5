/*
 * Replaces a group of models by one merged model at the start and can undo that on request. The
 * first call to UncombineChildrens shows the parts again, the second may schedule one new merge,
 * and later calls do nothing.
 */
#include "mission/decoration/mesh_combiner.h"

#include "platform/base/log.h"
#include "platform/render/model.h"
#include "platform/render/model/model_data.h"
#include "platform/render/model/model_merge.h"

namespace ashfall {

void CombineChildren::describe(Schema& schema) {
    schema.field("affectLightmap", &CombineChildren::affectLightmap);
    schema.field("RecombineOnAllDestroyed", &CombineChildren::RecombineOnAllDestroyed);
}

void CombineChildren::on_start() {
    // Collected before the merged model's child is added, so that it does not become one of its
    // own parts.
    meshFilters = object().components_in_children<Model>();
    if (meshFilters.empty()) return;
    const std::string& name = object().name();
    staticMesh =
        object().add_child(affectLightmap ? name + "_CombinedMesh" : "CombinedMesh_" + name).add<Model>();
    // The whole merged model takes the first part's material.
    staticMesh->material = meshFilters.front()->material;
    merge();
}

void CombineChildren::merge() {
    staticMesh->set_data(merge_models(meshFilters, staticMesh->object()));
    staticMesh->object().set_active(true);
    for (const Ref<Model>& part : meshFilters) part->set_enabled(false);
}

void CombineChildren::UncombineChildrens() {
    // staticMesh is empty when no models were found.
    if (yaRecombinados || !staticMesh) return;
    if (std::exchange(CombineChildrens, false)) {
        staticMesh->object().set_active(false);
        for (const Ref<Model>& part : meshFilters) part->set_enabled(true);
    } else if (RecombineOnAllDestroyed) {
        // Set before the delay, so that a call during the wait cannot schedule a second merge.
        yaRecombinados = true;
        after(3, "ReCombineChildrenNow", [this] {
            merge();
            log_debug("counter vertices:{}", staticMesh->data().corners.size());
        });
    }
}

}  // namespace ashfall
