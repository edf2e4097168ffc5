#pragma once

#include <deque>

#include "platform/render/gl.h"
#include "platform/ui/rect.h"

namespace ashfall {

/// Where a picture lies in an atlas. `area.min` is its bottom left corner.
struct AtlasPatch {
    const Texture* page = nullptr;
    Rect area;
};

/// Gathers pictures on a few large textures as they are first needed, so that one draw can show many.
class Atlas {
public:
    explicit Atlas(int channels) : channels_(channels) {}

    AtlasPatch add(const Image& picture);

private:
    void make_room(int width, int height);
    void add_page(int width, int height);
    static AtlasPatch patch(const Texture& page, Vec2 corner, const Image& picture);

    int channels_;
    std::deque<Texture> pages_;
    std::deque<Texture> own_pages_;  ///< Each holds one picture too large to share.
    // Pictures stand side by side on shelves, each as high as its highest.
    int shelf_top_ = 0;
    int shelf_height_ = 0;
    int shelf_used_ = 0;
};

}  // namespace ashfall
