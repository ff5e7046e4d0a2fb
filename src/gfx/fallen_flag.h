#pragma once
#include "gfx/layout.h"
#include "gfx/sprite.h"

// The mark of a fallen flag: a red pennant on a grey pole, as wide as a clock digit and as tall, drawn in the
// window's palette. Its bottom-left pixel is the transparent colour.
constexpr int FallenFlagWidth = 16;
TSprite FallenFlagSprite();

// Where the mark's top-left corner stands: just after White's seconds, or just before Black's hours.
TPoint FallenFlagPlace(bool white);
