#pragma once

#include <string>

#include "platform/physics/collider.h"

namespace ashfall {

struct ModelData;

/// Those solid triangles of a model that are on its object's layer. Rays meet only their fronts. It is
/// for scenery: it can be moved about, but is never part of a body.
class MeshCollider : public Collider {
public:
    static void describe(Schema& schema);

    const std::string& model() const { return name_; }
    void set_model(const std::string& name);

    std::shared_ptr<btCollisionShape> make_shape(Vec3 scale) const override;

private:
    std::string name_;
    std::shared_ptr<const ModelData> data_;
};

/// Makes a whole model solid, with a child "solid_N" that holds a MeshCollider for each layer N in it.
class ModelCollider : public Component {
public:
    static void describe(Schema& schema);

    std::string model;  ///< If empty, that of the Model on its object.

protected:
    void on_create() override;
};

}  // namespace ashfall
