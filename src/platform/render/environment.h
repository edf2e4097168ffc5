#pragma once

#include <optional>

#include "platform/render/climate.h"
#include "platform/render/renderer.h"

namespace ashfall {

/// The light, haze and sky of a scene, set by a `climate` line below it. The one enabled last
/// lights the models of every perspective camera; without any they stand in studio light.
class Environment : public Renderer {
public:
    static void describe(Schema& schema);

    Climate climate() const;
    virtual Probe light_at(Vec3 place) const;

    Bounds bounds() const override;
    bool draws_in(Queue queue) const override { return queue == Queue::blended && sky; }
    /// The sky comes first of all that is blended, so only pixels left uncovered are shaded.
    float depth_in(const View& view) const override;
    void draw(DrawContext& context) override;

    bool sky = true;
    std::optional<Color> haze_color;  ///< In place of the climate's.

protected:
    virtual Climate own_climate() const { return climate_; }

    void read_lines(const Node& line) override;
    void on_enable() override;
    void on_disable() override;

private:
    Climate climate_;
};

}  // namespace ashfall
