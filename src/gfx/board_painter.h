#pragma once
#include "control/board_marks.h"
#include "gfx/bitmap_resources.h"
#include "gfx/layout.h"
#include "gfx/sprite.h"
#include "gfx/surface.h"
#include "gfx/view_state.h"

#include <array>
#include <functional>

// Draws the whole picture of the main window into two 8-bit surfaces: the background surface holds
// the static scene (tiles, panels, board with shadow and frame), the composition surface is what the
// screen shows. The window copies areas of the composition surface to the screen; nothing here
// knows about the window.
class TBoardPainter {
  public:
    // Called once per frame of a slide with the composition surface and the area that changed.
    using TFramePresenter = std::function<void(const TSurface&, TRect)>;

    // Loads the palette, digits, glyphs, panels and the piece set of the settings, and fills both
    // surfaces with the field colour. Missing artwork draws nothing rather than failing.
    explicit TBoardPainter(const TDisplaySettings& settings = {});

    TDisplaySettings Settings;
    // The marks beyond the classic picture; none draws the board as it always looked.
    TBoardMarks Marks = NoBoardMarks;

    const TColourTable& Palette() const { return WindowPalette; }
    const TSurface& Composition() const { return CompositionSurface; }
    const TSurface& Background() const { return BackgroundSurface; }
    uint8_t FieldIndex() const { return FieldColourIndex; }

    // Replaces the piece sprites by those of Settings.Pieces.
    void LoadPieces();
    // The panel drawn as the analysis box: the analysis panel, or the "Games" panel while a book is built.
    // Takes effect at the next DrawBackGround.
    void SetAnalysisPanel(int bitmap);

    void UpdateAllGraphics(const TViewState& view, bool redrawBackground);
    void DrawBackGround();
    void DrawPieces(const TViewState& view);
    // The two clocks, with a flag beside each one that has fallen.
    void DrawClocks(long whiteClock, long blackClock, TFallenFlags fallen = {});
    void DrawClockNumber(int x, int value, int colon, int shift);
    void DrawNumber(int x, int y, double value, int low, int high, int shift);
    // Glyphs from left to right; a character without one keeps its place.
    void DrawText(int x, int y, const std::string& text, int low, int high, int shift);
    void DrawPathNumber(int x, int y, int glyph, int shift);
    void DrawMoveNumber(int x, int y, int glyph, int shift);
    void DrawCurrentSearchPath(const TAnalysisView& analysis);
    void DrawAnalysisNumber(long value);

    // Animates the piece on 'from' towards 'to' one pixel a frame, before the move is made. Leaves
    // the piece erased from its start square; a full refresh must follow.
    void SlidePiece(const TViewState& view, int from, int to, const TFramePresenter& present);
    void Slide(const TSprite& sprite, int shift, int steps, TPoint start, TPoint step,
               const TFramePresenter& present);

  private:
    int BackgroundLow() const;
    int BackgroundHigh() const;
    int PanelLow(int colour) const { return 160 + 16 * colour; }
    int PanelHigh(int colour) const { return 174 + 16 * colour; }
    void DrawGlyph(TPoint at, int glyph, int shift, int low, int high);
    void DrawPanel(const TSprite& panel, const TRect& area, int colour);
    void DrawBoardSquares();
    void DrawPieceSprites(const TViewState& view);
    void DrawSelectionMark(int square);
    // The marks of the Display menu (gfx/board_marks_drawing.cpp).
    void DrawCoordinates();
    void DrawLastMove(const TViewState& view);
    void DrawHint(const TViewState& view);
    void TintSquare(int square, int tint);
    void DrawBrightSelectionMark(TPoint cell);
    const TSprite& SquareSprite(TPoint cell) const { return IsLightCell(cell) ? LightSquare : DarkSquare; }
    void DrawMoveBox(const TMoveBoxView& moves);
    void DrawAnalysisMoves(const std::vector<std::string>& texts, int shift);
    const TSprite& PieceSprite(int code) const;
    int PieceShift(int code) const;

    TColourTable WindowPalette{};
    uint8_t FieldColourIndex = 0;
    TSurface CompositionSurface;
    TSurface BackgroundSurface;
    TSprite LightSquare, DarkSquare, BackgroundTile;
    TSprite AnalysisPanel, MovePanel;
    std::array<TSprite, 6> PieceSlots; // by piece kind - 1
    std::array<TSprite, 10> ClockDigits;
    std::array<TSprite, GlyphBitmaps.size()> TextGlyphs;
    TSprite ClockColon;
    TSprite FallenFlag;
};
