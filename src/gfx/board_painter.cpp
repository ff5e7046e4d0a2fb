/*
 * Loads the artwork and puts the whole picture together from the settings and a view. The
 * background surface serves as a clean master: each update copies it over the composition surface,
 * which wipes the former pieces and clocks, and draws the current ones on top. The index ranges
 * and shifts for shadows and pieces are worked out here from the colour settings.
 */
#include "gfx/board_painter.h"
#include "gfx/fallen_flag.h"

#include "gfx/bitmap_resources.h"
#include "gfx/palette.h"

TBoardPainter::TBoardPainter(const TDisplaySettings& settings) : Settings(settings) {
    // The palette must come first: the field colour is looked up in it, and both fills use the
    // index found.
    WindowPalette = LoadBitmapOrEmpty(ReferenceBitmap).Colours;
    FieldColourIndex = NearestPaletteIndex(WindowPalette, FieldColour);
    CompositionSurface.Fill(FieldColourIndex);
    BackgroundSurface.Fill(FieldColourIndex);
    for (int digit = 0; digit < 10; ++digit) ClockDigits[digit] = LoadBitmapOrEmpty(ClockDigitBitmap(digit));
    ClockColon = LoadBitmapOrEmpty(ClockColonBitmap);
    FallenFlag = FallenFlagSprite();
    for (size_t glyph = 0; glyph < TextGlyphs.size(); ++glyph)
        TextGlyphs[glyph] = LoadBitmapOrEmpty(GlyphBitmaps[glyph]);
    AnalysisPanel = LoadBitmapOrEmpty(AnalysisPanelBitmap);
    MovePanel = LoadBitmapOrEmpty(MovePanelBitmap);
    LoadPieces();
}

void TBoardPainter::LoadPieces() {
    for (int kind = 1; kind <= 6; ++kind)
        PieceSlots[kind - 1] = LoadBitmapOrEmpty(PieceBitmap(Settings.Pieces, kind));
}

void TBoardPainter::SetAnalysisPanel(int bitmap) {
    AnalysisPanel = LoadBitmapOrEmpty(bitmap);
}

void TBoardPainter::UpdateAllGraphics(const TViewState& view, bool redrawBackground) {
    if (redrawBackground) DrawBackGround();
    CompositionSurface = BackgroundSurface;
    DrawPieces(view);
    DrawClocks(view.WhiteClock, view.BlackClock, view.Fallen);
}

int TBoardPainter::BackgroundLow() const {
    // Falls by 16 a step, like the shift the tiles are drawn with, so shadows find the tiles'
    // indices: setting 2 gives 192 to 206.
    return 224 - 16 * Settings.BackgroundColour;
}
int TBoardPainter::BackgroundHigh() const {
    return 238 - 16 * Settings.BackgroundColour;
}

const TSprite& TBoardPainter::PieceSprite(int code) const {
    static const TSprite none;
    // Codes from 100 up are Black's, with the kind in the last two digits: 106 is kind 6, slot 5.
    const int kind = code % 100;
    return kind >= 1 && kind <= 6 ? PieceSlots[kind - 1] : none;
}

int TBoardPainter::PieceShift(int code) const {
    return 16 * (code >= 100 ? Settings.BlackColour : Settings.WhiteColour);
}
