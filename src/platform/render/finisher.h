#pragma once

#include <map>
#include <optional>

#include "platform/host/host.h"
#include "platform/render/budget.h"
#include "platform/render/gl.h"

namespace ashfall {

class Camera;

/// The last step for a perspective picture: smooths its edges and applies the camera's effects, those that
/// the budget allows.
class Finisher {
public:
    Finisher();

    /// Where the picture is drawn first. Call it before the rest in each frame, so that they keep to the
    /// budget.
    const Framebuffer& canvas(ScreenSize screen, const RenderBudget& budget);
    /// How far from a pixel, in pixels, the finish reads the canvas: all that a finished part of the
    /// picture depends on lies that near it, but for the radial blur, which reaches towards the middle.
    int reach(const Camera& camera) const;
    /// Work that needs a surface of its own, so call it before the destination is bound.
    void prepare(const Camera& camera);
    /// Puts the canvas onto the bound surface.
    void finish(const Camera& camera);

private:
    Program& program(const std::string& defines);
    std::string defines_for(const Camera& camera) const;
    float bloom(const Camera& camera) const;

    std::optional<Framebuffer> canvas_;
    std::optional<Framebuffer> glare_;
    std::map<std::string, Program> programs_;
    Buffer indices_;
    VertexArray array_;
    bool lens_effects_ = true;
};

}  // namespace ashfall
