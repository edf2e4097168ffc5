#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ashfall {

/// Pixels in memory, top row first: 1 (coverage), 3 (RGB) or 4 (RGBA) bytes each.
struct Image {
    Image() = default;
    Image(int width, int height, int channels)
        : width(width),
          height(height),
          channels(channels),
          pixels(static_cast<std::size_t>(width) * height * channels) {}

    /// Reads the bytes of a PNG or JPEG file; throws when they are neither.
    static Image decode(std::string_view bytes, int channels = 4);

    std::string encode_jpeg(int quality) const;
    /// Throws when the file cannot be written.
    void save_png(const std::filesystem::path& file) const;

    std::uint8_t* at(int x, int y) { return &pixels[index(x, y)]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[index(x, y)]; }
    std::size_t index(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * channels; }

    /// Copies a picture of the same kind, which must fit, to (x, y).
    void paste(const Image& other, int x, int y);

    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> pixels;
};

}  // namespace ashfall
