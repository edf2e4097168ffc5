/*
 * Lights a rectangle of texels in two layers. Direct light is taken at every texel and sampled
 * again more finely where it changes sharply; ambient light is traced on a coarser grid, blurred
 * if the sheet is large enough, and interpolated. Cells are counted in the surface's own
 * coordinates, so neighbouring tiles trace the same border cells.
 */
#include "sheet.h"

#include "platform/render/noise.h"

namespace ashfall {
namespace {

using Cell = glm::ivec2;

/// Light at the whole-numbered places of a rectangle, both corners included.
class Grid {
public:
    template <class Light>
    Grid(Cell low, Cell high, const Light& light_at) : low_(low), width_(high.x - low.x + 1) {
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) lights_.push_back(light_at(Cell(x, y)));
        }
    }

    // The cell is not checked, so each grid must be built wide enough for its readers.
    const Lights& at(Cell cell) const { return lights_[(cell.y - low_.y) * width_ + cell.x - low_.x]; }

    // Weights of 1, 2 and 4 add up to 16. All eight neighbours must be in the grid.
    Lights blurred(Cell cell) const {
        Lights sum;
        for (int y = -1; y <= 1; ++y) {
            for (int x = -1; x <= 1; ++x)
                sum += at(cell + Cell(x, y)) * static_cast<float>((2 - std::abs(x)) * (2 - std::abs(y)));
        }
        return sum * (1.0f / 16);
    }

    // Reads one cell further in x and y. Truncation finds the lower cell for places that are not
    // negative.
    Lights between(Vec2 place) const {
        const Cell cell(place);
        const Vec2 share = place - Vec2(cell);
        const auto row = [&](int y) {
            return at(cell + Cell(0, y)) * (1 - share.x) + at(cell + Cell(1, y)) * share.x;
        };
        return row(0) * (1 - share.y) + row(1) * share.y;
    }

    bool is_on_edge(Cell cell) const {
        for (const Cell& step : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)}) {
            for (std::size_t weather = 0; weather < most_weathers; ++weather) {
                const float here = at(cell).in[weather].g;
                const float there = at(cell + step).in[weather].g;
                // The limit grows with brightness: 0.5 beside 0.3 differs by 0.2, over the limit
                // of 0.13, and is an edge; 0.5 beside 0.4 is not.
                if (std::abs(here - there) > 0.01f + 0.15f * (here + there)) return true;
            }
        }
        return false;
    }

    std::vector<Lights> take() { return std::move(lights_); }

private:
    Cell low_;
    int width_;
    std::vector<Lights> lights_;
};

/// The mean over a disc somewhat wider than a texel, which takes the stairs out of a shadow's edge.
Lights soft_direct(const Sheet& sheet, const Lighting& lighting, Cell texel) {
    constexpr int samples = 12;
    constexpr float radius = 1.15f;
    Lights sum;
    for (int sample = 0; sample < samples; ++sample) {
        const float angle = 2.3999632f * static_cast<float>(sample);
        // A power of 0.5 would spread the samples evenly; 0.65 draws them towards the centre.
        const float away = radius * std::pow((static_cast<float>(sample) + 0.5f) / samples, 0.65f);
        sum += lighting.direct(sheet.spot_at(Vec2(texel) + away * Vec2(std::cos(angle), std::sin(angle))));
    }
    return sum * (1.0f / samples);
}

}  // namespace

std::vector<Lights> light_sheet(const Sheet& sheet, const Lighting& lighting) {
    const Cell last = sheet.first + sheet.size - 1;
    // One texel wider all round, for the neighbours that is_on_edge() reads.
    const Grid direct(sheet.first - 1, last + 1,
                      [&](Cell texel) { return lighting.direct(sheet.spot_at(texel)); });

    const int step = sheet.ambient_step;
    const Cell low = sheet.first / step;
    // One cell past the last, for between(): with a step of 3, texel 11 lies at 3.67 and needs
    // cell 4.
    const Cell high = last / step + 1;
    // A sheet of a few texels is not worth the border that blurring needs.
    const int border = std::min(sheet.size.x, sheet.size.y) > 3 * step ? 1 : 0;
    // The twist varies from cell to cell and blurring evens out the noise. Without a border there
    // is no blur, so the twist is 0.
    const Grid traced(low - border, high + border, [&](Cell cell) {
        return lighting.ambient(sheet.spot_at(cell * step),
                                static_cast<float>(border) * 180 * lattice_noise(cell, 0));
    });
    const Grid ambient(low, high,
                       [&](Cell cell) { return border > 0 ? traced.blurred(cell) : traced.at(cell); });

    return Grid(sheet.first, last,
                [&](Cell texel) {
                    const Lights sharp =
                        direct.is_on_edge(texel) ? soft_direct(sheet, lighting, texel) : direct.at(texel);
                    return sharp + ambient.between(Vec2(texel) / static_cast<float>(step));
                })
        .take();
}

}  // namespace ashfall
