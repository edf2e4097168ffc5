/*
 * Converts pictures between stb's encoded forms and tightly packed rows in memory, and copies one
 * picture into another.
 */
#include "platform/render/image.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace ashfall {

// stb converts to the requested channel count whatever the file holds, so the copied size follows
// from channels. The unique_ptr frees stb's buffer even if allocating the image throws.
Image Image::decode(std::string_view bytes, int channels) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &width, &height, nullptr, channels),
        &stbi_image_free);
    if (!decoded) throw std::runtime_error(std::string("cannot read a picture: ") + stbi_failure_reason());
    Image image(width, height, channels);
    std::copy_n(decoded.get(), image.pixels.size(), image.pixels.begin());
    return image;
}

std::string Image::encode_jpeg(int quality) const {
    std::string bytes;
    // stb hands over the output in pieces, so each is appended; the string travels as the context
    // pointer because a C callback cannot capture.
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    };
    stbi_write_jpg_to_func(append, &bytes, width, height, channels, pixels.data(), quality);
    return bytes;
}

void Image::save_png(const std::filesystem::path& file) const {
    if (stbi_write_png(file.c_str(), width, height, channels, pixels.data(), width * channels) == 0) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// Copies whole rows using this image's channel count for both sides, so the counts must match.
void Image::paste(const Image& other, int x, int y) {
    for (int row = 0; row < other.height; ++row) {
        std::copy_n(other.at(0, row), other.width * channels, at(x, y + row));
    }
}

}  // namespace ashfall
