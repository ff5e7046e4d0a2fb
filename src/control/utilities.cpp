/*
 * Small helpers for whole-number powers, clamping in place and ASCII lowercasing, with no shared
 * state.
 */
#include "control/utilities.h"

int Power(int base, int exponent) {
    int result = base;
    for (int i = 2; i <= exponent; ++i) result *= base;
    return result;
}

// If low exceeds high, high wins because it is tested last.
void BringWithinRange(int& value, int low, int high) {
    if (value < low) value = low;
    if (value > high) value = high;
}

void ApplyMinimum(int& value, int low) {
    if (value < low) value = low;
}

void dncase(std::string& text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}
