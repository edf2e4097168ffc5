#pragma once

#include <optional>

#include "platform/render/model/palette.h"

namespace ashfall {

/// What a line of a model takes over from the lines around it, and hands on to those below.
struct Setting {
    /// This setting as changed by the line's own attributes.
    Setting within(const Node& line, const ModelData& model) const;
    /// The line's `at`, `turn` and `scale`.
    static Mat4 placement(const Node& line);
    /// Fails on an attribute that is neither inherited, nor a placement, nor among `own`.
    static void check_keys(const Node& line, std::span<const std::string_view> own,
                           std::span<const std::string_view> more = {});

    /// Inside a mirror image, left and right change places in a bone's name.
    std::string bone_name(std::string_view written) const;
    /// The line's `bone=A` or `bone=A,B share=0.5`.
    Skin read_skin(const Node& line, const ModelData& model) const;

    const Looks* all_looks = nullptr;
    const Palette* palette = nullptr;
    Mat4 frame;
    std::uint64_t seed = 0;
    Coat coat;
    Finish finish;
    Skin skin;
    ModelData::LookSet looks = ~0u;
    std::optional<bool> solid;  ///< Left open, a shape's size decides.
    int layer = 0;
    int depth = 0;
    bool mirrored = false;
    bool smooth = false;
    bool ground = false;
    bool shadow = true;
    bool in_piece = false;  ///< Within another file, which may speak of looks that this model lacks.
};

}  // namespace ashfall
