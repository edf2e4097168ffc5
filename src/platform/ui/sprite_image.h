#pragma once

#include <string>
#include <string_view>

#include "platform/math/vector.h"
#include "platform/render/image.h"

namespace ashfall {

/// A baked picture: "icon/gold" is drawn in sprites/icon/gold.svg. Its size is known without its pixels.
class SpriteImage {
public:
    /// How many of a picture's pixels make one unit of a screen, at its natural size.
    static constexpr float pixels_per_unit = 8;

    /// Lives as long as the process. Throws when there is no such picture.
    static const SpriteImage& named(std::string_view name);

    explicit SpriteImage(std::string name);

    const std::string& name() const { return name_; }
    Vec2 natural_size() const { return pixels_ / pixels_per_unit; }

    /// Its pixels with premultiplied alpha, halved in size this many times.
    Image load(int halvings) const;

private:
    std::string read_file() const;

    std::string name_;
    Vec2 pixels_;
};

}  // namespace ashfall
