/*
 * Wraps OpenGL ES 3 objects in owners that create a name on construction and give it back through
 * GlHandle. Pixels enter through Texture, vertices and indices through Buffer, and VertexArray
 * ties buffers to shader inputs before a draw. Many calls leave what they touch bound, so callers
 * must not count on earlier bindings. The depth mask is mirrored in a process-wide flag that draws
 * consult to record whether depth may have been written, which holds only while the mask is
 * changed through write_depth.
 */
#include "platform/render/gl.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>

namespace ashfall {
namespace {

/// Mirrors the depth mask, which starts on in a new context.
// NOLINTNEXTLINE(process-state): mirrors that graphics context
bool writes_depth = true;
// NOLINTNEXTLINE(process-state): what that graphics context has drawn
bool has_written_depth = false;

// Generate and Delete are template arguments, so the lambda captures nothing and converts to the
// plain function pointer that GlHandle stores.
template <auto Generate, auto Delete>
GlHandle make_handle() {
    GLuint id = 0;
    Generate(1, &id);
    return {id, [](unsigned name) { Delete(1, &name); }};
}

GLenum pixel_format(int channels) {
    return channels == 1 ? GL_RED : channels == 3 ? GL_RGB : GL_RGBA;
}

// Acts on the texture bound to the active unit, so bind first.
void set_sampling(Filter filter, Wrap wrap) {
    // Magnifying has no smaller levels to choose from, so mipmap falls back to linear here.
    const GLint magnify = filter == Filter::nearest ? GL_NEAREST : GL_LINEAR;
    const GLint edge = wrap == Wrap::repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // One level at a time: blending two doubles the cost of a software renderer's fetch.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter == Filter::mipmap ? GL_LINEAR_MIPMAP_NEAREST : magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
}

// unit_byte and whole_byte share the default case; attach tells them apart by whether it scales
// them.
GLenum component_type(VertexInput::Type type) {
    switch (type) {
        case VertexInput::Type::real: return GL_FLOAT;
        case VertexInput::Type::signed_unit_byte: return GL_BYTE;
        case VertexInput::Type::unit_short: return GL_UNSIGNED_SHORT;
        default: return GL_UNSIGNED_BYTE;
    }
}

/// OpenGL takes an offset into the bound buffer in the guise of a pointer.
const void* buffer_offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// The version line must come first in the source, and the defines must precede the body whose
// conditions they steer. The handle exists before compiling, so the throw below still deletes the
// shader.
GlHandle compile(GLenum stage, std::string_view defines, std::string_view body) {
    GlHandle shader(glCreateShader(stage), [](unsigned id) { glDeleteShader(id); });
    const std::string source =
        "#version 300 es\nprecision highp float;\n" + std::string(defines) + "\n" + std::string(body);
    const char* text = source.c_str();
    glShaderSource(shader.id(), 1, &text, nullptr);
    glCompileShader(shader.id());
    GLint compiled = 0;
    glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &compiled);
    if (compiled == 0) {
        // A longer log is cut to 1023 characters and a terminator.
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader.id(), message.size(), nullptr, message.data());
        throw std::runtime_error(std::string("a shader does not compile: ") + message.data());
    }
    return shader;
}

void switch_to(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

}  // namespace

Texture::Texture(const Image& image, Filter filter, Wrap wrap)
    : handle_(make_handle<glGenTextures, glDeleteTextures>()), width_(image.width), height_(image.height) {
    bind();
    const GLint stored = image.channels == 1 ? GL_R8 : image.channels == 3 ? GL_RGB8 : GL_RGBA8;
    // Image rows are packed without padding, while OpenGL expects each to start on a multiple of 4
    // bytes by default. An RGB row 5 pixels wide has 15 bytes and would be read as 16, slanting
    // the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, stored, width_, height_, 0, pixel_format(image.channels), GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // One channel is stored as red; the swizzle makes shaders read (1, 1, 1, red), so a coverage
    // of 128 gives white at about half alpha.
    if (image.channels == 1) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    set_sampling(filter, wrap);
    // Needs level 0 in place, as the smaller levels are computed from it.
    if (filter == Filter::mipmap) glGenerateMipmap(GL_TEXTURE_2D);
}

Texture::Texture(int width, int height)
    : handle_(make_handle<glGenTextures, glDeleteTextures>()), width_(width), height_(height) {
    bind();
    // Allocates a single level of fixed size, which suffices because linear filtering reads no
    // others.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    set_sampling(Filter::linear, Wrap::clamp);
}

// The patch must lie inside the texture, or OpenGL rejects the upload and leaves the pixels
// unchanged.
void Texture::update(int x, int y, const Image& patch) {
    bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, pixel_format(patch.channels),
                    GL_UNSIGNED_BYTE, patch.pixels.data());
}

void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id());
}

Buffer::Buffer(Kind kind) : handle_(make_handle<glGenBuffers, glDeleteBuffers>()), kind_(kind) {}

// Replaces the whole storage, so the new contents may differ in size from the old.
void Buffer::fill(std::span<const std::byte> bytes) {
    // Through the copy target, which no vertex array remembers.
    glBindBuffer(GL_COPY_WRITE_BUFFER, handle_.id());
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
                 kind_ == Kind::vertices || kind_ == Kind::indices ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

// An index buffer binding is recorded in the vertex array bound at the time, so bind that array
// first, as attach does.
void Buffer::bind() const {
    glBindBuffer(
        kind_ == Kind::indices || kind_ == Kind::streamed_indices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER,
        handle_.id());
}

VertexArray::VertexArray() : handle_(make_handle<glGenVertexArrays, glDeleteVertexArrays>()) {}

void VertexArray::attach(const Buffer& vertices, std::size_t stride,
                         std::initializer_list<VertexInput> inputs) {
    glBindVertexArray(handle_.id());
    // glVertexAttribPointer records whichever array buffer is bound when it is called, so this
    // must precede the loop.
    vertices.bind();
    for (const VertexInput& input : inputs) {
        // Scaled integers reach the shader as fractions: unit_byte 255 becomes 1.0 and
        // signed_unit_byte 127 becomes 1.0, while whole_byte 255 arrives as 255.0.
        const bool unit =
            input.type != VertexInput::Type::real && input.type != VertexInput::Type::whole_byte;
        glEnableVertexAttribArray(input.location);
        glVertexAttribPointer(input.location, input.count, component_type(input.type),
                              unit ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(stride),
                              buffer_offset(input.offset));
    }
}

void VertexArray::attach(const Buffer& indices) {
    glBindVertexArray(handle_.id());
    indices.bind();
}

// Offsets are in bytes and indices take 4 each, so first_index 6 starts at byte 24. The flag is
// set by the mask alone, even if no pixel passes the depth test.
void VertexArray::draw_triangles(std::size_t first_index, std::size_t index_count) const {
    if (writes_depth) has_written_depth = true;
    glBindVertexArray(handle_.id());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(index_count), GL_UNSIGNED_INT,
                   buffer_offset(first_index * sizeof(std::uint32_t)));
}

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : handle_(glCreateProgram(), [](unsigned id) { glDeleteProgram(id); }) {
    // Both shader handles are deleted when the constructor ends, but OpenGL keeps attached shaders
    // until the program itself goes. If a step throws, handle_ is already built and frees the
    // program.
    const GlHandle vertex_shader = compile(GL_VERTEX_SHADER, defines, vertex);
    const GlHandle fragment_shader = compile(GL_FRAGMENT_SHADER, defines, fragment);
    glAttachShader(handle_.id(), vertex_shader.id());
    glAttachShader(handle_.id(), fragment_shader.id());
    glLinkProgram(handle_.id());
    GLint linked = 0;
    glGetProgramiv(handle_.id(), GL_LINK_STATUS, &linked);
    if (linked == 0) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(handle_.id(), message.size(), nullptr, message.data());
        throw std::runtime_error(std::string("two shaders do not link: ") + message.data());
    }
}

void Program::use() const {
    glUseProgram(handle_.id());
}

// Looks each name up in OpenGL once and remembers the answer. A missing name is remembered as -1,
// which the glUniform calls silently ignore.
int Program::location(const char* name) {
    const auto known =
        std::ranges::find_if(locations_, [&](const auto& entry) { return entry.first == name; });
    if (known != locations_.end()) return known->second;
    return locations_.emplace_back(name, glGetUniformLocation(handle_.id(), name)).second;
}

void Program::set(const char* name, int value) {
    glUniform1i(location(name), value);
}
void Program::set(const char* name, float value) {
    glUniform1f(location(name), value);
}
void Program::set(const char* name, Vec2 value) {
    glUniform2fv(location(name), 1, &value.x);
}
void Program::set(const char* name, Vec3 value) {
    glUniform3fv(location(name), 1, &value.x);
}
void Program::set(const char* name, Vec4 value) {
    glUniform4fv(location(name), 1, &value.x);
}
// Sixteen floats are handed over column by column, without transposing.
void Program::set(const char* name, const Mat4& value) {
    glUniformMatrix4fv(location(name), 1, GL_FALSE, &value[0].x);
}
// Needs at least one value, since the address comes from the first element.
void Program::set(const char* name, std::span<const Vec4> values) {
    glUniform4fv(location(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

// Leaves the new framebuffer bound. A depth renderbuffer name is made in either case, but gets
// storage and is attached only when depth is asked for.
Framebuffer::Framebuffer(int width, int height, Depth depth)
    : color_(width, height),
      depth_(make_handle<glGenRenderbuffers, glDeleteRenderbuffers>()),
      handle_(make_handle<glGenFramebuffers, glDeleteFramebuffers>()) {
    glBindFramebuffer(GL_FRAMEBUFFER, id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
    if (depth == Depth::with) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth_.id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("cannot draw off screen: is there an OpenGL ES 3 context?");
    }
}

// OpenGL delivers the bottom row first, so rows are swapped around the middle: with height 5, 0
// trades with 4 and 1 with 3, and row 2 stays. Leaves this framebuffer bound.
Image Framebuffer::read() const {
    Image image(width(), height(), 4);
    glBindFramebuffer(GL_FRAMEBUFFER, id());
    const auto row_bytes = static_cast<std::ptrdiff_t>(width()) * 4;
    glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (int y = 0; y < height() / 2; ++y) {
        std::swap_ranges(image.at(0, y), image.at(0, y) + row_bytes, image.at(0, height() - 1 - y));
    }
    // Blending may have left any alpha behind, so each fourth byte is forced to opaque.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

void write_depth(bool on) {
    glDepthMask(on ? GL_TRUE : GL_FALSE);
    writes_depth = on;
}

// Reading also clears the flag, so a second call with no draw between returns false.
bool take_depth_written() {
    return std::exchange(has_written_depth, false);
}

// The renderer's name is asked for once, so the first call needs a current context.
void start_shading() {
    // NOLINTNEXTLINE(process-state): what draws for the whole process
    static const bool is_software =
        std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
    if (is_software) glFlush();
}

void DrawState::apply() const {
    switch_to(GL_BLEND, blend != Blend::opaque);
    // Alpha accumulates separately from colour: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    if (blend == Blend::alpha)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Adds light in proportion to the source alpha and keeps the alpha already there.
    if (blend == Blend::additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    if (blend == Blend::premultiplied) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Switching the test off also stops depth writes in OpenGL. Equal depth passes for in_front,
    // so the same surface can be drawn again over itself.
    switch_to(GL_DEPTH_TEST, depth != DepthTest::always);
    glDepthFunc(depth == DepthTest::behind ? GL_GREATER : GL_LEQUAL);
    write_depth(blend == Blend::opaque && depth == DepthTest::in_front);

    switch_to(GL_CULL_FACE, !two_sided);
    // Our space is left-handed, so a face turned to the viewer runs clockwise.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

}  // namespace ashfall
