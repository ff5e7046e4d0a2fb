#pragma once
#include "gfx/sprite.h"
#include "gfx/surface.h"

// Colour keys: KeyFirstPixel makes the colour of the sprite's first stored (bottom-left) pixel
// transparent, KeyNone draws every pixel, any other value makes that index transparent.
constexpr int KeyFirstPixel = 256;
constexpr int KeyNone = 0;

// Draws the sprite with its top-left corner at (x, y). Pixels with low <= p <= high are written as
// p + shift (modulo 256) when shift is not 0. Anything outside the surface is left out.
void DibXY(TSurface& surface, int x, int y, const TSprite& sprite, int key, int shift, int low, int high);

// Darkens the surface under the sprite's shape by amount, only where the surface pixel lies in
// low..high, and never below low.
void FadeXY(TSurface& surface, int x, int y, const TSprite& sprite, int key, int amount, int low, int high);

// Copies the sprite-sized rectangle at (x, y) from the surface into the sprite's pixels. Pixels whose
// place lies outside the surface keep their value.
void GrabSprite(const TSurface& surface, int x, int y, TSprite& sprite);

// Copies a rectangle from one surface to the same place on another, cut to the surface.
void CopyArea(const TSurface& from, TSurface& to, TRect area);

// A one-pixel outline whose outer edge is the rectangle, cut to the surface.
void FrameRect(TSurface& surface, TRect area, uint8_t index);

// Recolours in place: adds shift to the pixels of the area that lie in low..high, cut to the surface.
void ShiftArea(TSurface& surface, TRect area, int shift, int low, int high);
