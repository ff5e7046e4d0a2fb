#pragma once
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
};
