#pragma once

#include <string>

#include "platform/physics/collider.h"
#include "platform/render/model/model_data.h"

namespace ashfall {

using Solids = std::shared_ptr<const std::vector<ModelData::Solid>>;

/// Those solid triangles of a model that are on its object's layer. Rays meet only their fronts. It is
/// for scenery: it can be moved about, but is never part of a body.
class MeshCollider : public Collider {
public:
    static void describe(Schema& schema);

    const std::string& model() const { return name_; }
    void set_model(const std::string& name);
    void set_solids(Solids solids);

    std::shared_ptr<btCollisionShape> make_shape(Vec3 scale) const override;

private:
    std::string name_;
    Solids solids_;
};

/// Makes a whole model solid, with a child "solid_N" that holds a MeshCollider for each layer N in it.
class ModelCollider : public Component {
public:
    static void describe(Schema& schema);

    std::string model;  ///< If empty, that of the Model on its object.

protected:
    void on_create() override;
};

/// Does the same for the Scenery on its object.
class SceneryCollider : public Component {
protected:
    void on_create() override;
};

}  // namespace ashfall
