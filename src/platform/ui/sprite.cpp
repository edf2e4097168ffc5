/*
 * Draws a picture, or a plain rectangle without one, whole or cut into a grid of strips. The
 * rectangle is worked out anew from size, canvas and picture each time it is asked for. Preparing
 * asks the painter for the same size as painting does, so that painting at the same scale finds
 * the resolution already in the atlas.
 */
#include "platform/ui/sprite.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/painter.h"
#include "platform/ui/sprite_image.h"

namespace ashfall {
namespace {

/// A strip of a sliced picture along one axis: where it is drawn, and the shares of the picture it shows.
struct Strip {
    float from, to;
    // A mirrored strip runs backwards, from the greater share to the smaller.
    float picture_from, picture_to;
};

// A picture 20 long with slices of 5, tiled over 50, has borders of 5 and a middle of 40. That
// holds 4 repeats of 10, which become 5 tiles of 8, showing 0.25 to 0.75, then 0.75 to 0.25 and so
// on.
std::vector<Strip> cut(float from, float to, float natural, float slice, bool tiled) {
    const float share = std::min(slice / natural, 0.5f);
    // In a place shorter than two borders they share it evenly and the middle shrinks to nothing.
    const float border = std::min(slice, (to - from) / 2);
    const float middle = to - from - 2 * border;
    // Every other tile is mirrored and their number is odd, so that any picture repeats without a seam.
    const float repeats = tiled && share < 0.5f ? middle / (natural - 2 * slice) : 1;
    const int tiles = floor_to_int(repeats / 2) * 2 + 1;

    std::vector<Strip> strips{{from, from + border, 0, share}};
    for (int tile = 1; tile <= tiles; ++tile) {
        const Strip last = strips.back();
        strips.push_back(
            {last.to, last.to + middle / static_cast<float>(tiles), last.picture_to, 1 - last.picture_to});
    }
    strips.push_back({strips.back().to, to, 1 - share, 1});
    return strips;
}

}  // namespace

void Sprite::describe(Schema& schema) {
    Widget::describe(schema);
    schema.field("image", &Sprite::image, &Sprite::set_image);
    schema.field("size", &Sprite::size);
    schema.field("stretch", &Sprite::stretch);
    schema.field("shade", &Sprite::shade);
    schema.field("slice", &Sprite::slice);
    schema.field("tile", &Sprite::tile);
}

std::string Sprite::image() const {
    return image_ ? image_->name() : "";
}

void Sprite::set_image(std::string_view name) {
    image_ = name.empty() ? nullptr : &SpriteImage::named(name);
}

Rect Sprite::rect() const {
    Vec2 sides = size;
    if (stretch != Vec2()) {
        if (const Ref<Canvas> canvas = object().component_in_parents<Canvas>())
            sides += stretch * canvas->size();
    }
    if (image_) {
        const Vec2 natural = image_->natural_size();
        if (sides == Vec2()) sides = natural;
        // With a natural size of 40 by 20, sides of 0 by 10 become 20 by 10. The stretch is
        // already in, so a side that it fills is left alone.
        if (sides.x == 0) sides.x = sides.y * natural.x / natural.y;
        if (sides.y == 0) sides.y = sides.x * natural.y / natural.x;
    }
    return Rect::around(sides, pivot.shares);
}

void Sprite::paint(Painter& painter) const {
    const Rect place = rect();
    if (color.a <= 0 || place.is_empty()) return;
    // The bottom colour comes first, as shares count upwards.
    const Gradient colors{color * shade, color};
    if (!image_) return painter.fill(place, colors);
    if (slice > 0) return paint_slices(painter, place, colors);
    painter.picture(painter.prepare(*image_, place.size()), {{0, 0}, {1, 1}}, place, colors);
}

void Sprite::prepare(Painter& painter) const {
    const Rect place = rect();
    if (!image_ || place.is_empty()) return;
    painter.prepare(*image_, slice > 0 ? image_->natural_size() : place.size());
}

void Sprite::paint_slices(Painter& painter, const Rect& place, const Gradient& colors) const {
    const Vec2 natural = image_->natural_size();
    const AtlasPatch& patch = painter.prepare(*image_, natural);
    const std::vector<Strip> columns = cut(place.min.x, place.max.x, natural.x, slice, tile.x != 0);
    for (const Strip& row : cut(place.min.y, place.max.y, natural.y, slice, tile.y != 0)) {
        // Each row gets the part of the whole gradient that it covers; otherwise the gradient
        // would start again in every row.
        const Gradient row_colors{colors.at(place.shares_of({0, row.from}).y),
                                  colors.at(place.shares_of({0, row.to}).y)};
        for (const Strip& column : columns) {
            painter.picture(patch,
                            {{column.picture_from, row.picture_from}, {column.picture_to, row.picture_to}},
                            {{column.from, row.from}, {column.to, row.to}}, row_colors);
        }
    }
}

}  // namespace ashfall
