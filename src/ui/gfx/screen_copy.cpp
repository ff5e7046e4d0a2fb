/*
 * Converts palette pixels to enlarged 32-bit ones and works out how large the enlargement may be.
 * The colour table is expanded once, so each pixel then costs one lookup.
 */
#include "ui/gfx/screen_copy.h"

#include "ui/gfx/layout.h"

#include <algorithm>
#include <array>
#include <cmath>

std::vector<uint32_t> ExpandToRgb32(const TSurface& surface, const TColourTable& palette, TRect area,
                                    int scale) {
    area = {std::max(area.Left, 0), std::max(area.Top, 0), std::min(area.Right, SurfaceWidth),
            std::min(area.Bottom, SurfaceHeight)};
    scale = std::max(scale, 1);
    if (area.Width() <= 0 || area.Height() <= 0) return {};
    std::array<uint32_t, 256> colours;
    // The table stores blue first: bytes 1, 2, 3 become 0xff030201.
    for (size_t k = 0; k < colours.size(); ++k)
        colours[k] = 0xff000000u | palette[4 * k + 2] << 16 | palette[4 * k + 1] << 8 | palette[4 * k];
    const size_t width = static_cast<size_t>(area.Width()) * scale;
    std::vector<uint32_t> out(width * area.Height() * scale);
    for (int y = area.Top; y < area.Bottom; ++y) {
        uint32_t* row = out.data() + static_cast<size_t>(y - area.Top) * scale * width;
        for (int x = area.Left; x < area.Right; ++x)
            std::fill_n(row + static_cast<size_t>(x - area.Left) * scale, scale, colours[surface.At(x, y)]);
        // The first output row of each block is already complete, so the other scale - 1 rows are
        // plain copies of it.
        for (int copy = 1; copy < scale; ++copy) std::copy_n(row, width, row + copy * width);
    }
    return out;
}

int WholeScale(double devicePixelRatio, int screenWidth, int screenHeight) {
    // A ratio that is NaN or infinite counts as 1. Clamping before the cast keeps the value within
    // int range; 2.75 becomes 2.
    int scale =
        std::isfinite(devicePixelRatio) ? static_cast<int>(std::clamp(devicePixelRatio, 1.0, 16.0)) : 1;
    while (scale > 1 && (ClientWidth * scale > screenWidth || ClientHeight * scale > screenHeight)) --scale;
    return scale;
}
