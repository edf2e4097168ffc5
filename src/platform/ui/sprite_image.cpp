/*
 * Looks up pictures by name, keeping one of each for the process, and decodes their pixels on
 * demand. Creating one parses only the file's header for its size; the file is read again whenever
 * pixels are loaded.
 */
#include "platform/ui/sprite_image.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include <stb_image.h>
#include <stb_image_resize.h>

#include "platform/base/process_state.h"
#include "platform/base/text.h"
#include "platform/data/assets.h"
#include "platform/render/image.h"

namespace ashfall {
namespace {

void premultiply(Image& image) {
    for (std::size_t pixel = 0; pixel < image.pixels.size(); pixel += 4) {
        const int alpha = image.pixels[pixel + 3];
        // Adding 127 rounds to nearest: 201 at alpha 100 gives 79, where plain division would cut
        // 78.8 down to 78.
        for (std::size_t i = pixel; i < pixel + 3; ++i)
            image.pixels[i] = (image.pixels[i] * alpha + 127) / 255;
    }
}

Image decode_premultiplied(const std::string& file) {
    Image image = Image::decode(file);
    premultiply(image);
    return image;
}

}  // namespace

const SpriteImage& SpriteImage::named(std::string_view name) {
    struct Loaded {
        std::map<std::string, SpriteImage, std::less<>> images;
    };
    auto& images = process_wide<Loaded>().images;
    if (const auto found = images.find(name); found != images.end()) return found->second;
    const std::string key(name);
    // If the constructor throws, nothing is inserted. Pictures stay where they are as the map
    // grows, so the references handed out remain valid.
    return images.try_emplace(key, key).first->second;
}

SpriteImage::SpriteImage(std::string name) : name_(std::move(name)) {
    const std::string file = read_file();
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()),
                               &width, &height, nullptr)) {
        throw std::runtime_error(format("there is no sprite \"{}\"", name_));
    }
    pixels_ = Vec2(width, height);
}

std::string SpriteImage::read_file() const {
    return read_asset(format("sprites/{}.png", name_)).value_or("");
}

Image SpriteImage::load(int halvings) const {
    Image full = decode_premultiplied(read_file());
    if (halvings == 0) return full;
    // Two halvings turn 100 by 3 pixels into 25 by 1, as no side may vanish.
    Image small(std::max(full.width >> halvings, 1), std::max(full.height >> halvings, 1), full.channels);
    // As the pixels are premultiplied, all channels are averaged alike, and transparent ones add
    // no colour to the edges.
    stbir_resize_uint8_generic(full.pixels.data(), full.width, full.height, 0, small.pixels.data(),
                               small.width, small.height, 0, small.channels, STBIR_ALPHA_CHANNEL_NONE, 0,
                               STBIR_EDGE_CLAMP, STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr);
    return small;
}

}  // namespace ashfall
