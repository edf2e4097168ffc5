/*
 * Derives what holds for one line of a model from what holds around it. Setting::within copies the
 * outer setting and lays the line's attributes over it, so a value that the line does not give is
 * inherited. The seed is mixed first, since the line's random choices start from it. The other
 * methods read placements, bone names and skins, and refuse attributes that a line does not take.
 */
#include "platform/render/model/setting.h"

#include <algorithm>

#include "platform/base/text.h"

namespace ashfall {
namespace {

/// A line's chance hangs on its own text, so that editing one line reshuffles no other.
std::uint64_t mix_in(std::uint64_t seed, const Node& line) {
    const auto mix = [&](std::string_view text) {
        // Each letter is mixed in before the multiplication, so the order of the text counts as
        // well. Two lines with equal text in one block get equal seeds; a different seed= tells
        // them apart, as its text is mixed in like any other.
        for (const unsigned char letter : text) seed = (seed ^ letter) * 0x100000001B3ull;
    };
    mix(line.keyword);
    for (const std::string& argument : line.arguments) mix(argument);
    for (const Attribute& attribute : line.attributes) mix(attribute.text);
    return Random(seed).next();
}

ModelData::LookSet read_looks(const Value& list, const Setting& setting) {
    for (const Value& name : list.items()) {
        // A placed model is written without regard to the looks of the model around it, so inside
        // a piece an unknown name passes and simply matches nothing.
        if (!setting.in_piece && !setting.all_looks->knows(name.text()))
            name.fail("is not a look of this model");
    }
    return setting.all_looks->matching(list);
}

}  // namespace

Setting Setting::within(const Node& line, const ModelData& model) const {
    constexpr int deepest = 60;
    Setting inner = *this;
    // A piece that places itself would recurse without end. Plain nesting counts towards the same
    // limit.
    if (++inner.depth > deepest) line.fail("is a piece of itself");
    inner.seed = mix_in(seed, line);
    Random random(inner.seed);
    // The colour replaces the inherited coat, but the finish builds up: a blue line inside a group
    // with shade 0.5 is still shaded by half.
    if (const auto color = line.find("color")) inner.coat = palette->coat(*color, random);
    inner.finish.read(line);
    if (line.find("bone")) inner.skin = read_skin(line, model);
    // Both filters work on the inherited set, so a line can never win back a look that a group
    // around it has dropped. From 7, an only of 6 leaves 6, and an except of 4 then leaves 2.
    if (const auto only = line.find("only")) inner.looks &= read_looks(*only, *this);
    if (const auto except = line.find("except")) inner.looks &= ~read_looks(*except, *this);
    if (const auto given = line.find("solid")) inner.solid = given->as<bool>();
    inner.layer = line.get("layer", layer);
    // An inherited layer has passed this test already, so a bad one must come from this line, and
    // require finds its attribute.
    if (inner.layer < 0 || inner.layer >= layer_count) line.require("layer").fail("is not a layer");
    inner.smooth = line.get("smooth", smooth);
    inner.ground = line.get("ground", ground);
    inner.shadow = line.get("shadow", shadow);
    return inner;
}

Mat4 Setting::placement(const Node& line) {
    Vec3 angles;
    if (const auto turn = line.find("turn")) {
        // One number is a turn about the vertical, which is what most pieces need.
        angles = turn->items().size() == 1 ? Vec3(0, turn->as<float>(), 0) : turn->as<Vec3>();
    }
    // A line may give its place as at= or as base=; if both are there, at= wins.
    return compose(line.get("at", line.get("base", Vec3())), from_euler(angles), line.get("scale", Vec3(1)));
}

void Setting::check_keys(const Node& line, std::span<const std::string_view> own,
                         std::span<const std::string_view> more) {
    static constexpr std::string_view common[] = {
        "at",   "turn",  "scale", "color",  "shade", "alpha", "glow",   "sheen",  "vary",   "pattern",
        "bone", "share", "only",  "except", "solid", "layer", "smooth", "ground", "shadow", "seed"};
    for (const Attribute& attribute : line.attributes) {
        const auto is_among = [&](std::span<const std::string_view> keys) {
            return std::ranges::find(keys, attribute.key) != keys.end();
        };
        if (!is_among(common) && !is_among(own) && !is_among(more))
            line.fail(format("{} takes no {}=", line.keyword, attribute.key));
    }
}

std::string Setting::bone_name(std::string_view written) const {
    if (mirrored) {
        for (const auto& [one, other] :
             {std::pair{"Left", "Right"}, {"Right", "Left"}, {"left", "right"}, {"right", "left"}}) {
            // Returns after the first match, otherwise the next pair would turn the name straight
            // back: "ArmLeft" becomes "ArmRight".
            if (written.find(one) != std::string_view::npos) return replace_all(written, one, other);
        }
    }
    return std::string(written);
}

Skin Setting::read_skin(const Node& line, const ModelData& model) const {
    const std::vector<Value> names = line.require("bone").items();
    if (names.empty() || names.size() > 2) line.fail("bone= names one bone or two");
    const auto index_of = [&](const Value& name) {
        const auto found = std::ranges::find(model.bones, bone_name(name.text()), &ModelData::Bone::name);
        // The search covers just the bones read so far, so a skin cannot refer to a bone further
        // down. Going through bone_name makes a mirrored line follow the bone of the opposite
        // side.
        if (found == model.bones.end()) name.fail("is not a bone declared above");
        return static_cast<std::uint8_t>(found - model.bones.begin());
    };
    // With one name both places hold the same bone and the share is 0. With two, the share is the
    // weight of the second bone, half unless given.
    return {index_of(names.front()), index_of(names.back()),
            names.size() == 2 ? clamp01(line.get("share", 0.5f)) : 0};
}

}  // namespace ashfall
