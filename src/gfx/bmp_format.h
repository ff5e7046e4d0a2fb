#pragma once
#include "gfx/sprite.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Uncompressed 8-bit Windows bitmaps, the format of the program's artwork.
// Anything else, or a file whose sizes point outside its bytes, is refused with nullopt.
std::optional<TSprite> ReadBmp(std::span<const uint8_t> bytes);
std::vector<uint8_t> WriteBmp(const TSprite& sprite);

// Largest side accepted from a file; the artwork is far smaller, the surfaces are 640 x 480.
constexpr int MaxBmpSide = 4096;
