/*
 * Reads test positions from a stream, one record for each call of Next, in either of two formats.
 * Both readers share the word reader and the routine that joins four words into a FEN. The EPD
 * reader starts every record from the defaults, whereas the native reader keeps its parameters
 * between calls and copies them out at each fen: word.
 */
#include "control/suite_parse.h"

#include "control/trace.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <limits>

namespace {

std::string Lowercase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void SkipRestOfLine(std::istream& in) {
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

// Joins the next four words; false when the text ends first.
bool ReadFen(std::istream& in, TSuiteRecord& record) {
    std::string fen, word;
    for (int field = 0; field < 4; ++field) {
        if (!ReadSuiteToken(in, word)) return false;
        if (field > 0) fen += ' ';
        fen += word;
    }
    // An overlong FEN is flagged and emptied rather than cut short, and the read still succeeds,
    // so the caller gets a record it can count.
    record.FenTooLong = fen.size() > SuiteFenLimit;
    record.Fen = record.FenTooLong ? std::string() : fen;
    return true;
}

std::string LimitedMove(std::string move) {
    if (move.size() > SuiteMoveLimit) move.resize(SuiteMoveLimit);
    return move;
}

} // namespace

bool ReadSuiteToken(std::istream& in, std::string& token) {
    token.clear();
    // Line ends are whitespace like any other, so the fields of a record may run on to the next
    // line.
    return static_cast<bool>(in >> token);
}

int SuiteNumber(const std::string& text) {
    std::size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    bool negative = pos < text.size() && text[pos] == '-';
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
    long long value = 0;
    // Capping at INT_MAX after each digit keeps the product within long long; -99999999999
    // therefore ends as -2147483647.
    for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos)
        value = std::min<long long>(value * 10 + (text[pos] - '0'), INT_MAX);
    return static_cast<int>(negative ? -value : value);
}

int SuiteKind(const std::string& fileName) {
    std::string name = Lowercase(fileName);
    // At least one character must stand before the ending: epd alone gives 0, a.EPD gives 1.
    if (name.size() <= 3) return 0;
    std::string ending = name.substr(name.size() - 3);
    return ending == "epd" ? 1 : ending == "ysu" ? 2 : 0;
}

bool TEPDReader::Next(TSuiteRecord& record) {
    record = TSuiteRecord{};
    std::string operation, move;
    if (!ReadFen(In, record) || !ReadSuiteToken(In, operation)) return false;
    // Any other operation leaves the expected move at None. For bm Nf3; the stored move is Nf3.
    if (operation == "bm") {
        if (!ReadSuiteToken(In, move)) return false;
        if (!move.empty() && move.back() == ';') move.pop_back();
        record.ExpectedMove = LimitedMove(move);
    }
    SkipRestOfLine(In);
    return true;
}

bool TNativeSuiteReader::Next(TSuiteRecord& record) {
    std::string word, value;
    while (ReadSuiteToken(In, word)) {
        // A word that was read is never empty, so its first character can be inspected.
        if (word[0] == ';') {
            SkipRestOfLine(In);
            continue;
        }
        word = Lowercase(word);
        Trace(Logs, "Read command");
        Trace(Logs, word);
        if (word == "fen:") {
            // The FEN goes into Parameters, whose other fields keep what earlier keywords set: one
            // depth 8 holds for every later position until the next depth.
            if (!ReadFen(In, Parameters)) return false;
            record = Parameters;
            return true;
        }
        bool keyword = word == "depth" || word == "time" || word == "move" || word == "score";
        // An unknown word is skipped alone; the word after it is still examined as a possible
        // keyword.
        if (!keyword) continue;
        if (!ReadSuiteToken(In, value)) return false;
        // Depth 0 becomes 1 and depth 80 becomes 50.
        if (word == "depth") Parameters.Depth = std::clamp(SuiteNumber(value), 1, SuiteDepthLimit);
        if (word == "time") Parameters.Seconds = SuiteNumber(value);
        if (word == "move") Parameters.ExpectedMove = LimitedMove(value);
        if (word == "score") Parameters.Score = Lowercase(value) == "mate" ? 9000 : SuiteNumber(value);
    }
    return false;
}
