#pragma once
#include "control/write_failure.h"
#include "game/move.h"

// What the game controller tells the front end that plays through it (the window or an engine host's
// session): the controller knows no protocol, the listener writes the lines.
class TGameEvents {
  public:
    virtual ~TGameEvents() = default;
    // The computer has played this move on the game board.
    virtual void MovePlayed(TMove move) = 0;
    // The game's result has been announced with this status (the codes of GameStatus): when it ended, and
    // each time it is shown again.
    virtual void GameEnded(int status) = 0;
    // The computer offers a draw: only the kings are left.
    virtual void DrawOffered() = 0;
    // An auto-save or a book-learning write failed: told once per game and file, for the front end to show
    // (the window in a box, engine mode on a line the host shows).
    virtual void WriteFailed(const TWriteFailure&) {}
    // The user chose to save the game before it is lost: the front end's Save Game runs. A front end where
    // nobody can choose a file has none.
    virtual void SaveGameAsked() {}
};
