/*
 * Holds one fixed-size picture in a flat vector, zeroed at construction, which drawing code
 * reaches by coordinates and the window as raw bytes.
 */
#pragma once
#include "gfx/window_layout.h" // TRect

#include <cstddef>
#include <cstdint>
#include <vector>

// One 8-bit surface: 640 x 480 palette indices, top row first, 640 bytes a row.
constexpr int SurfaceWidth = 640;
constexpr int SurfaceHeight = 480;

class TSurface {
  public:
    TSurface() : Pixels(SurfaceWidth * SurfaceHeight, 0) {}

    static bool Contains(int x, int y) { return x >= 0 && x < SurfaceWidth && y >= 0 && y < SurfaceHeight; }
    // The coordinates must satisfy Contains: x = 640 would address the first pixel of the next
    // row.
    uint8_t& At(int x, int y) { return Pixels[static_cast<size_t>(y) * SurfaceWidth + x]; }
    uint8_t At(int x, int y) const { return Pixels[static_cast<size_t>(y) * SurfaceWidth + x]; }
    // The surface keeps ownership; the pointer must not outlive it.
    uint8_t* Data() { return Pixels.data(); }
    const uint8_t* Data() const { return Pixels.data(); }
    const std::vector<uint8_t>& Bytes() const { return Pixels; }
    void Fill(uint8_t index) { Pixels.assign(Pixels.size(), index); }
    bool operator==(const TSurface&) const = default;

  private:
    std::vector<uint8_t> Pixels;
};
