#include "game/pgn_reader.h"

#include <cctype>
#include <string_view>

namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// The tag name of a line such as [FEN "..."]: the text after '[' up to white space or a quote.
std::string TagName(const std::string& line) {
    std::size_t start = line.find('[') + 1;
    std::size_t end = start;
    while (end < line.size() && !IsSpace(line[end]) && line[end] != '"') ++end;
    return line.substr(start, end - start);
}

// A numeric annotation glyph such as $1.
bool IsGlyph(const std::string& word) {
    return word.size() > 1 && word[0] == '$' && word.find_first_not_of("0123456789", 1) == std::string::npos;
}

} // namespace

bool TPGNReader::ReadLine(std::FILE* file) {
    Line.swap(Carry);
    Carry.clear();
    LinePos = 0;
    LineStart = BytesRead - static_cast<long>(Line.size());
    int c = 0;
    while (Line.size() < LineCapacity - 1 && (c = std::getc(file)) != EOF) {
        ++BytesRead;
        if (c == '\n') break;
        Line.push_back(static_cast<char>(c));
    }
    if (Line.empty() && c == EOF) return false;
    if (Line.size() == LineCapacity - 1) KeepWordWhole(file);
    // A byte-order mark before the first tag would hide the tag.
    if (LinesRead == 0 && Line.starts_with(Utf8ByteOrderMark)) Line.erase(0, Utf8ByteOrderMark.size());
    if (std::size_t cr = Line.find('\r'); cr != std::string::npos) Line[cr] = ' ';
    ++LinesRead;
    return true;
}

// A full piece that ends inside a word hands the start of that word to the next piece, so a move is never
// cut in two (the writer puts a whole game on one line).
void TPGNReader::KeepWordWhole(std::FILE* file) {
    int next = std::getc(file);
    if (next == EOF) return;
    std::ungetc(next, file);
    if (IsSpace(static_cast<char>(next)) || IsSpace(Line.back())) return;
    std::size_t lastSpace = Line.find_last_of(" \t\r\v\f");
    if (lastSpace == std::string::npos) return;
    Carry.assign(Line, lastSpace + 1);
    Line.resize(lastSpace + 1);
}

bool TPGNReader::TakeWord(std::string& word) {
    while (LinePos < Line.size() && IsSpace(Line[LinePos])) ++LinePos;
    if (LinePos >= Line.size()) return false;
    std::size_t start = LinePos;
    while (LinePos < Line.size() && !IsSpace(Line[LinePos])) ++LinePos;
    word.assign(Line, start, LinePos - start);
    return true;
}

int TPGNReader::ReadTagLine() {
    Token = Line;
    LinePos = Line.size();
    std::size_t open = Line.find('"');
    std::size_t close = open == std::string::npos ? open : Line.find('"', open + 1);
    if (close == std::string::npos) return PGNTag;
    if (TagName(Line) != "FEN") return PGNTag;
    Token = Line.substr(open + 1, close - open - 1);
    return PGNFenTag;
}

bool TPGNReader::SkipBracketed(std::FILE* file, std::string word) {
    int braces = 0, parens = 0, brackets = 0;
    // A comment outside every side line is kept; its words are joined by single spaces.
    bool inComment = false;
    std::string comment;
    long startLine = LinesRead;
    for (;;) {
        if (inComment && !comment.empty()) comment += ' ';
        for (char c : word) {
            if (c == '{' && ++braces == 1 && parens == 0 && brackets == 0) {
                inComment = true;
                comment.clear();
            }
            if (c == '}' && --braces == 0 && inComment) {
                inComment = false;
                if (!comment.empty() && comment.back() == ' ') comment.pop_back();
                CallNotes.push_back("{" + comment + "}");
            }
            if (c == '{' || c == '}') continue;
            // Inside a comment, parentheses and square brackets are plain text.
            if (braces != 0) {
                if (inComment) comment += c;
                continue;
            }
            if (c == '(') ++parens;
            if (c == ')') --parens;
            if (c == '[') ++brackets;
            if (c == ']') --brackets;
            if (c == '(') CallSkippedSideLine = true;
        }
        if (braces == 0 && parens == 0 && brackets == 0) return true;
        while (!TakeWord(word)) {
            if (!ReadLine(file)) return false;
            if (LinesRead - startLine >= SkipLineLimit) return true;
        }
    }
}

int TPGNReader::ReadPGN(std::FILE* file, int /*mode*/) {
    if (file == nullptr) {
        Line.clear();
        Carry.clear();
        LinePos = 0;
        InMoveText = false;
        LinesRead = 0;
        BytesRead = 0;
        LineStart = 0;
        return 0;
    }
    CallNotes.clear();
    CallSkippedSideLine = false;
    for (;;) {
        if (!InMoveText) {
            if (!ReadLine(file)) return PGNEndOfFile;
            if (!TakeWord(Token)) Token.clear();
            if (!Token.empty() && Token[0] == '[') return ReadTagLine();
            InMoveText = true;
            LinePos = 0;
        }
        std::string word;
        if (!TakeWord(word)) {
            // A blank line or the end of a line of moves: the next line may be a tag.
            InMoveText = false;
            continue;
        }
        if (word.find_first_of("{(") != std::string::npos) {
            if (!SkipBracketed(file, word)) return PGNEndOfFile;
            continue;
        }
        std::size_t moveStart = word.find_first_not_of("0123456789.");
        if (moveStart == std::string::npos) continue;
        word.erase(0, moveStart);
        if (IsGlyph(word)) CallNotes.push_back(word);
        if (IsLetter(word[0]) || word.find('-') != std::string::npos) {
            Token = word;
            return PGNMoveText;
        }
    }
}
