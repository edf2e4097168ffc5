#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "platform/render/budget.h"
#include "platform/render/climate.h"
#include "platform/render/quad_batch.h"
#include "platform/render/renderer.h"
#include "platform/render/view.h"

namespace ashfall {

class Environment;

/// Graphics objects that many renderers share, one of each type, made when first asked for.
class SharedGraphics {
public:
    template <class T>
    T& get() {
        std::shared_ptr<void>& item = items_[typeid(T)];
        if (!item) item = std::make_shared<T>();
        return *static_cast<T*>(item.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> items_;
};

/// What a renderer has to draw with.
struct DrawContext {
    Probe light_at(Vec3 place) const;
    /// From 0 for clear air to 1.
    float haze_at(Vec3 place) const;
    /// Draws the quads that are waiting, so that a renderer can use a program of its own.
    void use(Program& program, const DrawState& state);

    const View& view;
    Queue queue;
    QuadBatch& quads;
    SharedGraphics& shared;
    const Environment* environment;  ///< None under studio light.
    Climate climate;
    /// What this frame may spend.
    RenderBudget budget;
};

/// Shader code for `haze_at`: the uniforms that `DrawContext::use` sets, and `haze(depth)`.
extern const std::string_view haze_shader;

}  // namespace ashfall
