/*
 * Keeps graphics buffers for each model and draws a posed subject with a material. Positions,
 * normals and skins are stored once for a model, colours and triangle lists once for each look,
 * and both are made when first needed. paint() picks the triangles, sets up the program, pose and
 * light, then attaches two looks' colours so that the vertex shader can mix them. The vertex and
 * paint buffers are read with the same index, so both must follow the order of the model's
 * corners.
 */
#include "platform/render/model/model_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/base/process_state.h"
#include "platform/base/text.h"
#include "platform/render/render_system.h"

namespace ashfall {
namespace {

struct Skinning {
    int bones_per_point = 2;
};

struct Vertex {
    Vec3 position;
    glm::i8vec4 normal;
    glm::u8vec4 skin;
};

// `finish` holds glow, then sheen; its last two bytes are unused.
struct PaintVertex {
    ColorBytes color;
    ColorBytes finish;
};

// Each bone is three rows of its matrix, so `position * pose` is three dot products; normals get a
// fourth component of 0, which leaves out the translation. The tiny addend keeps normalize() from
// dividing by zero where a hidden bone has been shrunk to a point. Without `own_paint` the paint
// is white and has no finish, so the tint alone gives the colour.
constexpr std::string_view vertex_shader = R"(
uniform mat4 world_to_clip;
uniform vec4 bones[3 * BONES];
uniform vec4 eye, tint;
uniform vec3 sky, lamps, fill, sun, to_sun;
uniform float fade, unlit, own_paint, rim, haze_shows;
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 skin;
layout(location = 3) in vec4 first_color;
layout(location = 4) in vec2 first_finish;
layout(location = 5) in vec4 second_color;
layout(location = 6) in vec2 second_finish;
out vec4 color;

mat3x4 bone(int index) { return mat3x4(bones[3 * index], bones[3 * index + 1], bones[3 * index + 2]); }

void main() {
#if BONES > 1
    float share = skin.z / 255.0;
    mat3x4 pose = bone(int(skin.x)) * (1.0 - share) + bone(int(skin.y)) * share;
#else
    mat3x4 pose = bone(0);
#endif
    vec3 place = position * pose;
    gl_Position = world_to_clip * vec4(place, 1.0);
    vec3 outwards = normalize(vec4(normal, 0.0) * pose + 1e-12);
    vec3 to_eye = normalize(eye.xyz - place * eye.w);

    vec4 paint = mix(vec4(1.0), mix(first_color, second_color, fade), own_paint);
    vec2 finish = mix(first_finish, second_finish, fade) * own_paint;
    float facing = max(dot(outwards, to_eye), 0.0);
    float edge = (1.0 - facing) * (1.0 - facing);
    float upwards = outwards.y * 0.5 + 0.5;
    vec3 light = sky * (0.35 + 0.75 * upwards + 0.5 * edge * upwards) + lamps * (0.25 + 0.6 * upwards) +
                 fill * (0.25 + facing) + sun * max(dot(outwards, to_sun), 0.0);
    // Strong light is eased off, or bright clothes would lose their shape.
    light /= max(0.6 + 0.4 * light.g, 1.0);

    // Metal mirrors the sky above and the dark ground below, and glints towards the sun.
    vec3 mirrored = reflect(-to_eye, outwards);
    float glint = max(dot(mirrored, to_sun), 0.0);
    glint *= glint * glint;
    vec3 sheen = sqrt(sky) * (smoothstep(-0.3, 0.7, mirrored.y) * (0.22 + 0.35 * edge)) + sqrt(sun) * (0.5 * glint * glint);
    vec3 lit = paint.rgb * sqrt(light) + sheen * finish.y * (0.5 + paint.rgb);

    color = vec4(mix(lit, paint.rgb, max(finish.x, unlit)), paint.a * (1.0 + rim * edge)) * tint;
    color.rgb = mix(color.rgb, haze_color * haze_shows, haze(gl_Position.w));
})";

constexpr std::string_view fragment_shader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

// BONES sizes the uniform array, and with 1 the mixing of two bones is left out of the shader.
Program make_program(std::size_t bones) {
    return {vertex_shader, fragment_shader, format("#define BONES {}\n{}", bones, haze_shader)};
}

void set_pose(Program& program, const std::vector<Mat4>& pose) {
    std::vector<Vec4> rows;
    for (const Mat4& matrix : pose) {
        // glm stores columns, so the transpose gives rows. The fourth is always 0, 0, 0, 1 for
        // such matrices and is not sent.
        const Mat4 turned = transpose(matrix);
        rows.insert(rows.end(), {turned[0], turned[1], turned[2]});
    }
    program.set("bones", rows);
}

void set_light(Program& program, const DrawContext& context, Vec3 place) {
    const Climate& climate = context.climate;
    // One probe lights the whole model, so a large one is not lit differently from end to end.
    const Probe probe = context.light_at(place);
    // With a `w` of 0 the shader's direction to the eye is the same at every point, as an
    // orthographic view needs.
    program.set("eye",
                context.view.orthographic ? Vec4(-context.view.forward, 0) : Vec4(context.view.position, 1));
    program.set("sky", probe.sky);
    // Lamps keep only some of their colour: under an orange one a zombie would look alive.
    program.set("lamps", blend(probe.lamps, Vec3(dot(probe.lamps, Vec3(0.3f, 0.5f, 0.2f))), 0.55f));
    program.set("fill", to_linear(climate.fill));
    program.set("sun", to_linear(climate.sun) * (climate.sun_strength * probe.sun));
    program.set("to_sun", climate.to_sun());
}

}  // namespace

ModelPainter::ModelPainter() : rigid_(make_program(1)), skinned_(make_program(ModelData::most_bones)) {}

// Read when a model's buffers are made, so those that exist already keep their weights. Values
// outside 1 to 2 are clamped.
void set_bones_per_point(int bones) {
    process_wide<Skinning>().bones_per_point = std::clamp(bones, 1, 2);
}

int bones_per_point() {
    return process_wide<Skinning>().bones_per_point;
}

ModelPainter::ModelBuffers::ModelBuffers(const ModelData& data) {
    std::vector<Vertex> all;
    for (const ModelData::Corner& corner : data.corners) {
        // With one bone a point goes wholly with whichever of its two it follows most.
        const float share = bones_per_point() == 1 ? std::round(corner.skin.share) : corner.skin.share;
        // Normals are scaled to signed bytes and the share to 0 to 255, which the shader divides
        // out again.
        all.push_back({corner.position, glm::i8vec4(round(corner.normal * 127.0f), 0),
                       glm::u8vec4(corner.skin.bone, corner.skin.other, share * 255, 0)});
    }
    vertices.fill(std::as_bytes(std::span(all)));
    using enum VertexInput::Type;
    array.attach(vertices, sizeof(Vertex),
                 {{0, 3, real, offsetof(Vertex, position)},
                  {1, 4, signed_unit_byte, offsetof(Vertex, normal)},
                  {2, 4, whole_byte, offsetof(Vertex, skin)}});
}

ModelPainter::LookBuffers::LookBuffers(const ModelData& data, int look) {
    std::vector<PaintVertex> all;
    std::vector<std::uint32_t> solid;
    std::vector<std::uint32_t> glass;
    for (const ModelData::Face& face : data.faces) {
        bool is_glass = false;
        for (const ModelData::Corner& corner : data.corners_of(face)) {
            const Paint paint = data.paint_at(face, corner, look);
            // Added for faces that this look hides as well; skipping them would shift the colours
            // of all later corners.
            all.push_back({to_bytes(to_rgba(paint.color)), to_bytes({paint.glow, paint.sheen, 0, 0})});
            // One transparent corner makes the whole face glass.
            is_glass |= paint.color.a < 1;
        }
        if (!data.shows(face, look)) continue;
        std::vector<std::uint32_t>& list = is_glass ? glass : solid;
        // A face of four corners that starts at 10 gives 10, 11, 12 and 10, 12, 13.
        for (std::uint32_t i = 2; i < face.count; ++i)
            list.insert(list.end(), {face.first, face.first + i - 1, face.first + i});
    }
    // Taken before the glass is appended: with 6 solid and 3 glass indices it is 6 and `count` is
    // 9, so glass is drawn from 6 on.
    solid_count = solid.size();
    solid.insert(solid.end(), glass.begin(), glass.end());
    count = solid.size();
    paints.fill(std::as_bytes(std::span(all)));
    indices.fill(std::as_bytes(std::span(solid)));
}

void ModelPainter::paint(DrawContext& context, const Subject& subject, const Material& material, Faces faces,
                         DepthTest depth) {
    auto [place, is_new] = buffers_.try_emplace(subject.data, *subject.data);
    // The buffers of a model that nobody holds any more go when the first of a new one are made: cut
    // halves and combined scenery are made anew in each mission.
    if (is_new) std::erase_if(buffers_, [](const auto& entry) { return entry.first.use_count() == 1; });
    ModelBuffers& buffers = place->second;
    const auto buffers_of = [&](int look) -> LookBuffers& {
        // Builds the look only if it is missing. References into the map stay valid when another
        // look is added, so `first` survives the making of `second`.
        return buffers.looks.try_emplace(look, *subject.data, look).first->second;
    };
    const LookBuffers& first = buffers_of(subject.look);
    const LookBuffers& second = subject.fade > 0 ? buffers_of(subject.second_look) : first;
    // Colours blend all the way, but triangles come from one look: the first at a fade of 0.49,
    // the second from 0.5. Either list fits both colour buffers, since these cover every face.
    const LookBuffers& shown = subject.fade < 0.5f ? first : second;
    const std::size_t begin = faces == Faces::glass ? shown.solid_count : 0;
    const std::size_t end = faces == Faces::solid ? shown.solid_count : shown.count;
    if (begin == end) return;

    Program& program = subject.pose.size() > 1 ? skinned_ : rigid_;
    // A negative determinant means that the model is mirrored, which turns the winding of its
    // triangles round.
    context.use(program,
                {material.blend_with(material.color), material.through_walls ? DepthTest::always : depth,
                 material.two_sided, determinant(subject.pose.front()) < 0});
    set_pose(program, subject.pose);
    set_light(program, context, subject.centre);
    program.set("tint", to_rgba(material.color));
    program.set("fade", subject.fade);
    program.set("unlit", material.unlit ? 1.0f : 0.0f);
    program.set("own_paint", material.flat ? 0.0f : 1.0f);
    program.set("rim", material.rim);
    // Additive drawing fades to black in the haze and so adds nothing; with the haze colour it
    // would brighten what lies behind.
    program.set("haze_shows", material.blend == Blend::additive ? 0.0f : 1.0f);

    using enum VertexInput::Type;
    // All looks of a model share one vertex array, so the colours and indices are attached anew
    // for each draw. Without a fade both slots read the same buffer.
    buffers.array.attach(
        first.paints, sizeof(PaintVertex),
        {{3, 4, unit_byte, offsetof(PaintVertex, color)}, {4, 4, unit_byte, offsetof(PaintVertex, finish)}});
    buffers.array.attach(
        second.paints, sizeof(PaintVertex),
        {{5, 4, unit_byte, offsetof(PaintVertex, color)}, {6, 4, unit_byte, offsetof(PaintVertex, finish)}});
    buffers.array.attach(shown.indices);
    buffers.array.draw_triangles(begin, end - begin);
}

}  // namespace ashfall
