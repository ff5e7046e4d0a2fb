#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// 256 colours of four bytes each: blue, green, red, reserved.
using TColourTable = std::array<uint8_t, 256 * 4>;

// An 8-bit bitmap: Width x Height palette indices, bottom row first, Width bytes a row.
struct TSprite {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;
    TColourTable Colours{};

    TSprite() = default;
    TSprite(int width, int height, uint8_t fill = 0)
        : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height, fill) {}

    bool Empty() const { return Width <= 0 || Height <= 0; }
    // Stored row i (0 is the bottom row), column j.
    uint8_t& Stored(int i, int j) { return Pixels[static_cast<size_t>(i) * Width + j]; }
    uint8_t Stored(int i, int j) const { return Pixels[static_cast<size_t>(i) * Width + j]; }
    // Row y counted from the top, as it appears on screen.
    uint8_t& Shown(int x, int y) { return Stored(Height - 1 - y, x); }
    uint8_t Shown(int x, int y) const { return Stored(Height - 1 - y, x); }
};
