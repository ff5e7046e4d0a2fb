#include "engine/time_budget.h"

#include <algorithm>

namespace {

// The shortest search worth making; near the end of the clock it is never more than a tenth of what is
// left, so that the last moves share the clock out instead of each taking the same slice of it.
constexpr long FloorMs = 200;

TIncrementBudget WithIncrement(long mine, long incrementMs) {
    TIncrementBudget budget;
    budget.Normal = incrementMs;
    if (mine > 10000) {
        budget.Extended = mine / 3;
        budget.Normal += (mine - 10000) / 35;
    } else {
        budget.Normal = static_cast<long>(budget.Normal * 0.75);
    }
    if (4 * budget.Normal < budget.Extended) budget.Extended = 4 * budget.Normal;
    return budget;
}

// Without an increment the clock is shared out over the moves still to come, a little less when behind.
TIncrementBudget WithoutIncrement(long mine, long theirs, int totalMovesMade) {
    TIncrementBudget budget;
    budget.Normal = totalMovesMade < 24 ? mine / 40 : mine / 25;
    if (mine < theirs - 1.5 * budget.Normal) budget.Normal = static_cast<long>(budget.Normal * 0.75);
    budget.Normal = std::max(budget.Normal, std::min(FloorMs, mine / 10));
    budget.Extended = static_cast<long>(budget.Normal * 1.5);
    return budget;
}

// Twice the host's lag at most, but never more than a quarter of the clock.
long LagReserve(long mine, long lagMs) {
    return std::min(2 * std::max(lagMs, 0L), std::max(mine, 0L) / 4);
}

// What a move leaves on the clock at least, for the move to be made and reach the host before the clock
// runs out: a tenth of the clock, and never less than 100 ms, nor less than the host's lag asks.
long ClockReserve(long mine, long lagMs) {
    return std::max({100L, mine / 10, LagReserve(mine, lagMs)});
}

TIncrementBudget CappedByClock(TIncrementBudget budget, long mine, long lagMs) {
    const long room = std::max(0L, mine - ClockReserve(mine, lagMs));
    budget.Normal = std::min(budget.Normal, room);
    budget.Extended = std::min(budget.Extended, room);
    return budget;
}

} // namespace

TIncrementBudget BaseIncrementBudget(long mine, long theirs, long incrementMs, int totalMovesMade,
                                     long lagMs) {
    return CappedByClock(incrementMs > 0 ? WithIncrement(mine, incrementMs)
                                         : WithoutIncrement(mine, theirs, totalMovesMade),
                         mine, lagMs);
}

TChampionshipBudget ChampionshipBudget(long moverClock, int lastMoveMade, int championshipMoves) {
    // A period of no moves has no meaning; it is taken as one move so that nothing divides by zero.
    if (championshipMoves < 1) championshipMoves = 1;
    TChampionshipBudget budget;
    budget.MovesMade = (lastMoveMade / 2) % championshipMoves;
    budget.MovesLeft = championshipMoves - budget.MovesMade;
    budget.Max = moverClock - 3000;
    budget.Target = budget.Max / budget.MovesLeft;
    return budget;
}

long PeriodReserve(long moverClock, int movesLeft) {
    const long share = std::clamp(moverClock / (std::max(movesLeft, 1) + 20L), 100L, 3000L);
    return std::min(share, std::max(moverClock, 0L));
}

TChampionshipBudget PeriodBudget(long moverClock, int lastMoveMade, int championshipMoves, int movesToGo,
                                 long incrementMs, long lagMs) {
    TChampionshipBudget budget = ChampionshipBudget(moverClock, lastMoveMade, championshipMoves);
    if (movesToGo > 0) {
        budget.MovesMade = 0;
        budget.MovesLeft = movesToGo;
    }
    const long later = budget.MovesLeft - 1L;
    const long increment = std::max(incrementMs, 0L);
    const long lag = std::max(lagMs, 0L);
    // Every later move of the period loses the lag to the host as this one does.
    const long reserve = std::max(PeriodReserve(moverClock, budget.MovesLeft), LagReserve(moverClock, lag));
    const long room = std::max(0L, moverClock - reserve - later * lag);
    budget.Target = std::min(room, (room + later * increment) * 10 / (10 + 13 * later));
    // A move runs on no further than leaves each later move its target.
    budget.Max = std::max(budget.Target, room - later * std::max(budget.Target - increment, 0L));
    return budget;
}
