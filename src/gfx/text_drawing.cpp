/*
 * Writes numbers, move texts and the analysis box on the composition surface. A number becomes
 * text, each character becomes a glyph number, and DrawGlyph draws that glyph with its shadow.
 * DrawPathNumber and DrawMoveNumber take positions relative to their box and supply its panel
 * range for the shadow. Both functions that fill the analysis box first copy its background back.
 */
#include "gfx/bitmap_resources.h"
#include "gfx/board_painter.h"
#include "gfx/palette.h"
#include "gfx/panel_text.h"
#include "gfx/pixel_ops.h"

// A glyph with its shadow two pixels down and right, darkening only the panel range low..high.
void TBoardPainter::DrawGlyph(TPoint at, int glyph, int shift, int low, int high) {
    // An unknown glyph draws nothing, but DrawText still advances, which leaves a gap.
    if (glyph < 0 || glyph >= static_cast<int>(TextGlyphs.size())) return;
    const TSprite& sprite = TextGlyphs[glyph];
    // The shadow goes first; drawn later, it could darken the glyph itself where its shifted
    // colours fall in low..high.
    FadeXY(CompositionSurface, at.X + GlyphShadowOffset, at.Y + GlyphShadowOffset, sprite, KeyFirstPixel,
           ShadowDepth, low, high);
    DibXY(CompositionSurface, at.X, at.Y, sprite, KeyFirstPixel, shift, RampLow(RampGrey),
          RampHigh(RampGrey));
}

void TBoardPainter::DrawNumber(int x, int y, double value, int low, int high, int shift) {
    DrawText(x, y, FormatNumber(value), low, high, shift);
}

void TBoardPainter::DrawText(int x, int y, const std::string& text, int low, int high, int shift) {
    for (char c : text) {
        DrawGlyph({x, y}, GlyphNumber(c), shift, low, high);
        x += GlyphWidth;
    }
}

void TBoardPainter::DrawPathNumber(int x, int y, int glyph, int shift) {
    DrawGlyph({AnalysisBoxArea.Left + x, AnalysisBoxArea.Top + y}, glyph, shift,
              PanelLow(Settings.AnalysisBoxColour), PanelHigh(Settings.AnalysisBoxColour));
}

void TBoardPainter::DrawMoveNumber(int x, int y, int glyph, int shift) {
    DrawGlyph({MoveBoxArea.Left + x, MoveBoxArea.Top + y}, glyph, shift, PanelLow(Settings.MoveBoxColour),
              PanelHigh(Settings.MoveBoxColour));
}

void TBoardPainter::DrawCurrentSearchPath(const TAnalysisView& analysis) {
    // Without this the new digits would be drawn over the old ones.
    CopyArea(BackgroundSurface, CompositionSurface, AnalysisBoxArea);
    const int low = PanelLow(Settings.AnalysisBoxColour), high = PanelHigh(Settings.AnalysisBoxColour);
    // One step of the setting is one ramp of 16: a value of 1 moves index 224 to 240.
    const int shift = 16 * Settings.AnalysisTextColour;
    const int left = AnalysisBoxArea.Left, top = AnalysisBoxArea.Top;
    const bool hasMove = !analysis.MoveTexts.empty();
    if (hasMove) {
        // A depth of two digits starts nine pixels further left to make room.
        DrawNumber(left + (analysis.Depth >= 10 ? 50 : 59), top + 35, analysis.Depth, low, high, shift);
        // Scores of ten pawns or more, or below zero, need room for another digit or the sign, so
        // they start at 97 instead of 108. The score is in hundredths: 150 prints as 1.50, but 200
        // as 2.
        const bool wide = analysis.Score >= 1000 || analysis.Score < 0;
        if (analysis.MateIn != 0)
            DrawText(left + (analysis.MateIn < 0 ? 97 : 108), top + 35, MateText(analysis.MateIn), low, high,
                     shift);
        else
            DrawNumber(left + (wide ? 97 : 108), top + 35, analysis.Score / 100.0, low, high, shift);
        DrawAnalysisMoves(analysis.MoveTexts, shift);
    }
    // While a search runs the node count appears even before there is a line to show.
    if (analysis.SearchRunning || hasMove)
        DrawNumber(left + 60, top + 5, static_cast<double>(analysis.Nodes), low, high, shift);
}

// Two moves a row, at most eight rows.
void TBoardPainter::DrawAnalysisMoves(const std::vector<std::string>& texts, int shift) {
    constexpr int ShownMoves = 16;
    for (int i = 0; i < ShownMoves && i < static_cast<int>(texts.size()); ++i) {
        const std::string text = CutMoveText(texts[i]);
        for (size_t k = 0; k < text.size(); ++k) {
            const int column = static_cast<int>(k);
            // Even entries start at x = 9 and odd ones at 98. Entry 5 goes in the right column of
            // row 2, at y = 104, and the last row starts at 199, inside the box's 226 pixels.
            const int x = i % 2 == 0 ? 12 * (column + 1) - 3 : 12 * (column + 8) + 2;
            DrawPathNumber(x, 66 + 19 * (i / 2), GlyphNumber(text[k]), shift);
        }
    }
}

// Replaces everything in the box with one number, at the place where the node count otherwise
// stands.
void TBoardPainter::DrawAnalysisNumber(long value) {
    CopyArea(BackgroundSurface, CompositionSurface, AnalysisBoxArea);
    DrawNumber(AnalysisBoxArea.Left + 60, AnalysisBoxArea.Top + 5, static_cast<double>(value),
               PanelLow(Settings.AnalysisBoxColour), PanelHigh(Settings.AnalysisBoxColour),
               16 * Settings.AnalysisTextColour);
}
