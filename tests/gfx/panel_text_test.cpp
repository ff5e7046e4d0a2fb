/*
 * Checks the pure functions that turn numbers, moves and clock times into panel text and choose
 * where the move list starts.
 */
#include "gfx/panel_text.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatNumber, TwoDecimalsOnlyForFractions) {
    // A value too large to print as a whole number, such as 1e300, gives 0.
    const std::vector<std::pair<double, std::string>> cases{
        {0.35, "0.35"}, {2, "2"},         {-1.5, "-1.50"}, {12, "12"},  {1234567, "1234567"},
        {0, "0"},       {-0.05, "-0.05"}, {-3, "-3"},      {1e300, "0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatNumber(value), text) << value;
}

TEST(CutMoveText, KeepsSixCharacters) {
    EXPECT_EQ(CutMoveText("exd8=Q+"), "exd8=Q");
    EXPECT_EQ(CutMoveText("e4"), "e4");
}

TEST(FirstShownMove, WhiteBegan) {
    // half-moves made -> first shown (always a White move)
    const std::vector<std::pair<int, int>> cases{{0, 1}, {1, 1}, {3, 1}, {6, 1},
                                                 {7, 3}, {8, 3}, {9, 5}, {40, 35}};
    for (auto [made, first] : cases) {
        EXPECT_EQ(FirstShownMove(made, false), first) << made;
        EXPECT_FALSE(FirstShownInRightColumn(made, false)) << made;
    }
}

TEST(FirstShownMove, BlackBegan) {
    struct Case {
        int Made, First;
        bool Right;
    };
    // Black's first move leaves the top left cell empty, so only five half-moves fit. The sixth
    // drops that move and the list starts at 2, a White move in the left column.
    for (const Case& c : {Case{1, 1, true}, Case{4, 1, true}, Case{5, 1, true}, Case{6, 2, false},
                          Case{7, 2, false}, Case{8, 4, false}, Case{9, 4, false}, Case{10, 6, false}}) {
        EXPECT_EQ(FirstShownMove(c.Made, true), c.First) << c.Made;
        EXPECT_EQ(FirstShownInRightColumn(c.Made, true), c.Right) << c.Made;
    }
}

TEST(ClockFields, SplitsMillisecondsAndKeepsTwoDigits) {
    struct Case {
        long Ms;
        int H, M, S;
    };
    // Part seconds are dropped, negative times read zero, and from 100 hours on the clock stays at
    // 99:59:59.
    for (const Case& c : {Case{3723000, 1, 2, 3}, Case{0, 0, 0, 0}, Case{59999, 0, 0, 59},
                          Case{99L * 3600000 + 3599999, 99, 59, 59}, Case{100L * 3600000, 99, 59, 59},
                          Case{-1, 0, 0, 0}, Case{-7200000, 0, 0, 0}}) {
        const TClockFields f = ClockFields(c.Ms);
        EXPECT_EQ(f.Hours, c.H) << c.Ms;
        EXPECT_EQ(f.Minutes, c.M) << c.Ms;
        EXPECT_EQ(f.Seconds, c.S) << c.Ms;
    }
}

} // namespace

// The sign goes before the # and not before the number.
TEST(MateText, MovesToMateSignedBySide) {
    EXPECT_EQ(MateText(1), "#1");
    EXPECT_EQ(MateText(12), "#12");
    EXPECT_EQ(MateText(-3), "-#3");
}
