/*
 * Sets up an OpenGL ES 3 context through EGL on Mesa's surfaceless platform, with a pbuffer to
 * draw into. The constructor opens the display, picks a config and creates the context, then
 * leaves it to resize to make the first surface and bind it. Later resizes replace only the
 * pbuffer, so the context and the objects in it live on.
 */
#include "platform/host/offscreen_context.h"

#include <array>
#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace ashfall {
namespace {

void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("OpenGL ES 3 is not available off screen");
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height)
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    require(display_ != EGL_NO_DISPLAY && eglInitialize(display_, nullptr, nullptr) == EGL_TRUE);

    // clang-format off
    constexpr std::array wanted{
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8, EGL_NONE};
    // clang-format on
    EGLint found = 0;
    // The call can succeed with no matching config, so the count is checked as well.
    require(eglChooseConfig(display_, wanted.data(), &config_, 1, &found) == EGL_TRUE && found > 0);

    constexpr std::array version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, version.data());
    require(context_ != EGL_NO_CONTEXT);
    resize(width, height);
}

OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(display_, surface_);
    eglDestroyContext(display_, context_);
    eglTerminate(display_);
}

OffscreenContext& OffscreenContext::shared(int width, int height) {
    // NOLINTNEXTLINE(process-state): the one graphics context, which nothing changes
    static OffscreenContext context(width, height);
    // The static is built only once, so a later caller's size is applied here.
    context.resize(width, height);
    return context;
}

void OffscreenContext::resize(int width, int height) {
    if (surface_ != nullptr && width == width_ && height == height_) return;
    const std::array size{EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface resized = eglCreatePbufferSurface(display_, config_, size.data());
    require(resized != EGL_NO_SURFACE && eglMakeCurrent(display_, resized, resized, context_) == EGL_TRUE);
    // The old surface goes only once the new one is current, so the context keeps a surface
    // throughout.
    if (surface_ != nullptr) eglDestroySurface(display_, surface_);
    surface_ = resized;
    width_ = width;
    height_ = height;
}

}  // namespace ashfall
