#pragma once
#include "gfx/sprite.h"

#include <cstdint>

// Every picture shares one palette laid out in ramps of 16 entries, dark to light. Recolouring adds a
// multiple of 16 to the pixels of a ramp, so one grey sprite serves every colour.
constexpr int RampSize = 16;
constexpr int RampOlive = 144;
constexpr int RampPanel = 160; // brown to gold: the panels
constexpr int RampRed = 176;
constexpr int RampGreen = 192;
constexpr int RampBlue = 208;
constexpr int RampGrey = 224; // pieces, digits, glyphs and background tiles
constexpr int RampDeepGreen = 240;

// The recolourable part of a ramp: its first 15 entries.
constexpr int RampLow(int ramp) {
    return ramp;
}
constexpr int RampHigh(int ramp) {
    return ramp + 14;
}

constexpr int OutlineIndex = 0; // black, never recoloured

struct TRgb {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    bool operator==(const TRgb&) const = default;
};

TRgb PaletteColour(const TColourTable& table, int index);
// The entry closest to the colour (exact when the palette holds it).
uint8_t NearestPaletteIndex(const TColourTable& table, TRgb colour);

// The colour the surfaces start with and the selection mark is drawn in.
constexpr TRgb FieldColour{123, 132, 100};
