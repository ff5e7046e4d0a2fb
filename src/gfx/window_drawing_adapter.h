#pragma once
#include "control/game_controller.h"
#include "gfx/board_painter.h"
#include "gfx/window_drawing.h"

// The game's drawing on the 8-bit surfaces: reads the game's board, settings and search lines into a
// view and has the board painter draw it. Each frame of a slide is shown through the platform.
class TWindowDrawingAdapter : public TWindowDrawing {
  public:
    // Draws the whole picture once, so the window has something to show before its set-up.
    explicit TWindowDrawingAdapter(const TGameController& game);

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
    // Takes the game's display settings, loading another piece set when that setting changed.
    void FollowSettings();

    const TGameController& Game;
    TBoardPainter BoardPainter;
    bool GamesPanelShown = false;
};

// What the drawing reads of the game, as plain values.
// The analysis box for a path that starts from the position before the computer's move. The node count
// shows while the computer searches or ponders.
TAnalysisView AnalysisOf(const TGameController& game, const TPath& path);
// The sides whose fallen flag the clock panel shows.
TFallenFlags FallenFlagsOf(const TGameController& game);
// The whole view: the pieces (of the set-up position in setup mode), the selected square, the move last
// made on the board (none in setup mode), the clocks, the last computer line and the move box. Walks the game
// record, so not while another walk is running.
TViewState ViewOf(const TGameController& game);
