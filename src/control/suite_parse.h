#pragma once
// Reading test suites without running them: EPD files and the program's own keyword suites (.ysu).
// Both readers take any text and never fail; what they cannot use they skip or mark unreadable.
#include "engine/search_mode.h"

#include <istream>
#include <string>

// The four FEN fields of a record are joined into at most this many characters, and an expected move
// holds at most this many; longer texts are not stored.
constexpr std::size_t SuiteFenLimit = 99;
constexpr std::size_t SuiteMoveLimit = 11;
// Depths outside 1..SuiteDepthLimit are brought within it: the searcher keeps a fixed number of plies.
constexpr int SuiteDepthLimit = 50;

// One position to test, with the parameters in force for it.
struct TSuiteRecord {
    std::string Fen;                   // the four FEN fields joined by single spaces
    bool FenTooLong = false;           // counted, never searched
    std::string ExpectedMove = "None"; // "None" matches no move
    int Depth = 6;
    int Seconds = 60;
    int Score = 0;
};

// An EPD file: per line the four FEN fields, an operation, and for "bm" the expected move (the first of
// its list, one trailing ';' removed); the rest of the line is ignored.
class TEPDReader {
  public:
    explicit TEPDReader(std::istream& in) : In(in) {}
    // False at the end of the file (also in the middle of a record).
    bool Next(TSuiteRecord& record);

  private:
    std::istream& In;
};

// A native suite: the keywords depth, time, move and score set the parameters of the positions that
// follow them, "fen:" and four fields gives a position, and a word beginning with ';' comments out the
// rest of its line. Keywords are read without regard to case; the move keeps its case.
class TNativeSuiteReader {
  public:
    // The words read go to the verbose trace.
    explicit TNativeSuiteReader(std::istream& in, const TLogSettings& logs = NoLogs) : In(in), Logs(logs) {}
    bool Next(TSuiteRecord& record);

  private:
    std::istream& In;
    const TLogSettings& Logs;
    TSuiteRecord Parameters;
};

// Reads the next whitespace-separated word; false at the end of the text.
bool ReadSuiteToken(std::istream& in, std::string& token);
// A decimal number as the C library's atoi reads it, saturating instead of overflowing.
int SuiteNumber(const std::string& text);
// The suite format of a file name: 1 EPD, 2 native, 0 unrecognised.
int SuiteKind(const std::string& fileName);
