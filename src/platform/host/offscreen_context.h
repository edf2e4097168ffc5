#pragma once

namespace ashfall {

/// An OpenGL ES 3 context that draws into memory, for tests and tools on a machine with no display.
/// It is current from construction on, and its default framebuffer has depth and stencil.
class OffscreenContext {
public:
    /// Throws std::runtime_error when the machine has no OpenGL ES 3.
    OffscreenContext(int width, int height);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    /// The process's one context, made on first use and resized as asked. Textures and programs
    /// that the engine caches stay valid from one caller to the next.
    static OffscreenContext& shared(int width, int height);

    void resize(int width, int height);

private:
    void* display_ = nullptr;
    void* config_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace ashfall
