#pragma once
#include <cstdint>

// The picture the window shows: 8-bit palette indices, top row first, and 256 colours of four bytes
// each (blue, green, red, unused). The window shows its client area from the top-left corner.
struct TPictureView {
    const uint8_t* Pixels = nullptr;
    int Width = 0;
    int Height = 0;
    int Stride = 0;                   // bytes from one row to the next
    const uint8_t* Colours = nullptr; // 1024 bytes
};
