#pragma once
#include <optional>
#include <string>

// The whole text of an edit read as a whole number: an optional sign and decimal digits, with spaces
// allowed around them. Nothing when the text holds anything else, or a number an int cannot hold.
std::optional<int> WholeNumber(const std::string& text);

// An edit's number when it lies from 'minimum' to 'maximum'; otherwise the message that refuses it,
// naming the field: "Contempt must be a whole number from -2147483648 to 2147483647."
struct TNumberRead {
    int Value = 0;
    std::string Refusal;
};
TNumberRead ReadNumberInRange(const std::string& text, const std::string& name, int minimum, int maximum);
