#pragma once
// Tallies the results of an engine match from a WinBoard/XBoard debug log.
//
// The window's handler for menu command 135 ("&Analyse Winboard Log...") is one line:
//     CmAnalysePGN(*Platform, Searching || Pondering ? Searcher.get() : nullptr);
// The analysis itself (AnalyseMatchLog, FormatMatchLogReport) needs no platform, so tests and fuzzers
// feed it text directly.
#include "control/platform.h"

#include <istream>
#include <string>

class TSearcher;

// The fourteen counters of one analysis.
struct TMatchLogCounts {
    int Games = 0;
    int WhiteWins = 0;
    int BlackWins = 0;
    int Draws = 0;
    int FirstWins = 0;
    int SecondWins = 0;
    int FirstByMate = 0;
    int FirstOnTime = 0;
    int FirstByResign = 0;
    int FirstByUnknown = 0;
    int SecondByMate = 0;
    int SecondOnTime = 0;
    int SecondByResign = 0;
    int SecondByUnknown = 0;

    bool operator==(const TMatchLogCounts&) const = default;
};

// A token of the log is cut to this many characters, so an endless word costs no memory.
constexpr std::size_t MatchLogTokenLimit = 999;

// Counts the lines ">first : result R {comment}" of the log. Returns false, with the counts made so far,
// when a result other than 1-0, 0-1 or 1/2-1/2 appears: the log is then not a finished match.
bool AnalyseMatchLog(std::istream& log, TMatchLogCounts& counts);

// The report shown in the "Analysis" box.
std::string FormatMatchLogReport(const TMatchLogCounts& counts);

// The menu command: stops a running search without a move (when given one), asks for the log file and
// shows the report, or "Failed" for a log with an unknown result.
void CmAnalysePGN(TPlatform& platform, TSearcher* runningSearch);
