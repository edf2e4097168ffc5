#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ashfall {

class Model;

/// Draws all the models on and below its object as one, from its start on.
class CombineChildren : public Component {
public:
    static void describe(Schema& schema);

    /// Shows the parts again, so that they can move. Called once more, it may merge them anew.
    void UncombineChildrens();

private:
    void on_start() override;
    void merge();

    bool affectLightmap =
        false;  // Models take their light from probes, so it only picks the merged one's name.
    bool RecombineOnAllDestroyed = false;
    bool CombineChildrens = true;
    bool yaRecombinados = false;
    std::vector<Ref<Model>> meshFilters;
    Ref<Model> staticMesh;
};

}  // namespace ashfall
