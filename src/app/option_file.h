#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

// The options file is whitespace-separated tokens: a key followed by its value, in any order, among
// banners and other text that are skipped. A token keeps at most this many characters; the rest of a
// longer token is dropped.
inline constexpr std::size_t MaxOptionTokenLength = 99;

// Lowercased key -> the token after its last occurrence, lowercased.
using TOptionValues = std::map<std::string, std::string>;

// Reads the file once for all the keys. A key matches a token equal to it without regard to case; the
// token after it is its value and is never itself taken as that same key (it may be another key's). A
// key that is absent or ends the file has no value. Nothing when the file cannot be opened or is not a
// regular file.
std::optional<TOptionValues> ReadOptionValues(const std::string& path, const std::vector<std::string>& keys);

// "on" gives 1, "off" gives 0, anything else nothing.
std::optional<int> ParseOptionSwitch(const std::string& token);
// The leading decimal number with optional sign, 0 when there is none; held within the range of int.
int ParseOptionInteger(const std::string& token);
