#include "engine/host_lag.h"

#include <algorithm>

void THostLag::MoveStarts(int movesMade, int side, long clockMs, long incrementMs) {
    const bool follows = movesMade == MovesMade + 2 && side == Side && ThinkMs >= 0;
    const long charged = ClockMs + std::max(incrementMs, 0L) - clockMs;
    // A clock that grew beyond the increment began a new period: that move tells nothing.
    if (follows && charged >= 0) LagMs = std::max(charged - ThinkMs, LagMs - LagMs / 8);
    MovesMade = movesMade;
    Side = side;
    ClockMs = clockMs;
    ThinkMs = -1;
}

void THostLag::MovePlayed(long thinkMs) {
    ThinkMs = std::max(thinkMs, 0L);
}
