#pragma once
#include <optional>
#include <string>
#include <vector>

// The options file is whitespace-separated tokens: a key followed by its value, in any order, among
// banners and other text that are skipped. A token keeps at most this many characters; the rest of a
// longer token is dropped.
inline constexpr std::size_t MaxOptionTokenLength = 99;

// The file's tokens lowercased, or nothing when it cannot be opened.
std::optional<std::vector<std::string>> ReadOptionTokens(const std::string& path);

// The value token after the last occurrence of the key (a token equal to the lowercased key; the token
// after it is its value and is not itself taken as a key). Nothing when the key is absent or ends the file.
std::optional<std::string> FindOptionValue(const std::vector<std::string>& tokens, const std::string& key);

// "on" gives 1, "off" gives 0, anything else nothing.
std::optional<int> ParseOptionSwitch(const std::string& token);
// The leading decimal number with optional sign, 0 when there is none; held within the range of int.
int ParseOptionInteger(const std::string& token);
