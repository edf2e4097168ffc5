#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace ashfall {

struct ModelData;

/// Draws "models/NAME.model" at its object. Each bone of the model is an object below it, found by
/// name or made: moving that object bends the model, and hiding it hides what the bone carries.
class Model : public Renderer {
public:
    static void describe(Schema& schema);

    const std::string& model() const { return name_; }
    /// Bones that the two models share are kept, with all that hangs on them, and take the new rest pose.
    void set_model(const std::string& name);
    /// A model that was made in code, and has no name.
    void set_data(std::shared_ptr<const ModelData> data);
    /// Throws when no model is set.
    const ModelData& data() const;
    /// By their index in the data; the first is its own object.
    const std::vector<Ref<Object>>& bones() const { return bones_; }
    /// For each bone, what takes the model's space to the world.
    std::vector<Mat4> pose() const;

    /// Hands what a bone carries to a new model on that bone's object, and closes the cut in `infill`.
    /// Gives none for an object that is not one of its bones or carries nothing.
    Ref<Model> split_at(Object& bone, Color infill);

    /// Its own material, copied from the shared one if need be, so that a change shows on it alone.
    Material& own_material() { return Material::own(material); }

    Bounds bounds() const override;
    bool draws_in(Queue queue) const override;
    void draw(DrawContext& context) override;
    void verify() const override;

    /// The empty name is the plain look, which also stands in for one that the model lacks.
    std::string look;
    /// The colours move over to this look as `fade` goes from 0 to 1; parts come and go halfway.
    std::string second_look;
    float fade = 0;

    Color tint;
    std::shared_ptr<Material> material;               ///< None draws it lit, in its own colours.
    std::vector<std::shared_ptr<Material>> overlays;  ///< Further passes, drawn over it.

protected:
    void assemble() override;
    void on_create() override { assemble(); }

private:
    const Material& base_material() const;

    std::string name_;
    std::shared_ptr<const ModelData> data_;
    std::shared_ptr<const ModelData> bound_data_;  // The one that `bones_` was found for.
    std::vector<Ref<Object>> bones_;
};

}  // namespace ashfall
