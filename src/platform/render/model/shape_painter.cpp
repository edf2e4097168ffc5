/*
 * Turns one line of a model into surfaces, faces, corners and perhaps collision triangles of the
 * `ModelData`. The shape is read on construction, and `add` then carries it through the line's
 * placement, the child lines that paint or cut it, and the surrounding frame. Until the faces are
 * written, `surface_of_face_` runs parallel to the shape's faces and `fades_` to its points, so
 * neither list of the shape may change in between. Surfaces are appended to the model and referred
 * to by index.
 */
#include "platform/render/model/shape_painter.h"

#include <algorithm>

#include "platform/base/text.h"

namespace ashfall {
namespace {

// Stands in `surface_of_face_` in place of an index, which is 0 or more.
constexpr int cut_away = -1;

/// One shape on its way into a model.
class ShapePainter {
public:
    ShapePainter(ModelData& model, const ShapeKind& kind, const Node& line, const Setting& setting)
        : model_(model),
          kind_(kind),
          line_(line),
          setting_(setting),
          random_(setting.seed),
          shape_(read_shape(kind, line, Detail::full, setting.seed)),
          placement_(Setting::placement(line)) {
        // Multiplied on the right, so the lift comes before the line's own turn and scale. A box 2
        // high around the origin has its lowest point at -1 and is raised by 1, to stand on the
        // origin.
        if (line.find("base")) placement_ *= compose({0, -shape_.bounds().min.y, 0}, {}, Vec3(1));
    }

    // The order matters: fades are measured on the shape as read, child lines pick faces in the
    // coordinates around the line, before the frame is applied, and corners, bounds and solids are
    // written in those of the model.
    void add() {
        measure_fades();
        shape_.transform(placement_);
        surface_of_face_.assign(shape_.faces.size(), add_surface(setting_));
        for (const Node& change : line_.children) apply(change);
        shape_.transform(setting_.frame);
        add_faces();
        if (is_solid()) add_solid();
    }

private:
    int add_surface(const Setting& setting) {
        ModelData::Surface surface{
            setting.finish.applied_to(setting.coat), {}, setting.looks, setting.ground, setting.shadow};
        // The fade is looked up on the shape's line even when the surface is for a child, so
        // painted faces fade as well.
        if (const auto fade = line_.find("fade")) {
            if (fade->text() == "clear") {
                surface.fades = surface.paints;
                // Only the alpha changes, so the colour does not shift on its way to clear.
                for (Paint& paint : surface.fades) paint.color.a = 0;
            } else {
                surface.fades = setting.finish.applied_to(setting.palette->coat(*fade, random_));
            }
        }
        const auto is_clear = [](const Paint& paint) { return paint.color.a < 1; };
        model_.has_glass |=
            std::ranges::any_of(surface.paints, is_clear) || std::ranges::any_of(surface.fades, is_clear);
        model_.surfaces.push_back(std::move(surface));
        return static_cast<int>(model_.surfaces.size()) - 1;
    }

    // Gives every point its share of the way through the shape, from 0 to 1. In a box 2 high,
    // fading upwards, the top gets 0.5 + 1 / 2 = 1 and the bottom 0. A shape with no extent that
    // way gets 0.5 throughout, as `reach` is kept above zero. A disc without `towards` fades from
    // its centre, ring 0, to its rim, ring 1.
    void measure_fades() {
        const Vec3 way = line_.find("towards") ? read_side(line_.require("towards")) : axis::up;
        const Bounds box = shape_.bounds();
        const float reach = std::max(std::abs(dot(box.size(), way)), 1e-6f);
        const bool outwards = kind_.keyword == "disc" && !line_.find("towards");
        for (const Shape::Point& point : shape_.points) {
            fades_.push_back(outwards ? static_cast<float>(point.ring)
                                      : 0.5f + dot(point.position - box.center(), way) / reach);
        }
    }

    void apply(const Node& change) {
        if (change.keyword == "ring" && kind_.keyword == "loft") return apply_ring(change);
        if (change.keyword != "paint" && change.keyword != "cut")
            change.fail(format("a {} cannot hold a {}", line_.keyword, change.keyword));
        static constexpr std::string_view keys[] = {"from", "to", "facing"};
        Setting::check_keys(change, keys);

        constexpr float everywhere = 1e6f;
        // Growing the box by both corners lets `from` and `to` be given in either order, and a
        // missing one leaves that side open.
        Bounds region;
        region.include(change.get("from", Vec3(-everywhere)));
        region.include(change.get("to", Vec3(everywhere)));
        const int surface = change.keyword == "cut" ? cut_away : add_surface(setting_.within(change, model_));
        for (std::size_t face = 0; face < shape_.faces.size(); ++face) {
            int& current = surface_of_face_[face];
            // Later lines paint over earlier ones, but a face that was cut stays cut.
            if (current == cut_away || !is_picked(shape_.faces[face], region, change)) continue;
            current = surface == cut_away ? cut_away : painted_over(current, surface);
        }
    }

    /// A coat that only some looks have leaves the face as it was in the others.
    int painted_over(int below, int above) {
        const ModelData::LookSet looks = model_.surfaces[above].looks;
        if (looks == setting_.looks) return above;
        // Works on a copy, since other faces may still use the surface below. With looks of binary
        // 101, paints 0 and 2 come from above and paint 1 stays.
        ModelData::Surface merged = model_.surfaces[below];
        for (std::size_t look = 0; look < merged.paints.size(); ++look) {
            if ((looks >> look & 1u) != 0) merged.paints[look] = model_.surfaces[above].paints[look];
        }
        model_.surfaces.push_back(std::move(merged));
        return static_cast<int>(model_.surfaces.size()) - 1;
    }

    // The centre decides for the whole face, so one that straddles the region's border is not
    // split. The limit of 0.6 admits faces up to about 53 degrees off a side, so a slope of 45
    // degrees between front and top counts as both.
    bool is_picked(const Shape::Face& face, const Bounds& region, const Node& change) const {
        if (!region.contains(shape_.centre(face))) return false;
        const auto facing = change.find("facing");
        const Vec3 normal = normalized(shape_.area_normal(face));
        return !facing || std::ranges::any_of(facing->items(), [&](const Value& side) {
            return dot(normal, read_side(side)) > 0.6f;
        });
    }

    /// A ring's bones and colour hold until a later ring names others.
    void apply_ring(const Node& ring) {
        // Rings are numbered in the order of their lines, as `read_loft` does, so the index
        // matches the `ring` of points and faces.
        const int index = static_cast<int>(ring_skins_.size());
        const Setting inner = setting_.within(ring, model_);
        ring_skins_.push_back(ring.find("bone") || index == 0 ? inner.skin : ring_skins_.back());
        if (!ring.find("color") && !ring.find("shade")) return;
        const int surface = add_surface(inner);
        for (std::size_t face = 0; face < shape_.faces.size(); ++face) {
            // A face carries the number of the ring where its band starts, so the colour begins
            // above this ring. On the last ring it reaches only the end cap.
            if (shape_.faces[face].ring >= index) surface_of_face_[face] = surface;
        }
    }

    // Every face counts the same whatever its size, and caps are left out so that they do not bend
    // the normals at the rim. The sums are only brought to unit length in `add_faces`.
    std::vector<Vec3> rounded_normals() const {
        std::vector<Vec3> normals(shape_.points.size());
        for (const Shape::Face& face : shape_.faces) {
            if (face.cap) continue;
            for (const int point : face.points) normals[point] += normalized(shape_.area_normal(face));
        }
        return normals;
    }

    void add_faces() {
        const std::vector<Vec3> rounded = setting_.smooth ? rounded_normals() : std::vector<Vec3>();
        for (std::size_t index = 0; index < shape_.faces.size(); ++index) {
            const Shape::Face& face = shape_.faces[index];
            const Vec3 area = shape_.area_normal(face);
            // A face without area has no direction, and dividing by its length would spoil the
            // normal.
            if (surface_of_face_[index] == cut_away || length(area) < 1e-10f) continue;
            // Must come before the corners are added, because the current size of `corners` is
            // where this face's corners will start.
            model_.faces.push_back({static_cast<std::uint32_t>(model_.corners.size()),
                                    static_cast<std::uint32_t>(face.points.size()),
                                    static_cast<std::uint32_t>(surface_of_face_[index]),
                                    random_.real(-1, 1)});
            for (const int point : face.points) {
                const Shape::Point& source = shape_.points[point];
                const Vec3 normal =
                    setting_.smooth && !face.cap ? normalized(rounded[point]) : area / length(area);
                const Skin skin = ring_skins_.empty() ? setting_.skin : ring_skins_[source.ring];
                model_.corners.push_back({source.position, normal, skin, fades_[point]});
                // The bounds of both bones of the skin grow, along with those of the model.
                for (Bounds* box :
                     {&model_.bounds, &model_.bones[skin.bone].bounds, &model_.bones[skin.other].bounds})
                    box->include(source.position);
            }
        }
    }

    // An explicit setting wins. Otherwise flat kinds and shapes that only some looks have are left
    // out, and the two longest sides decide: a board of 1 by 0.3 by 0.05 is solid, a rod of 1 by
    // 0.1 by 0.1 is not.
    bool is_solid() const {
        if (setting_.solid) return *setting_.solid;
        if (kind_.flat || setting_.looks != ~0u) return false;
        constexpr float least_length = 0.4f;
        constexpr float least_width = 0.2f;
        const Vec3 size = shape_.bounds().size();
        std::array sides{size.x, size.y, size.z};
        std::ranges::sort(sides);
        return sides[2] >= least_length && sides[1] >= least_width;
    }

    // Has to run last, since it may replace `shape_` by one whose faces no longer match
    // `surface_of_face_`. The same seed is used for the second reading. Faces that a `cut` line
    // removed from view still belong to the solid.
    void add_solid() {
        if (line_.find("bevel")) {
            shape_ = read_shape(kind_, line_, Detail::without_bevels, setting_.seed);
            shape_.transform(setting_.frame * placement_);
        }
        // Shapes of the same layer share one solid, so the indices of this one are shifted by the
        // positions already there.
        auto solid = std::ranges::find(model_.solids, setting_.layer, &ModelData::Solid::layer);
        if (solid == model_.solids.end()) solid = model_.solids.insert(solid, {setting_.layer});
        const int first = static_cast<int>(solid->positions.size());
        for (const Shape::Point& point : shape_.points) solid->positions.push_back(point.position);
        for (const Shape::Face& face : shape_.faces) {
            for (std::size_t i = 2; i < face.points.size(); ++i) {
                solid->indices.insert(
                    solid->indices.end(),
                    {first + face.points[0], first + face.points[i - 1], first + face.points[i]});
            }
        }
    }

    ModelData& model_;
    const ShapeKind& kind_;
    const Node& line_;
    const Setting& setting_;
    Random random_;
    Shape shape_;
    Mat4 placement_;
    std::vector<float> fades_;
    std::vector<int> surface_of_face_;
    std::vector<Skin> ring_skins_;
};

}  // namespace

void add_shape(ModelData& model, const ShapeKind& kind, const Node& line, const Setting& setting) {
    static constexpr std::string_view shape_keys[] = {"base",  "axis", "taper", "shear",
                                                      "rough", "omit", "fade",  "towards"};
    // Checked first, because constructing the painter already reads the shape.
    Setting::check_keys(line, kind.keys, shape_keys);
    ShapePainter(model, kind, line, setting).add();
}

}  // namespace ashfall
