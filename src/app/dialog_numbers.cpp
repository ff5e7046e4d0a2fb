/*
 * Turns the text of an edit into an int: spaces are trimmed, std::from_chars parses the rest, and
 * the result is held to inclusive bounds. Text that is no number and a number out of range get the
 * same refusal.
 */
#include "app/dialog_numbers.h"

#include <charconv>
#include <string_view>

namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::optional<int> WholeNumber(const std::string& text) {
    std::string_view number = Trimmed(text);
    // from_chars takes a minus sign but not a plus sign.
    if (number.size() > 1 && number.front() == '+' && number[1] != '-') number.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars stops at the first character it cannot use: "12a" gives 12 with end at the 'a',
    // so the last test refuses it.
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

TNumberRead ReadNumberInRange(const std::string& text, const std::string& name, int minimum, int maximum) {
    const std::optional<int> value = WholeNumber(text);
    if (value && *value >= minimum && *value <= maximum) return {*value, {}};
    return {0, name + " must be a whole number from " + std::to_string(minimum) + " to " +
                   std::to_string(maximum) + "."};
}
