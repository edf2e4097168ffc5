/*
 * Turns the node tree of a model document into ModelData by walking it recursively. Looks and
 * parts are gathered before the walk, so a line may place a part that is written further down.
 * Each block opens its own palette, and each line derives a Setting by value from the one around
 * it, so frame, coat, skin and seed flow inwards and do not leak to sibling lines. The walk shares
 * and changes two things: the model being built, whose bone list grows in reading order, and the
 * table of parts, which a placed model extends for as long as it is read.
 */
#include "platform/render/model/model_reader.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/base/text.h"
#include "platform/data/asset_cache.h"
#include "platform/data/assets.h"
#include "platform/render/model/shape_painter.h"

namespace ashfall {
namespace {

std::string model_path(std::string_view name) {
    return format("models/{}.model", name);
}

void check_keys(const Node& line, std::initializer_list<std::string_view> own) {
    Setting::check_keys(line, own);
}

/// Walks a model's lines: groups, pieces, bones and lamps are dealt with here, shapes by the painter.
class ModelReader {
public:
    explicit ModelReader(const Node& document) : looks_(document) {
        model_.looks = looks_.names();
        // One bone exists before any line is read, so the bones that a document declares start at
        // index 1.
        model_.bones.emplace_back();
        gather_parts(document);
        const Palette none(looks_, nullptr);
        read_block(document, {.all_looks = &looks_, .palette = &none, .coat = Coat(model_.looks.size())});
    }

    ModelData take() { return std::move(model_); }

private:
    void gather_parts(const Node& document) {
        for (const Node& line : document.children) {
            // Parts are kept as pointers into the document, which must therefore stay alive while
            // they are read. Of two parts with one name the later wins.
            if (line.keyword == "part") parts_[line.argument(0).as<std::string>()] = &line;
        }
    }

    void read_block(const Node& parent, Setting setting, const Palette* kept = nullptr) {
        Palette palette(looks_, setting.palette);
        Random random(setting.seed);
        // Colours are read in full before any other line, so a shape may use a name that is set
        // further down in its block. The palette lives in this call and setting.palette points at
        // it, so no Setting may be kept beyond the call.
        palette.read(parent, random, kept);
        setting.palette = &palette;
        for (const Node& line : parent.children) read_line(line, setting);
    }

    void read_line(const Node& line, const Setting& outer) {
        const std::string& word = line.keyword;
        // These lines have been taken in already by Palette, Looks and gather_parts. Without this
        // return they would run into the failure at the end.
        if (word == "palette" || word == "color" || word == "look" || word == "part") return;
        Setting setting = outer.within(line, model_);
        if (const ShapeKind* kind = find_shape_kind(word)) return add_shape(model_, *kind, line, setting);
        if (word == "bone") return read_bone(line, setting);

        // Bones have left by now because read_bone works out its own placement, and shapes are
        // handed their line with the frame still unmoved.
        setting.frame *= Setting::placement(line);
        if (word == "group") {
            check_keys(line, {});
            return read_block(line, setting);
        }
        if (word == "mirror") return read_mirror(line, setting);
        if (word == "row") return read_row(line, setting);
        if (word == "scatter") return read_scatter(line, setting);
        if (word == "pick") return read_pick(line, setting);
        if (word == "piece") return read_piece(line, setting);
        if (word == "lamp") return read_lamp(line, setting);
        line.fail(format("a model has no \"{}\"", word));
    }

    void read_mirror(const Node& line, Setting setting) {
        check_keys(line, {});
        // Both readings use the same seed, so random choices among the children come out alike on
        // the two sides.
        read_block(line, setting);
        const int across = line.arguments.empty() ? 0 : read_axis(line.argument(0));
        setting.frame[across] *= -1;
        // Only a mirror across x swaps left and right in bone names, and another one nested inside
        // swaps them back. A bone under any mirror needs such a swap, or the second reading finds
        // its name taken.
        setting.mirrored ^= across == 0;
        read_block(line, setting);
    }

    void read_row(const Node& line, Setting setting) {
        check_keys(line, {"step", "spin"});
        const Mat4 step = compose(line.get("step", Vec3()), from_euler(line.get("spin", Vec3())), Vec3(1));
        for (int left = line.argument(0).as<int>(); left > 0; --left) {
            read_block(line, setting);
            // Steps add up, each in the frame of the copy before, spin included. A row of 3 with
            // step 2 0 0 and no spin stands at 0, 2 and 4 along x.
            setting.frame *= step;
            // Without a new seed each copy would repeat the random choices of the first.
            setting.seed = Random(setting.seed).next();
        }
    }

    void read_scatter(const Node& line, const Setting& setting) {
        check_keys(line, {"area", "spin", "sizes"});
        // The area is centred on the line's own place: 4 2 6 becomes a reach of 2 1 3 to either
        // side.
        const Vec3 reach = line.require("area").as<Vec3>() / 2.0f;
        const Vec3 spin = line.get("spin", Vec3(0, 180, 0));
        const Vec2 sizes = line.get("sizes", Vec2(1));
        Random random(setting.seed);
        const auto within = [&](Vec3 limit) {
            return limit * Vec3{random.real(-1, 1), random.real(-1, 1), random.real(-1, 1)};
        };
        for (int left = line.argument(0).as<int>(); left > 0; --left) {
            Setting copy = setting;
            // Place and turn are drawn in statements of their own, since C++ leaves open the order
            // in which a call's arguments are evaluated. Drawn inside the compose call, one seed
            // could scatter differently under another compiler.
            const Vec3 place = within(reach);
            const Quat turn = from_euler(within(spin));
            copy.frame *= compose(place, turn, Vec3(random.real(sizes.x, sizes.y)));
            copy.seed = random.next();
            read_block(line, copy);
        }
    }

    void read_pick(const Node& line, const Setting& setting) {
        check_keys(line, {"chance"});
        if (line.children.empty()) line.fail("has nothing to pick from");
        Random random(setting.seed);
        if (random.real() > line.get("chance", 1.0f)) return;
        // The chosen line is read alone, without a block of its own, so its colours come from the
        // palette around the pick.
        read_line(line.children[random.whole(0, static_cast<int>(line.children.size()))], setting);
    }

    void read_piece(const Node& line, Setting setting) {
        check_keys(line, {});
        for (const Node& change : line.children) {
            if (change.keyword != "palette" && change.keyword != "color")
                change.fail("a piece holds only palette and color lines");
        }
        // The names set here are passed on as kept, so the piece's own lines for them are passed
        // over. Names that only the piece sets keep the piece's colours.
        Palette changes(looks_, setting.palette);
        // A placed model reads its palette from setting.seed itself. Without the offset both
        // palettes would draw the same random sequence.
        Random random(setting.seed + 1);
        changes.read(line, random);
        setting.palette = &changes;

        const Value name = line.argument(0);
        // Parts are sought first, so a part hides a model of the same name. The attributes on the
        // part's own line build on those of the piece line.
        if (const auto part = parts_.find(name.text()); part != parts_.end()) {
            return read_block(*part->second, setting.within(*part->second, model_), &changes);
        }
        if (!model_exists(name.text())) name.fail("is neither a part nor a model");
        const Node& document = load_document(model_path(name.text()));
        // The placed model's parts join the table and replace those of the same name. Putting the
        // copy back afterwards keeps them from the lines that follow the piece.
        const auto own_parts = parts_;
        gather_parts(document);
        setting.in_piece = true;
        read_block(document, setting, &changes);
        parts_ = own_parts;
    }

    /// What stands below a bone is carried by it, but is still written in the model's coordinates.
    void read_bone(const Node& line, Setting setting) {
        check_keys(line, {});
        std::string name = setting.bone_name(line.argument(0).text());
        if (std::ranges::find(model_.bones, name, &ModelData::Bone::name) != model_.bones.end())
            line.fail("there is a bone of this name already");
        if (model_.bones.size() == ModelData::most_bones) line.fail("the model has too many bones");

        const Mat4 placed = setting.frame * Setting::placement(line);
        // Whatever the frame's scale or mirroring, a bone has only a place and a turn.
        const Mat4 rest = compose(Vec3(placed[3]), look_rotation(Vec3(placed[2]), Vec3(placed[1])), Vec3(1));
        // The parent is the bone that carries this line, or the first one named by bone=. It is in
        // the list already, so a declared bone has a higher index than its parent, and splitting a
        // model relies on that order.
        model_.bones.push_back({std::move(name), setting.skin.bone, rest, inverse(rest)});
        // Skins hold bone indices in eight bits, so most_bones must not exceed 256.
        const auto index = static_cast<std::uint8_t>(model_.bones.size() - 1);
        setting.skin = {index, index, 0};
        read_block(line, setting);
    }

    void read_lamp(const Node& line, const Setting& setting) {
        check_keys(line, {"range", "strength", "cone", "halo"});
        // The lamp shines down the frame's local y axis and has one colour for all looks, that of
        // the coat's first paint. The cone is stored as a cosine: 60 becomes 0.5, and the default
        // of 180 becomes -1.
        model_.lamps.push_back({.position = Vec3(setting.frame[3]),
                                .direction = -normalized(Vec3(setting.frame[1])),
                                .color = setting.coat.front().color,
                                .range = line.get("range", 10.0f),
                                .strength = line.get("strength", 1.0f),
                                .cone = std::cos(radians(line.get("cone", 180.0f))),
                                .halo = line.get("halo", 0.0f),
                                .looks = setting.looks});
    }

    // Filled from the outermost document alone; a placed model adds no looks.
    Looks looks_;
    ModelData model_;
    std::map<std::string, const Node*, std::less<>> parts_;
};

}  // namespace

ModelData build_model(const Node& document) {
    return ModelReader(document).take();
}

std::shared_ptr<const ModelData> load_model(std::string_view name) {
    return load_shared<ModelData>(model_path(name), build_model);
}

bool model_exists(std::string_view name) {
    return asset_exists(model_path(name));
}

}  // namespace ashfall
