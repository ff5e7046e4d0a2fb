#pragma once
#include "gfx/bitmap_resources.h"
#include "gfx/board_painter.h"
#include "gfx/palette.h"

#include <string>

// A view with every square empty and both clocks at zero.
inline TViewState EmptyView() {
    TViewState view;
    view.Squares.fill(50);
    return view;
}

inline TSprite Bitmap(int number) {
    return LoadBitmapResource(number).value();
}
inline TSprite Glyph(char c) {
    return Bitmap(GlyphBitmaps[GlyphNumber(c)]);
}

// Pixels of the sprite (key colour skipped) that the surface does not show at (x, y) as drawn with shift.
inline int SpriteMismatches(const TSurface& surface, const TSprite& sprite, int x, int y, int shift) {
    int wrong = 0;
    const uint8_t key = sprite.Pixels.front();
    for (int row = 0; row < sprite.Height; ++row)
        for (int column = 0; column < sprite.Width; ++column) {
            const int p = sprite.Shown(column, row);
            if (p == key) continue;
            const int expected = p >= RampLow(RampGrey) && p <= RampHigh(RampGrey) ? (p + shift) & 255 : p;
            wrong += surface.At(x + column, y + row) != expected;
        }
    return wrong;
}

// Pixels inside the area where the two surfaces differ.
inline int AreaDifferences(const TSurface& a, const TSurface& b, TRect area) {
    int differ = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x) differ += a.At(x, y) != b.At(x, y);
    return differ;
}
