#include "app/option_file.h"

#include "app/utilities.h"
#include "control/regular_file.h"

#include <cctype>
#include <climits>
#include <fstream>
#include <set>
#include <string>
#include <utility>

namespace {

// The next whitespace-separated token, cut to MaxOptionTokenLength and lowercased; false at the end.
bool NextToken(std::streambuf& in, std::string& token) {
    constexpr int End = std::char_traits<char>::eof();
    token.clear();
    int c = in.sbumpc();
    while (c != End && std::isspace(c)) c = in.sbumpc();
    if (c == End) return false;
    for (; c != End && !std::isspace(c); c = in.sbumpc())
        if (token.size() < MaxOptionTokenLength) token.push_back(static_cast<char>(c));
    dncase(token);
    return true;
}

} // namespace

std::optional<TOptionValues> ReadOptionValues(const std::string& path, const std::vector<std::string>& keys) {
    if (!IsRegularFile(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::set<std::string> known;
    for (std::string key : keys) {
        dncase(key);
        known.insert(std::move(key));
    }
    TOptionValues values;
    std::string token;
    std::string waiting; // the key whose value is the next token
    while (NextToken(*file.rdbuf(), token)) {
        std::string valueOf;
        if (!waiting.empty()) {
            values[waiting] = token;
            valueOf = std::exchange(waiting, std::string());
        }
        if (token != valueOf && known.count(token)) waiting = token;
    }
    return values;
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
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}
