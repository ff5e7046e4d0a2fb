#pragma once
#include <string>

// base multiplied by itself for each of 2..exponent; an exponent below 2 gives base.
int Power(int base, int exponent);
// Raises value to low, then lowers it to high.
void BringWithinRange(int& value, int low, int high);
// Raises value to low.
void ApplyMinimum(int& value, int low);
// Lowercases the ASCII letters A to Z in place; other bytes stay as they are.
void dncase(std::string& text);
