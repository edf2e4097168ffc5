#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/document.h"
#include "platform/math/random.h"
#include "platform/render/model/model_data.h"

namespace ashfall {

/// The looks of the model being built. A look can start from another and take on all that it has.
class Looks {
public:
    /// Gathers the `look` lines among these.
    explicit Looks(const Node& document);

    const std::vector<std::string>& names() const { return names_; }
    /// The looks that are, or start from, one of the listed names.
    ModelData::LookSet matching(const Value& list) const;
    bool knows(std::string_view name) const;

private:
    std::vector<std::string> names_{""};
    std::vector<int> origins_{0};
};

/// What one colour name stands for: a paint for each look.
using Coat = std::vector<Paint>;

/// Changes to a paint's finish, as any line of a model can give them.
struct Finish {
    void read(const Node& line);
    Coat applied_to(Coat coat) const;

    float shade = 1;
    std::optional<float> alpha;
    std::optional<float> glow;
    std::optional<float> sheen;
    std::optional<float> vary;
    std::optional<Pattern> pattern;
};

/// The named colours of a model or a piece. A name that it lacks is sought in the outer palette.
class Palette {
public:
    Palette(const Looks& looks, const Palette* outer) : looks_(&looks), outer_(outer) {}

    /// Takes in the `palette`, `color` and `look` lines below `parent`. The names in `kept` were
    /// set by whoever placed the piece, and stay as they are.
    void read(const Node& parent, Random& random, const Palette* kept = nullptr);

    /// "#rrggbb" or a name, or a list of them to pick one from.
    Coat coat(const Value& value, Random& random) const;

private:
    void read_line(const Node& line, ModelData::LookSet looks, Random& random, const Palette* kept);
    void wash(const Node& line, ModelData::LookSet looks, Random& random, const Palette* kept);
    void set(const std::string& name, const Coat& coat, ModelData::LookSet looks, const Palette* kept);
    const Coat* find(std::string_view name) const;

    const Looks* looks_;
    const Palette* outer_;
    std::map<std::string, Coat, std::less<>> coats_;
};

}  // namespace ashfall
