/*
 * Ties the clocks of a game to the moment a search has to end. BudgetMove turns the settings and
 * the board's clocks into the limits held in Move, BoundMoveTime may then shorten them, and the
 * stop rules read them: EngineStopDue goes by the method in the limits, WindowStopDue by the one
 * in the settings. The clocks themselves live on the board and are charged or credited to its side
 * to move, so those calls belong before the turn passes.
 */
#include "engine/time_control.h"

#include <algorithm>

namespace {

long OtherClock(const TChessBoard& board) {
    return board.GetMover() == 0 ? board.GetBlackClock() : board.GetWhiteClock();
}

// Seconds per move end half a second early, for the move to reach the other side in time.
long PerMoveLimit(int seconds) {
    return seconds * 1000L - 500;
}

} // namespace

long MoverClock(const TChessBoard& board) {
    return board.GetMover() == 0 ? board.GetWhiteClock() : board.GetBlackClock();
}

bool EngineStopDue(const TSearchLimits& limits, long elapsed, bool scoreStable, bool haveMove) {
    if (!haveMove) return false;
    switch (limits.Method) {
    case 2: {
        const long target = limits.Championship.Target;
        // With a target of 4000 ms a stable score stops just past 4000, an unstable one at 7000 or
        // at Max if that comes first. A clock below the fixed 3 s reserve can make the target
        // negative, and the search then ends as soon as it has a move.
        return elapsed > target &&
               (scoreStable || elapsed >= target * 0.25 * 7 || elapsed >= limits.Championship.Max);
    }
    case 3:
        return elapsed >= limits.Increment.Normal && (scoreStable || elapsed >= limits.Increment.Extended);
    default: return false;
    }
}

void TTimeControl::SetClockStarts(TChessBoard& board) const {
    long start = 0;
    if (Settings.Method == 3)
        start = static_cast<long>(Settings.BaseMinutes) * 60000;
    else if (Settings.Method == 2)
        start = static_cast<long>(Settings.ChampionshipTime) * 1000;
    else
        return;
    board.SetWhiteStart(start);
    board.SetBlackStart(start);
}

long TTimeControl::RunClockOfMover(TChessBoard& board, long elapsed) const {
    const bool white = board.GetMover() == 0;
    long clock = MoverClock(board);
    if (CountsDown()) {
        clock = clock - elapsed < 0 ? 0 : clock - elapsed;
    } else {
        clock += elapsed;
    }
    if (white)
        board.SetWhiteClock(clock);
    else
        board.SetBlackClock(clock);
    return clock;
}

void TTimeControl::AddClockBonuses(TChessBoard& board) const {
    if (Settings.Method == 3) {
        const long bonus = Settings.IncrementMs;
        if (board.GetMover() == 0)
            board.SetWhiteClock(board.GetWhiteClock() + bonus);
        else
            board.SetBlackClock(board.GetBlackClock() + bonus);
    }
    // With 60 moves a period this holds when 119 moves of both sides together have been made, then
    // at 239. The test for a positive count also keeps the remainder from dividing by zero.
    if (Settings.Method == 2 && Settings.ChampionshipMoves > 0 &&
        (board.TotalMovesMade() + 1) % (2 * Settings.ChampionshipMoves) == 0) {
        const long period = Settings.ChampionshipTime * 1000L;
        board.SetWhiteClock(board.GetWhiteClock() + period);
        board.SetBlackClock(board.GetBlackClock() + period);
    }
}

std::optional<int> TTimeControl::DepthLimit() const {
    switch (Settings.Method) {
    case 0: return Settings.Level;
    case 1:
    case 2:
    case 3:
    case 4: return 49;
    default: return std::nullopt;
    }
}

void TTimeControl::BudgetMove(const TChessBoard& board, bool engineMode) {
    switch (Settings.Method) {
    case 1:
        // Equal figures make the stability of the score irrelevant: 5 seconds stop at 4500 ms
        // either way. The method set below is 3, so that EngineStopDue reads this budget.
        if (engineMode)
            Move.Increment = {PerMoveLimit(Settings.TimePerMove), PerMoveLimit(Settings.TimePerMove)};
        break;
    case 2:
        Move.Championship =
            Settings.ScaledReserve
                ? PeriodBudget(MoverClock(board), board.LastMoveMade(), Settings.ChampionshipMoves,
                               Settings.MovesToGo, Settings.IncrementMs, Settings.HostLagMs)
                : ChampionshipBudget(MoverClock(board), board.LastMoveMade(), Settings.ChampionshipMoves);
        break;
    case 3:
        Move.Increment = BaseIncrementBudget(MoverClock(board), OtherClock(board), Settings.IncrementMs,
                                             board.TotalMovesMade(), Settings.HostLagMs);
        break;
    default: break;
    }
    // Outside engine mode the budgets stay filled in for WindowStopDue, while method 0 keeps
    // EngineStopDue from firing.
    if (!engineMode)
        Move.Method = 0;
    else if (Settings.Method == 1)
        Move.Method = 3;
    else
        Move.Method = CountsDown() ? Settings.Method : 0;
}

// Has to follow BudgetMove, which sets the method and budgets afresh and would undo the bound.
void TTimeControl::BoundMoveTime(long ms) {
    switch (Move.Method) {
    case 2:
        // Max comes down too, and with both at ms even an unstable score cannot run on towards
        // 1.75 targets.
        Move.Championship.Max = std::min(Move.Championship.Max, ms);
        Move.Championship.Target = std::min(Move.Championship.Target, ms);
        break;
    case 3:
        Move.Increment.Normal = std::min(Move.Increment.Normal, ms);
        Move.Increment.Extended = std::min(Move.Increment.Extended, ms);
        break;
    default:
        Move.Method = 3;
        Move.Increment = {ms, ms};
        break;
    }
}

bool TTimeControl::WindowStopDue(long elapsed, bool scoreStable) const {
    switch (Settings.Method) {
    case 1: return elapsed >= PerMoveLimit(Settings.TimePerMove);
    case 2: {
        const long target = Move.Championship.Target;
        // The window stops sooner on a stable score than engine mode does: a target of 4000 ms
        // ends it past 3000, an unstable one still at 7000 or Max.
        return elapsed > 0.75 * target &&
               (scoreStable || 1.75 * target <= elapsed || elapsed >= Move.Championship.Max);
    }
    case 3: return elapsed >= Move.Increment.Normal && (scoreStable || elapsed >= Move.Increment.Extended);
    default: return false;
    }
}
