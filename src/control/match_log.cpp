#include "control/match_log.h"

#include "engine/searcher.h"

#include <cctype>
#include <cstdio>
#include <fstream>

namespace {

// Reads the next whitespace-separated word, keeping at most MatchLogTokenLimit characters of it.
bool ReadToken(std::istream& in, std::string& token) {
    token.clear();
    std::istream::sentry ready(in); // skips leading white space
    if (!ready) return false;
    std::streambuf* buffer = in.rdbuf();
    for (int c = buffer->sgetc(); c != std::char_traits<char>::eof(); c = buffer->snextc()) {
        if (std::isspace(static_cast<unsigned char>(c))) break;
        if (token.size() < MatchLogTokenLimit) token += static_cast<char>(c);
    }
    return !token.empty();
}

struct TEngineTally {
    int& Wins;
    int& ByMate;
    int& OnTime;
    int& ByResign;
    int& ByUnknown;
};

TEngineTally FirstEngine(TMatchLogCounts& c) {
    return {c.FirstWins, c.FirstByMate, c.FirstOnTime, c.FirstByResign, c.FirstByUnknown};
}
TEngineTally SecondEngine(TMatchLogCounts& c) {
    return {c.SecondWins, c.SecondByMate, c.SecondOnTime, c.SecondByResign, c.SecondByUnknown};
}

void CountReason(const std::string& word, TEngineTally engine) {
    if (word == "mates}" || word == "Mates}")
        ++engine.ByMate;
    else if (word == "wins")
        ++engine.OnTime;
    else if (word == "resigns}" || word == "Resigns}")
        ++engine.ByResign;
    else
        ++engine.ByUnknown;
}

// A decisive game: the reason is the second word of the comment. A log that ends before it still counts
// the win, and the scan ends with it.
bool CountWin(std::istream& log, TEngineTally winner, int& colourWins) {
    std::string word;
    bool more = ReadToken(log, word) && ReadToken(log, word);
    if (more) CountReason(word, winner);
    ++winner.Wins;
    ++colourWins;
    return more;
}

// Reads up to the next ">first : result"; false at the end of the log.
bool FindResultLine(std::istream& log) {
    std::string token;
    for (;;) {
        if (!ReadToken(log, token)) return false;
        if (token != ">first") continue;
        if (!ReadToken(log, token)) return false;
        if (token != ":") continue;
        if (!ReadToken(log, token)) return false;
        if (token == "result") return true;
    }
}

} // namespace

bool AnalyseMatchLog(std::istream& log, TMatchLogCounts& counts) {
    std::string result;
    while (FindResultLine(log)) {
        if (!ReadToken(log, result)) break;
        int game = ++counts.Games;
        // The first engine has White in odd-numbered games.
        bool firstHasWhite = game % 2 == 1;
        if (result == "1/2-1/2") {
            ++counts.Draws;
        } else if (result == "1-0") {
            auto winner = firstHasWhite ? FirstEngine(counts) : SecondEngine(counts);
            if (!CountWin(log, winner, counts.WhiteWins)) break;
        } else if (result == "0-1") {
            auto winner = firstHasWhite ? SecondEngine(counts) : FirstEngine(counts);
            if (!CountWin(log, winner, counts.BlackWins)) break;
        } else {
            return false;
        }
    }
    return true;
}

std::string FormatMatchLogReport(const TMatchLogCounts& c) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "Games\t\t%i\nWhite wins\t%i\nBlack wins\t%i\nDraws\t\t%i\n"
                  "1st engine\t%i\n2nd engine\t%i\n"
                  "1st by mate\t%i\n1st on time\t%i\n1st by resign\t%i\n1st by unknown\t%i\n"
                  "2nd by mate\t%i\n2nd on time\t%i\n2nd by resign\t%i\n2nd by unknown\t%i\n",
                  c.Games, c.WhiteWins, c.BlackWins, c.Draws, c.FirstWins, c.SecondWins, c.FirstByMate,
                  c.FirstOnTime, c.FirstByResign, c.FirstByUnknown, c.SecondByMate, c.SecondOnTime,
                  c.SecondByResign, c.SecondByUnknown);
    return text;
}

void CmAnalysePGN(TPlatform& platform, TSearcher* runningSearch) {
    if (runningSearch) runningSearch->ExitWithoutMove();
    TFileRequest request;
    request.Title = "Choose PGN File";
    request.Filters = {"Winboard Log Files|*.wblog", "All Files|*.*"};
    request.DefaultExtension.assign(
        1, '*'); // "*"; assigning the one-letter literal trips a GCC 12 -Wrestrict false alarm
    std::string path;
    if (!platform.ChooseFile(request, path)) return;

    std::ifstream log(path, std::ios::binary);
    if (!log) {
        // The chooser only offers existing files, but the file may vanish or be unreadable.
        platform.MessageBox(std::string("Cannot read ").append(path), "Failed", TMessageButtons::Ok,
                            TMessageIcon::Error);
        return;
    }
    TMatchLogCounts counts;
    if (!AnalyseMatchLog(log, counts)) {
        platform.MessageBox("Failed", "Failed", TMessageButtons::Ok, TMessageIcon::Error);
        return;
    }
    platform.MessageBox(FormatMatchLogReport(counts), "Analysis", TMessageButtons::Ok,
                        TMessageIcon::Information);
}
