#include "engine/host_lag.h"

#include <gtest/gtest.h>

// Moves of one side as the host reports them (half-moves made, the clock before the move, the increment,
// the engine's own thinking) -> the lag learnt after each.
TEST(HostLag, LearntFromTheClocksOfSuccessiveMoves) {
    struct Move {
        int MovesMade;
        long Clock, Increment, Think;
        long Lag;
    };
    const struct {
        const char* Name;
        std::vector<Move> Moves;
    } rows[] = {
        {"the host charges the thinking alone",
         {{0, 10000, 0, 200, 0}, {2, 9800, 0, 200, 0}, {4, 9600, 0, 0, 0}}},
        {"50 ms more each move", {{0, 10000, 0, 200, 0}, {2, 9750, 0, 300, 50}, {4, 9400, 0, 0, 50}}},
        {"the increment comes back", {{0, 5000, 1000, 400, 0}, {2, 5500, 1000, 0, 100}}},
        {"a new period fills the clock", {{78, 300, 0, 200, 0}, {80, 10100, 0, 0, 0}}},
        {"a spike is forgotten an eighth a move",
         {{0, 10000, 0, 100, 0}, {2, 9100, 0, 100, 800}, {4, 9000, 0, 100, 700}, {6, 8900, 0, 0, 613}}},
        {"a move of the other side or a gap tells nothing",
         {{0, 10000, 0, 100, 0}, {3, 5000, 0, 100, 0}, {7, 1000, 0, 0, 0}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        THostLag lag;
        for (const Move& move : row.Moves) {
            lag.MoveStarts(move.MovesMade, move.MovesMade % 2, move.Clock, move.Increment);
            EXPECT_EQ(lag.Ms(), move.Lag) << move.MovesMade;
            lag.MovePlayed(move.Think);
        }
    }
}
