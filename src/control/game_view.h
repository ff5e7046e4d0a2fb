#pragma once
#include "engine/searcher.h"
#include "game/move.h"

// How the game is shown. The controller calls these where the picture changes; a front end without a
// screen (engine mode, most tests) has no view and shows nothing.
class TGameView {
  public:
    virtual ~TGameView() = default;

    // The full refresh: the background first when 'full' is set, then pieces, boxes and clocks.
    virtual void UpdateAllGraphics(int full) = 0;
    virtual void DrawClocks() = 0;
    virtual void DrawPieces() = 0;
    // Fills the analysis box from a search path written from the position before the computer's move.
    virtual void DrawCurrentSearchPath(const TPath& path) = 0;
    // Shows the piece of the move's from-square travelling to its to-square, before the board changes.
    virtual void SlidePiece(TMove move) = 0;
    // Shows the board with the piece of the move's from-square standing on its to-square, before the
    // board changes: the picture while the player picks the piece a pawn promotes to.
    virtual void ShowPieceArrived(TMove move) = 0;
    // While an opening book is built the analysis box shows the "Games" panel with the count of games
    // read so far; afterwards it is the analysis box again.
    virtual void ShowGamesCount(int gamesExamined) = 0;
    virtual void RestoreAnalysisPanel() = 0;
};
