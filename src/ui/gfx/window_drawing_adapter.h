#pragma once
#include "app/window_drawing.h"
#include "app/yarvo_window.h"
#include "ui/gfx/board_painter.h"

// The window's drawing on the 8-bit surfaces: reads the window's board, settings and search lines into a
// view and has the board painter draw it. Each frame of a slide is shown through the platform.
class TWindowDrawingAdapter : public TWindowDrawing {
  public:
    // Draws the whole picture once, so the window has something to show before its set-up.
    explicit TWindowDrawingAdapter(TYarvoWindow& window);

    void UpdateAllGraphics(int full) override;
    void DrawClocks() override;
    void DrawPieces() override;
    void DrawCurrentSearchPath(const TPath& path) override;
    void SlidePiece(TMove move) override;
    void ShowPieceArrived(TMove move) override;
    void ShowGamesCount(int gamesExamined) override;
    void RestoreAnalysisPanel() override;
    TPictureView Picture() override;

    const TBoardPainter& Painter() const { return BoardPainter; }

  private:
    // Takes the window's display settings, loading another piece set when that setting changed.
    void FollowSettings();

    TYarvoWindow& Window;
    TBoardPainter BoardPainter;
    bool GamesPanelShown = false;
};

// What the drawing reads of the window, as plain values.
TDisplaySettings DisplaySettingsOf(const TYarvoWindow& window);
// The analysis box for a path that starts from the position before the computer's move. The node count
// shows while the computer searches or ponders.
TAnalysisView AnalysisOf(const TYarvoWindow& window, const TPath& path);
// The whole view: the pieces (of the set-up position in setup mode), the selected square, the clocks,
// the last computer line and the move box. Walks the game record, so not while another walk is running.
TViewState ViewOf(TYarvoWindow& window);
