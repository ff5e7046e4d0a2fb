#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// What one call of TPGNReader::ReadPGN delivered.
enum PGNReadResult : int {
    PGNEndOfFile = -1,
    PGNMoveText = 0, // a move or a result token, without its move number
    PGNTag = 1,      // a tag line other than FEN, or a '[' line without a pair of double quotes
    PGNFenTag = 99,  // the value of a FEN tag
};

// Tokenising PGN reader: delivers one tag or one move text per call and skips comments, variations and
// numeric annotation glyphs, keeping the comments and glyphs of the main line for the caller to look at.
// Lines longer than 511 characters are read in pieces, each taken as a line; a piece ends before a word that
// would not fit whole.
class TPGNReader {
  public:
    static constexpr std::size_t LineCapacity = 512;
    // A comment or variation still open after this many lines is given up, so a stray brace cannot swallow
    // the rest of a large file.
    static constexpr long SkipLineLimit = 10000;

    // With a null file: forget the current line and start over. Otherwise reads on in the file.
    int ReadPGN(std::FILE* file, int mode);
    const std::string& PGNToken() const { return Token; }
    // Where the line being read began, in bytes from where the reader stood at its last reset; the tag
    // just delivered starts there.
    long LineOffset() const { return LineStart; }
    void ClearToken() { Token.clear(); }
    // The comments ("{text}", on one line) and glyphs ("$n") the last call passed over outside side lines,
    // in the order of the file.
    const std::vector<std::string>& Notes() const { return CallNotes; }
    // Whether the last call passed over a side line (a variation in parentheses).
    bool SkippedSideLine() const { return CallSkippedSideLine; }

  private:
    bool ReadLine(std::FILE* file);
    void KeepWordWhole(std::FILE* file);
    bool TakeWord(std::string& word);
    int ReadTagLine();
    // Skips the comment or variation that 'word' opens; false at the end of the file.
    bool SkipBracketed(std::FILE* file, std::string word);

    std::string Line;
    std::string Carry; // the start of a word that did not fit in the previous piece
    std::size_t LinePos = 0;
    bool InMoveText = false;
    long LinesRead = 0;
    long BytesRead = 0;
    long LineStart = 0;
    std::string Token;
    std::vector<std::string> CallNotes;
    bool CallSkippedSideLine = false;
};
