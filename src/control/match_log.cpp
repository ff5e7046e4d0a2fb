#include "control/match_log.h"

#include "engine/searcher.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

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

// The log's words, one at a time, with room to put one back.
class TLogWords {
  public:
    explicit TLogWords(std::istream& log) : Log(log) {}
    bool Next(std::string& word) {
        if (!Pending) return ReadToken(Log, word);
        word = std::move(*Pending);
        Pending.reset();
        return true;
    }
    void PutBack(std::string word) { Pending = std::move(word); }

  private:
    std::istream& Log;
    std::optional<std::string> Pending;
};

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

enum class TWinReason { Mate, OnTime, Resign, Unknown };

// Verdicts of XBoard itself whose second word names no reason; they are matched whole.
constexpr std::pair<std::string_view, TWinReason> XBoardVerdicts[] = {
    {"{Xboard adjudication: Checkmate}", TWinReason::Mate},
};

// A comment longer than XBoard's longest (a forfeit for an invalid move) is cut here.
constexpr std::size_t MaxCommentWords = 16;

// The reason the comment's second word gives: "{White mates}", "{Black wins on time}", "{White resigns}".
TWinReason ReasonOfWord(const std::string& word) {
    if (word == "mates}" || word == "Mates}") return TWinReason::Mate;
    if (word == "wins") return TWinReason::OnTime;
    if (word == "resigns}" || word == "Resigns}") return TWinReason::Resign;
    return TWinReason::Unknown;
}

TWinReason ReasonOfComment(const std::vector<std::string>& comment) {
    std::string text;
    for (const std::string& word : comment) text += (text.empty() ? "" : " ") + word;
    for (const auto& [verdict, reason] : XBoardVerdicts)
        if (text == verdict) return reason;
    return ReasonOfWord(comment[1]);
}

// XBoard starts each line of its debug log with the direction of the message: ">first", "<second:".
bool StartsLogLine(const std::string& word) {
    return word[0] == '>' || word[0] == '<';
}

// The words of the comment after a result, up to the word that closes it; a word that starts the next
// line of the log is left for the scan. False when the log ends first.
bool ReadComment(TLogWords& words, std::vector<std::string>& comment) {
    std::string word;
    while (comment.size() < MaxCommentWords && (comment.empty() || comment.back().back() != '}')) {
        if (!words.Next(word)) return false;
        if (StartsLogLine(word)) {
            words.PutBack(std::move(word));
            break;
        }
        comment.push_back(word);
    }
    return true;
}

void CountReason(TWinReason reason, TEngineTally engine) {
    switch (reason) {
    case TWinReason::Mate: ++engine.ByMate; break;
    case TWinReason::OnTime: ++engine.OnTime; break;
    case TWinReason::Resign: ++engine.ByResign; break;
    case TWinReason::Unknown: ++engine.ByUnknown; break;
    }
}

// A decisive game: its comment tells the reason. A log that ends before the comment's second word still
// counts the win, and the scan ends with it.
bool CountWin(TLogWords& words, TEngineTally winner, int& colourWins) {
    std::vector<std::string> comment;
    const bool more = ReadComment(words, comment);
    const bool told = comment.size() >= 2;
    if (told) CountReason(ReasonOfComment(comment), winner);
    if (!told && more) ++winner.ByUnknown;
    ++winner.Wins;
    ++colourWins;
    return more;
}

// Reads up to the next ">first : result"; false at the end of the log.
bool FindResultLine(TLogWords& words) {
    std::string token;
    for (;;) {
        if (!words.Next(token)) return false;
        if (token != ">first") continue;
        if (!words.Next(token)) return false;
        if (token != ":") continue;
        if (!words.Next(token)) return false;
        if (token == "result") return true;
    }
}

} // namespace

bool AnalyseMatchLog(std::istream& log, TMatchLogCounts& counts) {
    TLogWords words(log);
    std::string result;
    while (FindResultLine(words)) {
        if (!words.Next(result)) break;
        int game = ++counts.Games;
        // The first engine has White in odd-numbered games.
        bool firstHasWhite = game % 2 == 1;
        if (result == "1/2-1/2") {
            ++counts.Draws;
        } else if (result == "1-0") {
            auto winner = firstHasWhite ? FirstEngine(counts) : SecondEngine(counts);
            if (!CountWin(words, winner, counts.WhiteWins)) break;
        } else if (result == "0-1") {
            auto winner = firstHasWhite ? SecondEngine(counts) : FirstEngine(counts);
            if (!CountWin(words, winner, counts.BlackWins)) break;
        } else {
            return false;
        }
    }
    return true;
}

// Each line a label and its count, in columns of fixed width.
std::string FormatMatchLogReport(const TMatchLogCounts& c) {
    const std::pair<const char*, int> rows[] = {
        {"Games", c.Games},
        {"White wins", c.WhiteWins},
        {"Black wins", c.BlackWins},
        {"Draws", c.Draws},
        {"1st engine", c.FirstWins},
        {"2nd engine", c.SecondWins},
        {"1st by mate", c.FirstByMate},
        {"1st on time", c.FirstOnTime},
        {"1st by resign", c.FirstByResign},
        {"1st by unknown", c.FirstByUnknown},
        {"2nd by mate", c.SecondByMate},
        {"2nd on time", c.SecondOnTime},
        {"2nd by resign", c.SecondByResign},
        {"2nd by unknown", c.SecondByUnknown},
    };
    std::string report;
    for (const auto& [label, count] : rows) {
        char line[64];
        std::snprintf(line, sizeof line, "%-16s%6i\n", label, count);
        report += line;
    }
    return report;
}

void CmAnalysePGN(TPlatform& platform, TSearcher* runningSearch) {
    if (runningSearch) runningSearch->ExitWithoutMove();
    // XBoard writes its debug log as xboard.debug.
    const TFileRequest request = ReadFileRequest(
        "Choose PGN File", {"Match Logs|*.wblog;*.debug;*.log", "Winboard Log Files|*.wblog", "All Files|*"},
        "*");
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
