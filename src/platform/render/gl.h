#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/vector.h"
#include "platform/render/image.h"

// Thin owners of OpenGL ES 3.0 objects. Each needs a current context when it is made, so they are
// made at the first draw and never before: the game also runs with no context at all.

namespace ashfall {

/// The name of one OpenGL object, given back when its owner goes.
class GlHandle {
public:
    using Deleter = void (*)(unsigned);

    GlHandle(unsigned id, Deleter deleter) : id_(id), deleter_(deleter) {}
    GlHandle(GlHandle&& other) noexcept : id_(std::exchange(other.id_, 0)), deleter_(other.deleter_) {}
    GlHandle& operator=(GlHandle&& other) noexcept {
        std::swap(id_, other.id_);
        std::swap(deleter_, other.deleter_);
        return *this;
    }
    ~GlHandle() {
        if (id_ != 0) deleter_(id_);
    }

    unsigned id() const { return id_; }

private:
    unsigned id_;
    Deleter deleter_;
};

enum class Filter { nearest, linear, mipmap };
enum class Wrap { clamp, repeat };

/// A picture that shaders can read. Row 0 of the image is at v = 0. An image of one channel
/// reads as white with that channel as its alpha.
class Texture {
public:
    explicit Texture(const Image& image, Filter filter = Filter::linear, Wrap wrap = Wrap::clamp);
    /// Room for RGBA pixels that are yet to be drawn.
    Texture(int width, int height);

    /// Replaces the pixels from (x, y) on. The patch has as many channels as the texture.
    void update(int x, int y, const Image& patch);
    void bind(int unit = 0) const;

    unsigned id() const { return handle_.id(); }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GlHandle handle_;
    int width_;
    int height_;
};

/// Vertices or 32-bit indices.
class Buffer {
public:
    enum class Kind { vertices, indices, streamed_vertices, streamed_indices };

    explicit Buffer(Kind kind);
    template <class T>
    Buffer(Kind kind, const std::vector<T>& items) : Buffer(kind) {
        fill(std::as_bytes(std::span(items)));
    }

    void fill(std::span<const std::byte> bytes);
    void bind() const;

private:
    GlHandle handle_;
    Kind kind_;
};

/// Where one input of a vertex shader lies in a vertex.
struct VertexInput {
    enum class Type { real, unit_byte, signed_unit_byte, whole_byte, unit_short };

    int location;
    int count;
    Type type;
    std::size_t offset;
};

/// Which buffers feed a vertex shader.
class VertexArray {
public:
    VertexArray();

    void attach(const Buffer& vertices, std::size_t stride, std::initializer_list<VertexInput> inputs);
    void attach(const Buffer& indices);

    void draw_triangles(std::size_t first_index, std::size_t index_count) const;

private:
    GlHandle handle_;
};

/// A linked pair of shaders. The sources leave out the version and precision lines.
class Program {
public:
    /// Throws with the compiler's message when a source is wrong.
    Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});

    void use() const;
    // The setters apply to the program in use. A name that the shaders lack is ignored.
    void set(const char* name, int value);
    void set(const char* name, float value);
    void set(const char* name, Vec2 value);
    void set(const char* name, Vec3 value);
    void set(const char* name, Vec4 value);
    void set(const char* name, const Mat4& value);
    void set(const char* name, std::span<const Vec4> values);

private:
    int location(const char* name);

    GlHandle handle_;
    std::vector<std::pair<std::string, int>> locations_;
};

/// A surface to draw on off screen, whose colours can then be read as a texture.
class Framebuffer {
public:
    enum class Depth { without, with };

    Framebuffer(int width, int height, Depth depth);

    unsigned id() const { return handle_.id(); }
    const Texture& color() const { return color_; }
    int width() const { return color_.width(); }
    int height() const { return color_.height(); }

    /// The opaque picture drawn so far, top row first.
    Image read() const;

private:
    Texture color_;
    GlHandle depth_;
    GlHandle handle_;
};

/// A software renderer shades pixels on other cores, but only once it is told to. Telling it early lets
/// that work run beside the vertices still to come. Graphics chips are left alone: a tiling one would suffer.
void start_shading();

/// Turns the writing of depth on or off for the draws and clears that follow.
void write_depth(bool on);
/// Whether a draw since the last call may have written depth.
bool take_depth_written();

/// How a drawn colour joins what is already there.
enum class Blend { opaque, alpha, additive, premultiplied };

/// Which pixels may be drawn, by what lies in front of them.
enum class DepthTest { in_front, behind, always };

/// The fixed-function switches of one draw. Only opaque draws write depth.
struct DrawState {
    Blend blend = Blend::opaque;
    DepthTest depth = DepthTest::in_front;
    bool two_sided = false;
    bool mirrored = false;  ///< The transform turns the triangles inside out.

    bool operator==(const DrawState&) const = default;
    void apply() const;
};

}  // namespace ashfall
