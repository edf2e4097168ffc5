/*
 * Resolves colour names to coats, which hold one paint for each look, and changes them line by
 * line. Looks is built first and fixes how many paints a coat has and which bit of a set belongs
 * to which look. A Palette then reads its lines in order: coat resolves a value, a Finish may
 * alter it, and set stores it for the looks asked for. Lookups go outwards through the enclosing
 * palettes, but writes stay in the palette that reads, so an inner block never recolours an outer
 * one.
 */
#include "platform/render/model/palette.h"

#include <algorithm>

namespace ashfall {
namespace {

constexpr ModelData::LookSet every_look = ~0u;

Pattern read_pattern(const Value& value) {
    std::vector<std::pair<std::string_view, Pattern>> words;
    // A word's position is its value, so pattern_names must follow the order of Pattern. The size
    // is taken before the word is added, which gives the first word 0.
    for (const std::string_view name : pattern_names)
        words.emplace_back(name, static_cast<Pattern>(words.size()));
    return value.choice(words);
}

}  // namespace

Looks::Looks(const Node& document) {
    for (const Node& line : document.children) {
        if (line.keyword != "look") continue;
        line.allow_only({"from"});
        for (const Value& name : line.argument(0).items()) {
            // A look may be spread over several lines. The first one enters it and settles its
            // origin.
            if (knows(name.text())) continue;
            // Only looks entered so far can be found, so origins point backwards and a chain of
            // them cannot loop.
            const auto origin = std::ranges::find(names_, line.get<std::string>("from", ""));
            if (origin == names_.end()) line.require("from").fail("is not an earlier look");
            if (names_.size() == ModelData::most_looks) line.fail("the model has too many looks");
            // The index is worked out before names_ grows, because growing may invalidate the
            // iterator.
            origins_.push_back(static_cast<int>(origin - names_.begin()));
            names_.emplace_back(name.text());
        }
    }
}

bool Looks::knows(std::string_view name) const {
    return std::ranges::find(names_, name) != names_.end();
}

ModelData::LookSet Looks::matching(const Value& list) const {
    ModelData::LookSet set = 0;
    for (const Value& name : list.items()) {
        for (std::size_t look = 1; look < names_.size(); ++look) {
            // Follows each look back through its origins. If look 1 is "a" and look 2, "b", starts
            // from it, then "a" sets bits 1 and 2 and gives 6, while "b" gives 4. Entry 0 ends
            // each chain and is never part of the set.
            for (std::size_t step = look; step != 0; step = origins_[step]) {
                if (names_[step] == name.text()) set |= 1u << look;
            }
        }
    }
    return set;
}

void Finish::read(const Node& line) {
    const auto take = [&](std::string_view key, std::optional<float>& number) {
        if (const auto value = line.find(key)) number = value->as<float>();
    };
    // Shades multiply, so 0.5 inside 0.5 gives 0.25, whereas the other values replace what was
    // read before.
    shade *= line.get("shade", 1.0f);
    take("alpha", alpha);
    take("glow", glow);
    take("sheen", sheen);
    take("vary", vary);
    if (const auto value = line.find("pattern")) pattern = read_pattern(*value);
}

Coat Finish::applied_to(Coat coat) const {
    for (Paint& paint : coat) {
        // Alpha is set again after shading, so a shade changes the colour and never how
        // transparent it is.
        paint.color = (paint.color * shade).with_alpha(alpha.value_or(paint.color.a));
        paint.glow = glow.value_or(paint.glow);
        paint.sheen = sheen.value_or(paint.sheen);
        paint.vary = vary.value_or(paint.vary);
        paint.pattern = pattern.value_or(paint.pattern);
    }
    return coat;
}

void Palette::read(const Node& parent, Random& random, const Palette* kept) {
    // Order counts: a plain line sets a name for all looks and so overwrites what a look line
    // above it did to that name.
    for (const Node& line : parent.children) {
        if (line.keyword == "palette" || line.keyword == "color") read_line(line, every_look, random, kept);
        if (line.keyword != "look") continue;
        for (const Node& change : line.children)
            read_line(change, looks_->matching(line.argument(0)), random, kept);
    }
}

void Palette::read_line(const Node& line, ModelData::LookSet looks, Random& random, const Palette* kept) {
    if (line.keyword == "palette") {
        for (const Attribute& entry : line.attributes)
            set(entry.key, coat(line.require(entry.key), random), looks, kept);
    } else if (line.keyword == "color") {
        line.allow_only({"shade", "alpha", "glow", "sheen", "vary", "pattern"});
        Finish finish;
        finish.read(line);
        set(line.argument(0).as<std::string>(), finish.applied_to(coat(line.argument(1), random)), looks,
            kept);
    } else if (line.keyword == "wash") {
        wash(line, looks, random, kept);
    } else {
        line.fail("a look holds only palette, color and wash lines");
    }
}

void Palette::wash(const Node& line, ModelData::LookSet looks, Random& random, const Palette* kept) {
    line.allow_only({"to", "share", "vary", "glow"});
    const auto goal = line.require("to").as<Color>();
    const auto share = line.require("share").as<float>();
    Finish finish;
    finish.read(line);
    for (const Value& name : line.argument(0).items()) {
        Coat washed = finish.applied_to(coat(name, random));
        // Each paint goes part of the way to the goal and keeps its own alpha. With a share of
        // 0.25, a channel at 0.2 washed towards 1.0 ends at 0.4.
        for (Paint& paint : washed)
            paint.color = (paint.color + (goal - paint.color) * share).with_alpha(paint.color.a);
        set(name.as<std::string>(), washed, looks, kept);
    }
}

void Palette::set(const std::string& name, const Coat& coat, ModelData::LookSet looks, const Palette* kept) {
    if (kept && kept->coats_.contains(name)) return;
    const Coat* before = find(name);
    // Looks outside the set keep the paint they had, even one from an outer palette. A name that
    // is new everywhere takes the given coat in all looks, so that no look is left without a
    // paint.
    Coat changed = before ? *before : coat;
    for (std::size_t look = 0; look < changed.size(); ++look) {
        if ((looks >> look & 1u) != 0) changed[look] = coat[look];
    }
    coats_[name] = std::move(changed);
}

const Coat* Palette::find(std::string_view name) const {
    const auto found = coats_.find(name);
    if (found != coats_.end()) return &found->second;
    return outer_ ? outer_->find(name) : nullptr;
}

Coat Palette::coat(const Value& value, Random& random) const {
    const std::vector<Value> choices = value.items();
    if (choices.empty()) value.fail("is not a colour");
    // A draw is made even for a single colour, so swapping one colour for another does not shift
    // the draws that follow.
    const Value& chosen = choices[random.whole(0, static_cast<int>(choices.size()))];
    // A literal colour is the same in each look, while a name brings along its differences between
    // looks.
    if (chosen.text().starts_with('#')) return Coat(looks_->names().size(), Paint{chosen.as<Color>()});
    const Coat* named = find(chosen.text());
    if (!named) chosen.fail("is not in the palette");
    return *named;
}

}  // namespace ashfall
