/*
 * Draws both clocks and the fallen flags on the composition surface. DrawClocks first restores the
 * clock area from the background, so it can run on its own between full updates, provided the
 * background has been drawn. Each sprite is laid over its own shadow.
 */
#include "gfx/board_painter.h"
#include "gfx/fallen_flag.h"
#include "gfx/palette.h"
#include "gfx/panel_text.h"
#include "gfx/pixel_ops.h"

// White's clock from the left edge of the clock area, Black's ending at its right edge minus 8.
void TBoardPainter::DrawClocks(long whiteClock, long blackClock, TFallenFlags fallen) {
    // Without this the old digits would show through the new ones, and each call would darken the
    // shadows again.
    CopyArea(BackgroundSurface, CompositionSurface, ClockArea);
    const TClockFields white = ClockFields(whiteClock), black = ClockFields(blackClock);
    const int whiteShift = 16 * Settings.WhiteColour, blackShift = 16 * Settings.BlackColour;
    // Fields stand 48 apart, the width of two digits and a colon.
    DrawClockNumber(0, white.Hours, 1, whiteShift);
    DrawClockNumber(48, white.Minutes, 1, whiteShift);
    DrawClockNumber(96, white.Seconds, 0, whiteShift);
    DrawClockNumber(-128, black.Hours, 1, blackShift);
    DrawClockNumber(-80, black.Minutes, 1, blackShift);
    DrawClockNumber(-32, black.Seconds, 0, blackShift);
    for (const bool white : {true, false}) {
        if (!(white ? fallen.White : fallen.Black)) continue;
        const TPoint at = FallenFlagPlace(white);
        FadeXY(CompositionSurface, at.X + ShadowOffset, at.Y + ShadowOffset, FallenFlag, KeyFirstPixel,
               ShadowDepth, BackgroundLow(), BackgroundHigh());
        DibXY(CompositionSurface, at.X, at.Y, FallenFlag, KeyFirstPixel, 0, 0, 0);
    }
}

void TBoardPainter::DrawClockNumber(int x, int value, int colon, int shift) {
    // A negative x counts back from the right edge less the shadow: Black's clock is eight cells
    // of 16 wide and so starts at -128.
    const int left = x < 0 ? ClockArea.Right - ShadowOffset + x : ClockArea.Left + x;
    const int top = ClockArea.Top;
    auto draw = [&](const TSprite& sprite, int at) {
        FadeXY(CompositionSurface, at + ShadowOffset, top + ShadowOffset, sprite, KeyFirstPixel, ShadowDepth,
               BackgroundLow(), BackgroundHigh());
        DibXY(CompositionSurface, at, top, sprite, KeyFirstPixel, shift, RampLow(RampGrey),
              RampHigh(RampGrey));
    };
    // Two digits are all there is room for: 105 shows as 05, and a negative value as 00.
    const int twoDigits = value < 0 ? 0 : value % 100;
    draw(ClockDigits[twoDigits / 10], left);
    draw(ClockDigits[twoDigits % 10], left + ClockDigitWidth);
    if (colon) draw(ClockColon, left + 2 * ClockDigitWidth);
}
