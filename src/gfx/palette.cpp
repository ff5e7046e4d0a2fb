/*
 * Reads colours from a table of four-byte entries and finds the nearest entry to a colour by
 * trying all 256.
 */
#include "gfx/palette.h"

TRgb PaletteColour(const TColourTable& table, int index) {
    // The index wraps modulo 256, so -1 reads entry 255.
    const size_t at = static_cast<size_t>(index & 255) * 4;
    return {table[at + 2], table[at + 1], table[at]};
}

uint8_t NearestPaletteIndex(const TColourTable& table, TRgb colour) {
    int best = 0;
    long bestDistance = -1;
    for (int index = 0; index < 256; ++index) {
        const TRgb c = PaletteColour(table, index);
        const long dr = c.Red - colour.Red, dg = c.Green - colour.Green, db = c.Blue - colour.Blue;
        const long distance = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest index when distances tie.
        if (bestDistance < 0 || distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    return static_cast<uint8_t>(best);
}
