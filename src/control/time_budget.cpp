#include "control/time_budget.h"

namespace {

TIncrementBudget WithIncrement(long mine, int incrementSeconds) {
    TIncrementBudget budget;
    budget.Normal = static_cast<long>(incrementSeconds) * 1000;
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
    if (budget.Normal < 200) budget.Normal = 200;
    budget.Extended = static_cast<long>(budget.Normal * 1.5);
    return budget;
}

} // namespace

TIncrementBudget BaseIncrementBudget(long mine, long theirs, int incrementSeconds, int totalMovesMade) {
    return incrementSeconds > 0 ? WithIncrement(mine, incrementSeconds)
                                : WithoutIncrement(mine, theirs, totalMovesMade);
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
