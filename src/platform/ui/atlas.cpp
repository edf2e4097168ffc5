#include "platform/ui/atlas.h"

#include <algorithm>

namespace ashfall {
namespace {

constexpr int page_size = 1024;

}  // namespace

AtlasPatch Atlas::add(const Image& picture) {
    // A backdrop would fill most of a page and leave the rest of the one before it empty, so it has a
    // texture of its own size and the small pictures go on sharing theirs.
    if (std::max(picture.width, picture.height) > page_size / 2) {
        const Texture& own = own_pages_.emplace_back(picture);
        return patch(own, {0, 0}, picture);
    }
    make_room(picture.width, picture.height);
    Texture& page = pages_.back();
    page.update(shelf_used_, shelf_top_, picture);
    const AtlasPatch placed = patch(page, {shelf_used_, shelf_top_}, picture);
    shelf_used_ += picture.width;
    shelf_height_ = std::max(shelf_height_, picture.height);
    return placed;
}

AtlasPatch Atlas::patch(const Texture& page, Vec2 corner, const Image& picture) {
    // From the middle of the outermost pixels, so that filtering never reaches a neighbour.
    const Vec2 first = corner + 0.5f;
    const Vec2 last = first + Vec2(picture.width - 1, picture.height - 1);
    const Vec2 size(page.width(), page.height());
    return {&page, {Vec2(first.x, last.y) / size, Vec2(last.x, first.y) / size}};
}

void Atlas::make_room(int width, int height) {
    if (!pages_.empty() && shelf_used_ + width > pages_.back().width()) {
        shelf_top_ += shelf_height_;
        shelf_height_ = shelf_used_ = 0;
    }
    if (pages_.empty() || shelf_top_ + height > pages_.back().height() || width > pages_.back().width()) {
        add_page(std::max(page_size, width), std::max(page_size, height));
        shelf_top_ = shelf_height_ = shelf_used_ = 0;
    }
}

void Atlas::add_page(int width, int height) {
    if (channels_ == 4) {
        pages_.emplace_back(width, height);
    } else {
        pages_.emplace_back(Image(width, height, channels_));
    }
}

}  // namespace ashfall
