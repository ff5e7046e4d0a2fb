/*
 * Turns an options file into a map from key to value token and converts single tokens into
 * switches or integers. ReadOptionValues splits the file into words block by block and feeds them
 * to a scanner, which remembers whether the last word was a wanted key. Lookup and conversion are
 * separate steps, so a caller can tell a key the file does not give from one with a value.
 */
#include "control/option_file.h"

#include "control/utilities.h"
#include "game/safe_files.h"

#include <array>
#include <cctype>
#include <climits>
#include <cstdio>
#include <memory>
#include <unordered_set>

namespace {

// Gathers the values of the wanted keys from the file's tokens, one token at a time.
class TOptionScan {
  public:
    explicit TOptionScan(const std::vector<std::string>& keys) {
        for (std::string key : keys) {
            dncase(key);
            Wanted.insert(key);
        }
    }

    void Take(std::string token) {
        dncase(token);
        // Assignment lets a later occurrence of a key replace an earlier one. With level and
        // ponder wanted, the tokens Level Ponder On give level the value ponder and ponder the
        // value on.
        if (!Pending.empty()) Values[Pending] = token;
        // A key's value is never that key again, but it may be another key.
        Pending = token != Pending && Wanted.count(token) ? token : std::string();
    }

    TOptionValues Values;

  private:
    std::unordered_set<std::string> Wanted;
    std::string Pending; // the key whose value the next token is; empty for none
};

} // namespace

std::optional<TOptionValues> ReadOptionValues(const std::string& path, const std::vector<std::string>& keys) {
    if (!IsRegularFile(path)) return std::nullopt;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    TOptionScan scan(keys);
    std::string token;
    // Both token and inToken outlive a block, so a word that straddles two reads is still joined
    // into one.
    bool inToken = false;
    std::array<char, 65536> block;
    for (std::size_t size; (size = std::fread(block.data(), 1, block.size(), file.get())) > 0;)
        for (std::size_t i = 0; i < size; ++i) {
            const char c = block[i];
            if (std::isspace(static_cast<unsigned char>(c))) {
                if (inToken) scan.Take(token);
                token.clear();
                inToken = false;
                continue;
            }
            inToken = true;
            // An overlong word stays one token: of 120 characters the first 99 are kept and the
            // rest do not start a new word.
            if (token.size() < MaxOptionTokenLength) token.push_back(c);
        }
    // The last word may end at the end of the file with no whitespace after it.
    if (inToken) scan.Take(token);
    // Values is a member of a local object, not a local itself, so without the move it would be
    // copied.
    return std::move(scan.Values);
}

std::optional<std::string> FindOptionValue(const TOptionValues& values, const std::string& key) {
    std::string lowered = key;
    dncase(lowered);
    const auto found = values.find(lowered);
    if (found == values.end()) return std::nullopt;
    return found->second;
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
        // Capping after each digit keeps the next multiplication far from overflow. The cap is one
        // above INT_MAX so that -2147483648 can still be reached; a positive 9999999999 is brought
        // down to 2147483647 below.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}
