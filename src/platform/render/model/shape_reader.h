#pragma once

#include <span>
#include <string_view>

#include "platform/data/document.h"
#include "platform/render/model/shape.h"

namespace ashfall {

/// One kind of shape that a model file can ask for.
struct ShapeKind {
    std::string_view keyword;
    std::vector<std::string_view> keys;  ///< Its own attributes, beside those that all shapes take.
    Shape (*read)(const Node& line, float bevel);
    bool flat = false;  ///< Lies on another surface: it stays level when roughened, and is never solid.
};

/// None when the keyword names no shape.
const ShapeKind* find_shape_kind(std::string_view keyword);

enum class Detail { full, without_bevels };

/// The shape that a line describes: tapered, sheared and roughened, but not yet moved by its `at`.
Shape read_shape(const ShapeKind& kind, const Node& line, Detail detail, std::uint64_t seed);

/// "x", "y" or "z" as 0, 1 or 2.
int read_axis(const Value& value);
/// "left", "right", "bottom", "top", "back" or "front" as the way that side faces.
Vec3 read_side(const Value& value);

}  // namespace ashfall
