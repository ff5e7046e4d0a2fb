/*
 * Converts 8-bit pictures and sprites into indexed Qt images and picks the factor for the window's
 * first size. Both conversions copy colour indices and leave the colours to the image's table, so
 * recolouring or keying a sprite changes table entries, not pixels.
 */
#include "qt/picture_image.h"

#include "gfx/palette.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Each entry is four bytes: blue, green, red and one that is not read. A non-null pointer must
// lead to 256 entries.
QList<QRgb> ColourTable(const uint8_t* colours) {
    QList<QRgb> table(256, qRgb(0, 0, 0));
    if (!colours) return table;
    for (int i = 0; i < 256; ++i) table[i] = qRgb(colours[4 * i + 2], colours[4 * i + 1], colours[4 * i]);
    return table;
}
} // namespace

QImage PictureImage(const TPictureView& picture, int width, int height, int factor) {
    factor = std::max(1, factor);
    QImage image(width * factor, height * factor, QImage::Format_Indexed8);
    image.setColorTable(ColourTable(picture.Colours));
    image.fill(0);
    if (!picture.Pixels || picture.Stride < picture.Width) return image;
    int shownWidth = std::min(width, picture.Width);
    int shownHeight = std::min(height, picture.Height);
    for (int y = 0; y < shownHeight; ++y) {
        const uint8_t* source = picture.Pixels + static_cast<size_t>(y) * picture.Stride;
        uchar* row = image.scanLine(y * factor);
        for (int x = 0; x < shownWidth; ++x) std::memset(row + x * factor, source[x], factor);
        // The first row of each block is built once and copied below: at factor 3, picture row 2
        // fills image rows 6, 7 and 8.
        for (int copy = 1; copy < factor; ++copy)
            std::memcpy(image.scanLine(y * factor + copy), row, static_cast<size_t>(image.bytesPerLine()));
    }
    return image;
}

QImage SpriteImage(const TSprite& sprite, bool keyed, int shift) {
    if (sprite.Empty() || sprite.Pixels.size() < static_cast<size_t>(sprite.Width) * sprite.Height) return {};
    QImage image(sprite.Width, sprite.Height, QImage::Format_Indexed8);
    const QList<QRgb> palette = ColourTable(sprite.Colours.data());
    QList<QRgb> colours = palette;
    // Reads from the untouched palette, since with a shift of -1 entry 225 would otherwise pick up
    // the already changed 224. The mask wraps the index within the table.
    for (int index = RampLow(RampGrey); index <= RampHigh(RampGrey); ++index)
        colours[index] = palette[(index + shift) & 0xFF];
    // Done after the ramp, so that the key colour stays transparent even when it lies in the ramp.
    if (keyed) colours[sprite.Stored(0, 0)] = qRgba(0, 0, 0, 0);
    image.setColorTable(colours);
    for (int y = 0; y < sprite.Height; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < sprite.Width; ++x) row[x] = sprite.Shown(x, y);
    }
    return image;
}

int StartScaleFactor(QSize picture, QSize available, QSize margin) {
    // A picture of size zero might fit at every factor, and the loop would not end.
    if (picture.isEmpty()) return 1;
    int factor = 1;
    // Tries the next factor before taking it: 300 x 200 with a margin of 20 x 50 in 1000 x 700
    // reaches 3 (920 x 650), as 4 would need a width of 1220.
    while (picture.width() * (factor + 1) + margin.width() <= available.width() &&
           picture.height() * (factor + 1) + margin.height() <= available.height())
        ++factor;
    return factor;
}
