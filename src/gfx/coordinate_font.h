#pragma once
#include "gfx/surface.h"

#include <cstdint>

// The files a to h and the ranks 1 to 8 in a tiny pixel font of the board's own, 3 x 5 pixels, so they fit
// in a corner of a square beside any piece.
constexpr int LabelWidth = 3;
constexpr int LabelHeight = 5;

// Whether the font has the character.
bool HasLabel(char c);
// Sets the pixels of the character whose cell has its top-left corner at (x, y) to the index; a
// character the font lacks draws nothing. Cut to the surface.
void DrawLabel(TSurface& surface, int x, int y, char c, uint8_t index);
