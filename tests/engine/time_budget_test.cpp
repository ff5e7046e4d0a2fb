#include "engine/time_budget.h"

#include <gtest/gtest.h>

TEST(BaseIncrementBudget, Figures) {
    struct Case {
        long Mine, Theirs;
        long IncrementMs;
        int MovesMade;
        long Normal, Extended;
    };
    const Case cases[] = {
        {120000, 120000, 12000, 0, 15142, 40000}, // 12000 + 110000 / 35; a third of the clock
        {20000, 120000, 12000, 0, 12285, 6666},
        {400000, 400000, 2000, 0, 13142, 52568}, // extension capped at four times the normal time
        {60000, 60000, 2500, 0, 3928, 15712},    // an increment with a fraction of a second counts whole
        {120000, 120000, 0, 10, 3000, 4500},
        {120000, 120000, 0, 30, 4800, 7200},
        {5000, 5000, 0, 10, 200, 300},       // raised from 125
        {2000, 2000, 0, 30, 200, 300},       // raised from 80
        {60000, 120000, 0, 10, 1125, 1687},  // behind on the clock: three quarters of 1500
        {120000, 124499, 0, 10, 3000, 4500}, // not behind by more than 1.5 times the normal time
        // Never more than the clock less a reserve of a tenth of it, at least 100 ms: the increment only
        // comes after the move.
        {10000, 10000, 12000, 0, 9000, 0},   // three quarters of the increment, the whole clock less 1000
        {8000, 120000, 12000, 0, 7200, 0},   // three quarters of the increment would be 9000
        {5000, 5000, 10000, 0, 4500, 0},     // 7500 on a first move with 5 s on the clock
        {10500, 5000, 10000, 0, 9450, 3500}, // 10014 after that move and its increment
        {10000, 10000, 20000, 40, 9000, 0},  // long games with a large increment end up here: 15000
        {300, 300, 5000, 0, 200, 0},         // the reserve is at least 100 ms
        {50, 50, 5000, 0, 0, 0},             // nothing left to spend: the shortest search there is
        {5000, 5000, 500, 0, 375, 0},        // three quarters of half a second
        {1000, 1000, 0, 30, 100, 150},       // the floor of 200 ms is at most a tenth of the clock
        {250, 5000, 0, 30, 25, 37},          // and behind on the clock
        {150, 150, 0, 30, 15, 22},
        {50, 50, 0, 30, 0, 0},
        {0, 1000, 0, 30, 0, 0},
    };
    for (const Case& c : cases) {
        const TIncrementBudget budget = BaseIncrementBudget(c.Mine, c.Theirs, c.IncrementMs, c.MovesMade);
        EXPECT_EQ(budget.Normal, c.Normal) << c.Mine << " " << c.IncrementMs << " " << c.MovesMade;
        EXPECT_EQ(budget.Extended, c.Extended) << c.Mine << " " << c.IncrementMs << " " << c.MovesMade;
    }
}

TEST(ChampionshipBudget, Figures) {
    struct Case {
        long Clock;
        int LastMove, Moves;
        int MovesMade, MovesLeft;
        long Target, Max;
    };
    const Case cases[] = {
        {600000, 0, 60, 0, 60, 9950, 597000},
        {600000, 1, 60, 0, 60, 9950, 597000}, // Black's first move: still no full move made
        {303000, 40, 40, 20, 20, 15000, 300000},
        {903000, 80, 40, 0, 40, 22500, 900000}, // a new period begins after 40 full moves
        {10000, 0, 40, 0, 40, 175, 7000},
        {2000, 10, 60, 5, 55, -18, -1000},     // less than the reserve left
        {600000, 10, 0, 0, 1, 597000, 597000}, // no moves per period is taken as one
    };
    for (const Case& c : cases) {
        const TChampionshipBudget budget = ChampionshipBudget(c.Clock, c.LastMove, c.Moves);
        EXPECT_EQ(budget.MovesMade, c.MovesMade) << c.LastMove;
        EXPECT_EQ(budget.MovesLeft, c.MovesLeft) << c.LastMove;
        EXPECT_EQ(budget.Target, c.Target) << c.LastMove;
        EXPECT_EQ(budget.Max, c.Max) << c.LastMove;
    }
}

// Clock, increment and moves to go -> the reserve kept back, the target and the most a move may take.
TEST(PeriodBudget, Figures) {
    struct Case {
        long Clock, IncrementMs;
        int MovesToGo;
        long Reserve, Target, Max;
    };
    const Case cases[] = {
        {10000, 0, 40, 166, 190, 2424},          // 40 moves in 10 s: a sixtieth kept back, not 3 s
        {10000, 0, 1, 476, 9524, 9524},          // the last move of a period takes all but the reserve
        {300, 0, 1, 100, 200, 200},              // the reserve is at least 100 ms
        {60000, 0, 40, 1000, 1141, 14501},       // 40 moves in 1 minute
        {7200000, 0, 40, 3000, 139206, 1767966}, // and at most 3 s
        {60000, 1000, 20, 1500, 3015, 20215},    // each later move brings its increment
        {2100, 0, 10, 100, 157, 587},
        {50, 0, 1, 50, 0, 0}, // never the whole clock, nothing left to spend
        {0, 0, 5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PeriodReserve(c.Clock, c.MovesToGo), c.Reserve) << c.Clock << " " << c.MovesToGo;
        const TChampionshipBudget budget = PeriodBudget(c.Clock, 0, 40, c.MovesToGo, c.IncrementMs);
        EXPECT_EQ(budget.MovesLeft, c.MovesToGo) << c.Clock;
        EXPECT_EQ(budget.Target, c.Target) << c.Clock << " " << c.MovesToGo;
        EXPECT_EQ(budget.Max, c.Max) << c.Clock << " " << c.MovesToGo;
    }
    // Without the host's count the moves left come from the moves made, as for the fixed reserve.
    const TChampionshipBudget counted = PeriodBudget(5000, 60, 40, 0, 0);
    EXPECT_EQ(counted.MovesMade, 30);
    EXPECT_EQ(counted.MovesLeft, 10);
    EXPECT_EQ(counted.Target, 380);
    EXPECT_EQ(counted.Max, 1414);
}

// A host that takes lag ms of each move beyond the search: twice that kept back at the end (never more
// than a quarter of the clock), and each later move's lag kept back too.
TEST(PeriodBudget, TheHostsLagIsKeptBack) {
    struct Case {
        long Clock;
        int MovesToGo;
        long Lag, Target, Max;
    };
    const Case cases[] = {
        {10000, 40, 0, 190, 2424},   // no lag: as without
        {10000, 40, 50, 152, 1956},  // 39 later moves lose 50 ms each
        {10000, 1, 300, 9400, 9400}, // the last move keeps twice the lag
        {1000, 1, 600, 750, 750},    // but no more than a quarter of the clock
    };
    for (const Case& c : cases) {
        const TChampionshipBudget budget = PeriodBudget(c.Clock, 0, 40, c.MovesToGo, 0, c.Lag);
        EXPECT_EQ(budget.Target, c.Target) << c.Clock << " " << c.Lag;
        EXPECT_EQ(budget.Max, c.Max) << c.Clock << " " << c.Lag;
    }
    EXPECT_EQ(BaseIncrementBudget(4000, 4000, 0, 30, 0).Normal,
              BaseIncrementBudget(4000, 4000, 0, 30).Normal);
    EXPECT_EQ(BaseIncrementBudget(1000, 1000, 5000, 30, 400).Normal, 1000 - 250) << "a quarter at most";
}

// A period of 40 moves played out move by move, every third move running on to 1.75 times its target as a
// move whose score does not hold may: under the scaled reserve no move gets less than half the average and
// the period leaves at most a hundredth of its time unused; under the fixed 3 s the last moves starve.
TEST(PeriodBudget, NoMoveOfAPeriodIsStarved) {
    const struct {
        long Period;
        bool Scaled;
    } rows[] = {{10000, true}, {60000, true}, {10000, false}, {60000, false}};
    for (const auto& row : rows) {
        long clock = row.Period;
        long shortest = row.Period;
        for (int move = 0; move < 40; ++move) {
            const TChampionshipBudget budget = row.Scaled ? PeriodBudget(clock, 2 * move, 40, 0, 0)
                                                          : ChampionshipBudget(clock, 2 * move, 40);
            const long target = std::max(budget.Target, 0L);
            const long max = std::max(budget.Max, 0L);
            const long used =
                budget.MovesLeft == 1 ? max : std::min(move % 3 == 2 ? target * 7 / 4 : target, max);
            shortest = std::min(shortest, used);
            clock -= used;
        }
        EXPECT_EQ(shortest >= row.Period / 80, row.Scaled) << row.Period << " ms, shortest move " << shortest;
        EXPECT_EQ(clock <= row.Period / 100, row.Scaled) << row.Period << " ms, left " << clock;
    }
}
