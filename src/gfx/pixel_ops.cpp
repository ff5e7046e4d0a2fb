/*
 * Copies, recolours, darkens and outlines pixels on the 8-bit surfaces. Each operation clips to
 * the surface itself, because TSurface::At does not check its coordinates. The sprite operations
 * share one walk that clips and turns the bottom-up sprite rows into top-down surface rows.
 */
#include "gfx/pixel_ops.h"

#include <algorithm>

namespace {

// The index that is skipped, or -1 when every index is drawn.
int ResolveKey(const TSprite& sprite, int key) {
    // A sprite without pixels has no first one to read; -1 matches no stored byte.
    if (key == KeyFirstPixel) return sprite.Pixels.empty() ? -1 : sprite.Pixels.front();
    // KeyNone has the value 0, so without this test index 0 would be skipped instead of drawn.
    if (key == KeyNone) return -1;
    return key;
}

// Calls visit(surfaceX, surfaceY, storedRow, column) for each sprite pixel whose place lies on the surface.
template <typename Visit> void ForEachOnSurface(int x, int y, const TSprite& sprite, Visit visit) {
    // Clipping the columns once spares a test per pixel: x = -5 starts at column 5, and x = 620
    // ends before column 20.
    const int firstColumn = std::max(0, -x);
    const int endColumn = std::min(sprite.Width, SurfaceWidth - x);
    for (int i = 0; i < sprite.Height; ++i) {
        // Stored row 0 is the bottom one: with y = 10 and height 44 it lands on surface row 53.
        const int row = y + sprite.Height - 1 - i;
        if (row < 0 || row >= SurfaceHeight) continue;
        for (int j = firstColumn; j < endColumn; ++j) visit(x + j, row, i, j);
    }
}

} // namespace

void DibXY(TSurface& surface, int x, int y, const TSprite& sprite, int key, int shift, int low, int high) {
    const int skip = ResolveKey(sprite, key);
    ForEachOnSurface(x, y, sprite, [&](int sx, int sy, int i, int j) {
        const int p = sprite.Stored(i, j);
        if (p == skip) return;
        // Both the key and the range are tested on the stored index, before the shift.
        const bool recolour = shift != 0 && p >= low && p <= high;
        surface.At(sx, sy) = static_cast<uint8_t>(recolour ? p + shift : p);
    });
}

void FadeXY(TSurface& surface, int x, int y, const TSprite& sprite, int key, int amount, int low, int high) {
    const int skip = ResolveKey(sprite, key);
    ForEachOnSurface(x, y, sprite, [&](int sx, int sy, int i, int j) {
        if (sprite.Stored(i, j) == skip) return;
        uint8_t& d = surface.At(sx, sy);
        // Here the range applies to the surface pixel; the sprite gives only the shape. With low
        // 160 and amount 5, 163 becomes 160 and does not slip into the ramp below.
        if (d >= low && d <= high) d = static_cast<uint8_t>(std::max(d - amount, low));
    });
}

// The sprite's Width and Height set the size of the area, so it must be allocated beforehand.
void GrabSprite(const TSurface& surface, int x, int y, TSprite& sprite) {
    ForEachOnSurface(x, y, sprite,
                     [&](int sx, int sy, int i, int j) { sprite.Stored(i, j) = surface.At(sx, sy); });
}

void CopyArea(const TSurface& from, TSurface& to, TRect area) {
    const int left = std::max(area.Left, 0), right = std::min(area.Right, SurfaceWidth);
    const int top = std::max(area.Top, 0), bottom = std::min(area.Bottom, SurfaceHeight);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) to.At(x, y) = from.At(x, y);
}

void FrameRect(TSurface& surface, TRect area, uint8_t index) {
    auto put = [&](int x, int y) {
        if (TSurface::Contains(x, y)) surface.At(x, y) = index;
    };
    for (int x = area.Left; x < area.Right; ++x) {
        // Right and Bottom are exclusive, so the far edges are drawn one pixel before them.
        put(x, area.Top);
        put(x, area.Bottom - 1);
    }
    for (int y = area.Top; y < area.Bottom; ++y) {
        put(area.Left, y);
        put(area.Right - 1, y);
    }
}

void ShiftArea(TSurface& surface, TRect area, int shift, int low, int high) {
    for (int y = std::max(area.Top, 0); y < std::min(area.Bottom, SurfaceHeight); ++y)
        for (int x = std::max(area.Left, 0); x < std::min(area.Right, SurfaceWidth); ++x) {
            uint8_t& p = surface.At(x, y);
            // Works on what the surface already holds: a second call shifts again the pixels that
            // are still in range.
            if (p >= low && p <= high) p = static_cast<uint8_t>(p + shift);
        }
}
