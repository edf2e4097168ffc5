/*
 * Binds model data to scene objects and draws it through the painter that the draw context shares.
 * New data goes through assemble(), which fills `bones_` with one object for each bone in the
 * data's order; pose() turns these into matrices, and bounds() and draw() build on them. Bones and
 * data are paired by index, so code that replaces one has to keep the other in step. draws_in()
 * and draw() follow the same rule for what belongs in the opaque queue and what comes later.
 */
#include "platform/render/model.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/render/draw_context.h"
#include "platform/render/model/model_painter.h"
#include "platform/render/model/model_reader.h"
#include "platform/render/model/model_split.h"

namespace ashfall {

void Model::describe(Schema& schema) {
    Renderer::describe(schema);
    schema.field("model", &Model::model, &Model::set_model);
    schema.field("look", &Model::look);
    schema.field("second_look", &Model::second_look);
    schema.field("fade", &Model::fade);
    schema.field("tint", &Model::tint);
    schema.field("material", &Model::material);
    schema.field("overlays", &Model::overlays);
}

void Model::set_model(const std::string& name) {
    // set_data() clears the name, so the name is stored after it. An empty name takes the model
    // away.
    set_data(name.empty() ? nullptr : load_model(name));
    name_ = name;
}

void Model::set_data(std::shared_ptr<const ModelData> data) {
    data_ = std::move(data);
    name_.clear();
    assemble();
}

const ModelData& Model::data() const {
    if (!data_) throw DataError(format("{} has no model", object().path()));
    return *data_;
}

void Model::assemble() {
    if (data_ == bound_data_) return;
    const bool is_swap = bound_data_ != nullptr;
    bound_data_ = data_;
    bones_ = {object()};
    for (std::size_t index = 1; data_ && index < data_->bones.size(); ++index) {
        const ModelData::Bone& bone = data_->bones[index];
        Ref<Object> carrier = object().find_descendant(bone.name);
        const bool is_new = !carrier;
        if (is_new) carrier = bones_[bone.parent]->add_child(bone.name);
        // Objects found when the first model is bound keep the placing they have; after a swap
        // they return to rest.
        if (is_new || is_swap) {
            // Rest matrices are in model space, so the parent's is taken out: a parent at height 1
            // and a bone at 1.5 give a local height of 0.5.
            const Mat4 local = data_->bones[bone.parent].inverse_rest * bone.rest;
            carrier->set_local_position(Vec3(local[3]));
            carrier->set_local_rotation(Quat(Mat3(local)));
        }
        bones_.push_back(carrier);
    }
}

Ref<Model> Model::split_at(Object& bone, Color infill) {
    const auto place = std::find(bones_.begin(), bones_.end(), Ref<Object>(bone));
    // The first bone is the model's own object and cannot be cut off.
    if (place == bones_.begin() || place == bones_.end()) return {};
    const SplitModel& halves = split_model(data_, static_cast<int>(place - bones_.begin()), infill);
    if (halves.piece->faces.empty()) return {};

    auto& piece = bone.add<Model>();
    piece.name_ = name_;
    // Setting both pointers makes a later assemble() return at once, so the bones copied below are
    // not looked up again.
    piece.data_ = piece.bound_data_ = halves.piece;
    piece.bones_ = bones_;
    // Index 0 has to be the object that the piece sits on; the other indices stay as they were.
    piece.bones_.front() = bone;
    piece.look = look;
    piece.second_look = second_look;
    piece.fade = fade;
    piece.tint = tint;
    piece.material = material;
    data_ = bound_data_ = halves.stump;
    return piece;
}

void Model::verify() const {
    for (const std::string& name : {look, second_look}) {
        if (data_ && !data_->find_look(name))
            throw DataError(format("the model {} has no look \"{}\" (on {})", name_, name, object().path()));
    }
}

const Material& Model::base_material() const {
    static const Material plain;
    return material ? *material : plain;
}

std::vector<Mat4> Model::pose() const {
    std::vector<Mat4> matrices{object().matrix()};
    for (std::size_t index = 1; index < bones_.size(); ++index) {
        const ModelData::Bone& bone = data_->bones[index];
        const Object* carrier = bones_[index].get();
        // Compared with the model's own state, so that hiding the whole object does not collapse
        // every bone; only a bone hidden by itself shrinks.
        if (carrier && carrier->is_active() == object().is_active()) {
            matrices.push_back(carrier->matrix() * bone.inverse_rest);
        } else {
            // Shrunk into its joint, which closes the stump.
            matrices.push_back(compose(Vec3(matrices[bone.parent] * bone.rest[3]), {}, Vec3()));
        }
    }
    return matrices;
}

Bounds Model::bounds() const {
    Bounds box;
    if (!data_) return box;
    const std::vector<Mat4> matrices = pose();
    for (std::size_t bone = 0; bone < matrices.size(); ++bone)
        box.include(data_->bones[bone].bounds.transformed(matrices[bone]));
    return box;
}

bool Model::draws_in(Queue queue) const {
    if (!data_) return false;
    const Material& base = base_material();
    // The tint counts too: an opaque material tinted to alpha 0.5 leaves the opaque queue
    // altogether.
    const bool is_opaque = base.blend_with(base.color * tint) == Blend::opaque;
    return queue == Queue::opaque ? is_opaque
                                  : !is_opaque || data_->has_glass || base.behind.a > 0 || !overlays.empty();
}

void Model::draw(DrawContext& context) {
    const ModelPainter::Subject subject{data_,
                                        pose(),
                                        bounds().center(),
                                        data_->find_look(look).value_or(0),
                                        data_->find_look(second_look).value_or(0),
                                        clamp01(fade)};
    ModelPainter& painter = context.shared.get<ModelPainter>();
    // A copy, because the material may be shared and is changed below.
    Material base = base_material();
    base.color = base.color * tint;
    using enum ModelPainter::Faces;
    if (context.queue == Queue::opaque) return painter.paint(context, subject, base, solid);

    if (base.behind.a > 0)
        painter.paint(context, subject,
                      {.color = base.behind, .blend = Blend::alpha, .unlit = true, .flat = true}, all,
                      DepthTest::behind);
    // If the solid faces went into the opaque queue, only glass is left; a faded model draws all
    // its faces here.
    const bool was_drawn = draws_in(Queue::opaque);
    if (base.blend == Blend::opaque) base.blend = Blend::alpha;
    painter.paint(context, subject, base, was_drawn ? glass : all);
    for (const auto& overlay : overlays) {
        if (overlay && overlay->color.a > 0) painter.paint(context, subject, *overlay, all);
    }
}

}  // namespace ashfall
