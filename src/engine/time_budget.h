#pragma once

// The time a computer move may take, in milliseconds, for the two controls that count down.

// Base and increment: the search may stop after Normal when its score holds, and must stop after Extended
// (0 means no extension: it stops at Normal). Neither is more than the mover's clock less a reserve (a
// tenth of it, at least 100 ms) for the move to reach the host: the increment only comes after the move.
struct TIncrementBudget {
    long Normal = 0;
    long Extended = 0;
};
TIncrementBudget BaseIncrementBudget(long mine, long theirs, long incrementMs, int totalMovesMade);

// Championship, so many moves in so much time: the average time per remaining move and everything left
// on the mover's clock less a reserve of 3 s.
struct TChampionshipBudget {
    int MovesMade = 0;
    int MovesLeft = 0;
    long Target = 0;
    long Max = 0;
};
// A number of moves per period below 1 is taken as 1.
TChampionshipBudget ChampionshipBudget(long moverClock, int lastMoveMade, int championshipMoves);
