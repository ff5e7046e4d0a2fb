#include "gfx/fallen_flag.h"

#include "gfx/palette.h"

#include <cstdlib>

namespace {

// Index 255 is no colour the drawing uses, so it can stand for "nothing here".
constexpr uint8_t Clear = 255;
constexpr int PennantTop = 2;
constexpr int PennantHalfHeight = 7;

// A two-tone pole edged in black, with a light knob on top; the first column stays clear, as the
// transparent colour is taken from the bottom-left pixel.
void DrawPole(TSprite& flag) {
    for (int y = 0; y < ClockDigitHeight; ++y) {
        const bool knob = y < 2;
        flag.Shown(1, y) = OutlineIndex;
        flag.Shown(2, y) = static_cast<uint8_t>(RampGrey + (knob ? 14 : 12));
        flag.Shown(3, y) = static_cast<uint8_t>(RampGrey + (knob ? 12 : 6));
        flag.Shown(4, y) = OutlineIndex;
    }
}

// A triangle pointing right, lit from above, with a black edge.
void DrawPennant(TSprite& flag) {
    const int middle = PennantTop + PennantHalfHeight;
    for (int y = PennantTop; y <= middle + PennantHalfHeight; ++y) {
        const int length =
            1 + (FallenFlagWidth - 6) * (PennantHalfHeight - std::abs(y - middle)) / PennantHalfHeight;
        for (int x = 5; x < 5 + length; ++x) {
            const bool edge = x == 4 + length || y == PennantTop || y == middle + PennantHalfHeight;
            flag.Shown(x, y) = edge ? OutlineIndex : static_cast<uint8_t>(RampRed + (y < middle ? 12 : 9));
        }
    }
}

} // namespace

TSprite FallenFlagSprite() {
    TSprite flag(FallenFlagWidth, ClockDigitHeight, Clear);
    DrawPole(flag);
    DrawPennant(flag);
    return flag;
}

TPoint FallenFlagPlace(bool white) {
    constexpr int gap = 8;
    if (white) return {ClockArea.Left + 8 * ClockDigitWidth + gap, ClockArea.Top};
    return {ClockArea.Right - ShadowOffset - 8 * ClockDigitWidth - gap - FallenFlagWidth, ClockArea.Top};
}
