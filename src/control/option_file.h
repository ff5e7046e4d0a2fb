#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The options file is whitespace-separated tokens: a key followed by its value, in any order, among
// banners and other text that are skipped. A token keeps at most this many characters; the rest of a
// longer token is dropped.
inline constexpr std::size_t MaxOptionTokenLength = 99;

// The value token of each key the file gives, lowercased, by lowercased key.
using TOptionValues = std::unordered_map<std::string, std::string>;

// Reads the file once, whatever its size, and finds for each key the token after its last occurrence (a
// token equal to the lowercased key; the token after it is its value and is not itself taken as that key,
// though it may be another key). Nothing when the file cannot be opened or is not a regular file.
std::optional<TOptionValues> ReadOptionValues(const std::string& path, const std::vector<std::string>& keys);

// The value the file gave the key; nothing when it gave none.
std::optional<std::string> FindOptionValue(const TOptionValues& values, const std::string& key);

// "on" gives 1, "off" gives 0, anything else nothing.
std::optional<int> ParseOptionSwitch(const std::string& token);
// The leading decimal number with optional sign, 0 when there is none; held within the range of int.
int ParseOptionInteger(const std::string& token);
