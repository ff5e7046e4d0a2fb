/*
 * Turns numbers, clocks and mate distances into what the panels show, and works out which
 * half-move the move box starts with. The functions keep no state.
 */
#include "gfx/panel_text.h"

#include <cmath>
#include <cstdio>

std::string FormatNumber(double value) {
    char text[64];
    // Infinite, NaN or huge values print as 0, which also keeps the cast to long long in range.
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) value = 0;
    double whole = 0;
    if (std::modf(value, &whole) != 0)
        std::snprintf(text, sizeof text, "%.2f", value);
    else
        std::snprintf(text, sizeof text, "%lli", static_cast<long long>(whole));
    return text;
}

std::string CutMoveText(const std::string& text) {
    return text.substr(0, MoveTextLimit);
}

// The box starts on a left-column move once it scrolls. If White began that is an odd half-move: 9
// or 10 made both give 5. If Black began it is an even one: 9 gives 4 and 10 gives 6, while up to
// 5 made give 1.
int FirstShownMove(int lastMoveMade, bool blackBegan) {
    const int v = lastMoveMade;
    int m;
    if (!blackBegan)
        m = (v - 5) % 2 != 0 ? v - 5 : v - 4;
    else if ((v - 5) % 2 == 0)
        m = v - 5;
    else if (v - 5 > 1)
        m = v - 4;
    else if (v == 6)
        m = 2;
    else
        m = v - 5;
    return m < 1 ? 1 : m;
}

bool FirstShownInRightColumn(int lastMoveMade, bool blackBegan) {
    return blackBegan && FirstShownMove(lastMoveMade, blackBegan) == 1;
}

TClockFields ClockFields(long milliseconds) {
    constexpr long Limit = 100L * 3600000L;
    if (milliseconds < 0) return {};
    // Cut off before the casts to int; below it, 3725000 gives 1, 2 and 5.
    if (milliseconds >= Limit) return {99, 59, 59};
    return {static_cast<int>(milliseconds / 3600000), static_cast<int>(milliseconds / 1000 % 3600 / 60),
            static_cast<int>(milliseconds / 1000 % 60)};
}

std::string MateText(int mateIn) {
    return (mateIn < 0 ? "-#" : "#") + std::to_string(mateIn < 0 ? -mateIn : mateIn);
}
