/*
 * Checks the small arithmetic and text helpers at the edges of their ranges.
 */
#include "control/utilities.h"

#include <gtest/gtest.h>

// Even exponent 0 gives 3 for base 3, not 1.
TEST(Power, ExponentsBelowTwoGiveTheBase) {
    struct Case {
        int Base, Exponent, Expected;
    };
    for (const Case& c : {Case{3, 0, 3}, Case{3, 1, 3}, Case{3, -2, 3}, Case{2, 10, 1024}, Case{-2, 3, -8}})
        EXPECT_EQ(Power(c.Base, c.Exponent), c.Expected) << c.Base << "^" << c.Exponent;
}

// Both helpers change their argument in place.
TEST(Clamps, RangeAndMinimum) {
    int below = -5, above = 90, inside = 7;
    BringWithinRange(below, 0, 50);
    BringWithinRange(above, 0, 50);
    BringWithinRange(inside, 0, 50);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(above, 50);
    EXPECT_EQ(inside, 7);
    int negative = -1, positive = 12;
    ApplyMinimum(negative, 0);
    ApplyMinimum(positive, 0);
    EXPECT_EQ(negative, 0);
    EXPECT_EQ(positive, 12);
}

// '@' and '[' are the neighbours of 'A' and 'Z', and the byte above 127 must pass unchanged.
TEST(Dncase, LowersAsciiLettersOnly) {
    std::string text = "C:\\Games\\Test.PGN \xC4-Z@[";
    dncase(text);
    EXPECT_EQ(text, "c:\\games\\test.pgn \xC4-z@[");
}
