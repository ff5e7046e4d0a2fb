/*
 * Splits a settings text into lowercased tokens, finds the value that follows a key among them,
 * and turns that value into a switch or an integer. The functions share no state: the list from
 * ReadOptionTokens goes to FindOptionValue, whose result goes to one of the two parsers. File and
 * key are both lowercased, so case never matters in a match.
 */
#include "app/option_file.h"

#include "app/utilities.h"

#include <cctype>
#include <climits>
#include <fstream>

std::optional<std::vector<std::string>> ReadOptionTokens(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<std::string> tokens;
    std::string token;
    bool inToken = false;
    char c;
    while (file.get(c)) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (inToken) tokens.push_back(token);
            token.clear();
            inToken = false;
            continue;
        }
        inToken = true;
        // The rest of an overlong word is read and dropped, so its tail does not become a token of
        // its own.
        if (token.size() < MaxOptionTokenLength) token.push_back(c);
    }
    // Without whitespace at the end of the file, the last token is still pending here.
    if (inToken) tokens.push_back(token);
    for (std::string& t : tokens) dncase(t);
    return tokens;
}

std::optional<std::string> FindOptionValue(const std::vector<std::string>& tokens, const std::string& key) {
    std::string lowered = key;
    dncase(lowered);
    std::optional<std::string> value;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i] != lowered) continue;
        if (i + 1 == tokens.size()) break;
        // Stepping over the value keeps it from matching as a key: with key "a", the tokens a a b
        // give "a", not "b".
        value = tokens[++i];
    }
    return value;
}

std::optional<int> ParseOptionSwitch(const std::string& token) {
    std::string lowered = token;
    dncase(lowered);
    if (lowered == "on") return 1;
    if (lowered == "off") return 0;
    return std::nullopt;
}

int ParseOptionInteger(const std::string& token) {
    std::size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '-' || token[i] == '+')) negative = token[i++] == '-';
    long long value = 0;
    for (; i < token.size() && std::isdigit(static_cast<unsigned char>(token[i])); ++i) {
        value = value * 10 + (token[i] - '0');
        // Stopping at INT_MAX + 1 prevents overflow on long digit strings yet still lets
        // -2147483648 through exactly.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}
