#pragma once
#include "ui/gfx/sprite.h"
#include "ui/gfx/surface.h"

#include <cstdint>
#include <vector>

// An area of a surface as 32-bit pixels (0xffRRGGBB), rows top first, each surface pixel repeated as a
// scale x scale block so the pixel art stays sharp on dense screens. The area is cut to the surface.
std::vector<uint32_t> ExpandToRgb32(const TSurface& surface, const TColourTable& palette, TRect area,
                                    int scale);

// The whole enlargement for a screen: the device pixel ratio rounded down, but never so large that the
// client area no longer fits the screen's physical pixels, and never below 1.
int WholeScale(double devicePixelRatio, int screenWidth, int screenHeight);
