#pragma once

// The time a computer move may take, in milliseconds, for the two controls that count down.

// Base and increment: the search may stop after Normal when its score holds, and must stop after Extended
// (0 means no extension: it stops at Normal). Neither is more than the mover's clock less a reserve (a
// tenth of it, at least 100 ms, and at least twice the host's lag up to a quarter of the clock) for the
// move to reach the host: the increment only comes after the move.
struct TIncrementBudget {
    long Normal = 0;
    long Extended = 0;
};
TIncrementBudget BaseIncrementBudget(long mine, long theirs, long incrementMs, int totalMovesMade,
                                     long lagMs = 0);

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

// The same for the engine hosts that keep the clock whole, so that no move of a period is starved: the
// reserve scales with the clock and the moves left (PeriodReserve), the moves after this one are each
// counted as 1.3 targets (a move whose score does not hold runs on past its target) and each brings the
// increment, if any; a move may run on only as far as leaves each later move its target, and the last move
// of a period may take all but the reserve. movesToGo above 0 is the
// host's count of the moves left in the period, this one included; otherwise it is counted from the moves
// made as above. lagMs is what the host takes of the clock at each move beyond the search (THostLag):
// the reserve is at least twice that (up to a quarter of the clock), and each later move's lag is kept back.
TChampionshipBudget PeriodBudget(long moverClock, int lastMoveMade, int championshipMoves, int movesToGo,
                                 long incrementMs, long lagMs = 0);
// A share of the clock that shrinks with the moves left, from 100 ms up to 3 s, and never the whole clock.
long PeriodReserve(long moverClock, int movesLeft);
