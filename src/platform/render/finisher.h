#pragma once

#include <map>
#include <optional>

#include "platform/host/host.h"
#include "platform/render/gl.h"

namespace ashfall {

class Camera;

/// The last step for a perspective picture: smooths its edges and applies the camera's effects.
class Finisher {
public:
    Finisher();

    /// Where the picture is drawn first.
    const Framebuffer& canvas(ScreenSize screen);
    /// How far from a pixel, in pixels, the finish reads the canvas: all that a finished part of the
    /// picture depends on lies that near it, but for the radial blur, which reaches towards the middle.
    static int reach(const Camera& camera);
    /// Work that needs a surface of its own, so call it before the destination is bound.
    void prepare(const Camera& camera);
    /// Puts the canvas onto the bound surface.
    void finish(const Camera& camera);

private:
    Program& program(const std::string& defines);

    std::optional<Framebuffer> canvas_;
    std::optional<Framebuffer> glare_;
    std::map<std::string, Program> programs_;
    Buffer indices_;
    VertexArray array_;
};

}  // namespace ashfall
