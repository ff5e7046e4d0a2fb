#pragma once
#include <string>

// The text of a number in the boxes: two decimals when it has a fraction, else the whole number.
std::string FormatNumber(double value);

// A mate distance in moves as the analysis box writes it: "#3" when White mates, "-#3" when Black does.
std::string MateText(int mateIn);

// Cut a move text to what the boxes have room for.
constexpr size_t MoveTextLimit = 6;
std::string CutMoveText(const std::string& text);

// The first half-move the move box shows, given the half-moves made and whether Black began.
int FirstShownMove(int lastMoveMade, bool blackBegan);
// Whether that first move sits in the right-hand (Black's) column.
bool FirstShownInRightColumn(int lastMoveMade, bool blackBegan);

// Hours, minutes and seconds of a clock in milliseconds. The clock shows two digits each: a negative
// clock reads 00:00:00 and one of 100 hours or more reads 99:59:59.
struct TClockFields {
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
};
TClockFields ClockFields(long milliseconds);
