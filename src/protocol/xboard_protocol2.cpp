// The second xboard protocol: after "protover 2" or higher the session answers with its features and reads
// whole lines. The first protocol's commands keep their meaning, except that "time" and "otim" are the
// engine's clock and its opponent's; the engine answers what it does not know with an error line, reads
// the host's lines during its searches to stop or to answer, and analyses on "analyze".
#include "control/trace.h"
#include "engine/globals.h"
#include "protocol/console_search_host.h"
#include "protocol/engine_variants.h"
#include "protocol/xboard_session.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace {

// Bounds of the numbers the host sends, far beyond any real game.
constexpr long MaxProtocolNumber = 1000000;
constexpr std::size_t LineLength = 4096;
// The most threads "cores" gives a search.
constexpr long MaxSearchThreads = 64;

struct TOption {
    const char* Name;
    const char* Kind; // the xboard option type
    // The setting or the search technique it switches.
    int TSettings::*Field = nullptr;
    bool TSearchFeatures::*Feature = nullptr;
};

// What a host's user may change, by the names the host shows.
const TOption Options[] = {
    {"Ponder", "-check", &TSettings::Ponder},
    {"Contempt", "-spin", &TSettings::Contempt},
    {"Null move", "-check", &TSettings::NullMove},
    {"History heuristic", "-check", &TSettings::UseHistory},
    {"Opening book", "-check", &TSettings::Openings},
    {"Polyglot book", "-file"},
    {"Search depth", "-spin", &TSettings::Level},
    {"Level", "-spin"},
    {"Principal variation search", "-check", nullptr, &TSearchFeatures::PrincipalVariation},
    {"Adaptive null move", "-check", nullptr, &TSearchFeatures::AdaptiveNullMove},
    {"Reverse futility", "-check", nullptr, &TSearchFeatures::ReverseFutility},
    {"Razoring", "-check", nullptr, &TSearchFeatures::Razoring},
    {"Futility pruning", "-check", nullptr, &TSearchFeatures::Futility},
    {"Late move pruning", "-check", nullptr, &TSearchFeatures::LateMovePruning},
    {"Graded reductions", "-check", nullptr, &TSearchFeatures::GradedReductions},
    {"Static exchange", "-check", nullptr, &TSearchFeatures::StaticExchange},
    {"Quiet history", "-check", nullptr, &TSearchFeatures::QuietHistory},
    {"Counter moves", "-check", nullptr, &TSearchFeatures::CounterMoves},
    {"Continuation history", "-check", nullptr, &TSearchFeatures::ContinuationHistory},
    {"Internal iterative reduction", "-check", nullptr, &TSearchFeatures::InternalIterativeReduction},
    {"Mate distance pruning", "-check", nullptr, &TSearchFeatures::MateDistancePruning},
};

int OptionValue(const TOption& option, const TGameController& game) {
    return option.Field ? game.Settings.*(option.Field) : game.SearchFeatures.*(option.Feature) ? 1 : 0;
}

// The human strength levels, 0 for full strength.
constexpr const char* LevelOption = "Level";

std::string OptionFeature(const TOption& option, const TGameController& game) {
    if (option.Name == std::string(LevelOption))
        return std::string("feature option=\"") + option.Name + " " + option.Kind + " " +
               std::to_string(game.StrengthLevel()) + " 0 " + std::to_string(StrengthLevelCount) + "\"\n";
    if (!option.Field && !option.Feature)
        return std::string("feature option=\"") + option.Name + " " + option.Kind + " " +
               game.PolyglotBookPath() + "\"\n";
    std::string text = std::string("feature option=\"") + option.Name + " " + option.Kind + " " +
                       std::to_string(OptionValue(option, game));
    if (option.Field == &TSettings::Contempt) text += " -1000 1000";
    if (option.Field == &TSettings::Level) text += " 1 49";
    return text + "\"\n";
}

std::string FirstWord(const std::string& line) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return "";
    return line.substr(start, line.find_first_of(" \t", start) - start);
}

std::string RestAfterFirstWord(const std::string& line) {
    const std::size_t start = line.find_first_not_of(" \t");
    const std::size_t gap = line.find_first_of(" \t", start);
    if (gap == std::string::npos) return "";
    const std::size_t rest = line.find_first_not_of(" \t", gap);
    return rest == std::string::npos ? "" : line.substr(rest);
}

// Commands that end a running search (without its move) or change the analysed position: the search
// stops for them. Every other command waits for the search to end.
bool StopsTheSearch(const std::string& word) {
    static const char* const words[] = {"new",   "force",  "result", "quit",     "exit",    "setboard",
                                        "undo",  "remove", "edit",   "usermove", "variant", "analyze",
                                        "white", "black",  "go",     "memory"};
    return IsXBoardMove(word) || std::find_if(std::begin(words), std::end(words),
                                              [&](const char* w) { return word == w; }) != std::end(words);
}

std::optional<long> NumberAfter(TXBoardSession& s) {
    return s.Input().ReadInteger(MaxProtocolNumber);
}

void SetBoard(TXBoardSession& s, const std::string& fen) {
    std::unique_ptr<TChessBoard> board = BoardOfFen(s.Game.Settings.Variant, fen);
    if (!board) {
        Trace(s.Session.Logs, "Position refused: " + fen);
        s.WriteXBoard("tellusererror Illegal position\n");
        return;
    }
    s.Game.InstallBoard(std::move(board));
    s.Game.SetBothClockStarts();
    s.AnnouncedSide = -1;
}

void SetVariant(TXBoardSession& s, const std::string& name) {
    const std::optional<int> variant = VariantNamed(name);
    if (!variant) {
        s.WriteXBoard("Error (unknown variant): " + name + "\n");
        return;
    }
    PlayVariant(s.Game, *variant);
    s.AnnouncedSide = -1;
}

// "option NAME=VALUE" for one of the options offered; a check box sends 0 or 1.
void SetOption(TXBoardSession& s, const std::string& text) {
    const std::size_t equals = text.find('=');
    const std::string name = text.substr(0, equals);
    if (name == "Polyglot book" && equals != std::string::npos) {
        if (const std::string refusal = s.Game.SetPolyglotBook(text.substr(equals + 1)); !refusal.empty())
            s.WriteXBoard("tellusererror " + refusal + "\n");
        return;
    }
    for (const TOption& option : Options)
        if (name == option.Name && equals != std::string::npos) {
            const std::optional<long> value = ParseWholeNumber(text.substr(equals + 1), MaxProtocolNumber);
            if (!value) break;
            if (option.Name == std::string(LevelOption)) {
                if (*value < 0 || *value > StrengthLevelCount) break;
                s.Game.SetStrengthLevel(static_cast<int>(*value));
            } else if (option.Field)
                s.Game.Settings.*(option.Field) = static_cast<int>(*value);
            else
                s.Game.SearchFeatures.*(option.Feature) = *value != 0;
            return;
        }
    s.WriteXBoard("Error (bad option): " + text + "\n");
}

void SetHashMegabytes(TXBoardSession& s, long megabytes) {
    s.Game.Settings.HashTableSize = static_cast<int>(std::clamp<long>(megabytes, 1, 4096) * 1024);
    s.Game.ReplaceSearcher();
}

void TakeBack(TXBoardSession& s, int moves) {
    s.AnnouncedSide = -1;
    for (int i = 0; i < moves; ++i) s.Game.CmTakeBackOneMove();
}

// "stat01: time nodes depth moves-left moves-total" for the host's analysis window.
void WriteAnalysisStatus(TXBoardSession& s, const TSearcher& searcher) {
    const TSearchProgress progress = searcher.Progress();
    char line[96];
    std::snprintf(line, sizeof line, "stat01: %ld %lld %d 0 0\n", progress.Milliseconds / 10,
                  static_cast<long long>(progress.Nodes), progress.Depth);
    s.Output.Write(line);
}

// The second protocol's own commands; false for a word that is none of them.
bool PlaySecondProtocolCommand(TXBoardSession& s, const std::string& word, const std::string& rest) {
    if (word == "ping") {
        s.WriteXBoard("pong " + rest + "\n");
    } else if (word == "setboard") {
        SetBoard(s, rest);
    } else if (word == "usermove") {
        if (IsXBoardMove(rest))
            s.PlayHostMove(rest);
        else
            s.WriteXBoard("Illegal move: " + rest + "\n");
    } else if (word == "st") {
        if (const std::optional<long> seconds = NumberAfter(s); seconds && *seconds > 0) {
            s.Game.Settings.SearchMethod = 1;
            s.Game.Settings.TimePerMove = static_cast<int>(*seconds);
        }
    } else if (word == "sd") {
        if (const std::optional<long> depth = NumberAfter(s); depth && *depth > 0)
            s.Game.SetDepthBound(static_cast<int>(std::min<long>(*depth, 49)));
    } else if (word == "nps") {
        s.WriteXBoard("Error (not supported): nps\n");
    } else if (word == "analyze") {
        s.Analysing = true;
        s.AnalysisDue = true;
    } else if (word == "exit") {
        s.Analysing = false;
    } else if (word == "result") {
        s.Game.SetComputerSides(0, 0);
    } else if (word == "memory") {
        if (const std::optional<long> megabytes = NumberAfter(s); megabytes && *megabytes > 0)
            SetHashMegabytes(s, *megabytes);
    } else if (word == "variant") {
        SetVariant(s, rest);
    } else if (word == "option") {
        SetOption(s, rest);
    } else if (word == "undo") {
        TakeBack(s, 1);
    } else if (word == "remove") {
        TakeBack(s, 2);
    } else if (word == "cores") {
        if (const std::optional<long> cores = NumberAfter(s); cores && *cores > 0)
            s.Game.SearchThreads = static_cast<int>(std::min(*cores, MaxSearchThreads));
    } else if (word == "accepted" || word == "rejected" || word == "xboard" || word == "random" ||
               word == "computer" || word == "name" || word == "rating" || word == "ics" || word == "hint" ||
               word == "bk" || word == "egtpath" || word == "." || word == "?") {
        // Known and read: no book display, no hints.
    } else {
        return false;
    }
    return true;
}

} // namespace

void TXBoardSession::ReadProtocolVersion() {
    const std::optional<long> version = Input().ReadInteger(MaxProtocolNumber);
    if (!version || *version < 2) return;
    Version = 2;
    // The second protocol's defaults are the strongest play; the host's options turn parts of it off.
    Game.UseStrongestSearch();
    // A period's moves share the whole clock.
    Game.ScaleClockReserve();
    SendFeatures();
}

void TXBoardSession::SendFeatures() {
    std::string variants;
    for (const TEngineVariant& variant : EngineVariants())
        variants += std::string(variants.empty() ? "" : ",") + variant.Name;
    WriteXBoard("feature done=0\n");
    WriteXBoard("feature ping=1 setboard=1 usermove=1 time=1 draw=1 sigint=0 sigterm=0 reuse=1 analyze=1 "
                "colors=0 memory=1 myname=\"Yarvo Chess " YARVO_VERSION "\" variants=\"" +
                variants + "\"\n");
    for (const TOption& option : Options) WriteXBoard(OptionFeature(option, Game));
    WriteXBoard("feature smp=1\n");
    WriteXBoard("feature done=1\n");
}

void TXBoardSession::PlayLine(const std::string& line) {
    const std::string word = FirstWord(line);
    if (word.empty()) return;
    if (Session.Logs.Verbose) {
        Trace(Session.Logs, "Receieved Command", ++MonitorCalls);
        Trace(Session.Logs, line);
    }
    if (Analysing && StopsTheSearch(word) && word != "force") AnalysisDue = true;
    // The rest of the line is the command's own input ("edit" reads the lines after it).
    const std::string rest = RestAfterFirstWord(line);
    LineInput = TTokenReader::OfText(rest);
    PreviousCommand = std::exchange(Command, word);
    if (!PlaySecondProtocolCommand(*this, word, rest) && !PlayCommand(*this, word))
        WriteXBoard("Error (unknown command): " + word + "\n");
    LineInput.reset();
}

// Plays the lines read during the last search, then every line waiting; waits for one when none is.
void TXBoardSession::PlayLinesWaiting() {
    bool played = false;
    for (;;) {
        if (Game.IsClosed() || Game.ComputerMoveDue()) return;
        std::string line;
        if (!LinesRead.empty()) {
            line = std::move(LinesRead.front());
            LinesRead.pop_front();
        } else if (played && !InputWaitingOn(XBoardInput.Descriptor())) {
            break;
        } else {
            std::optional<std::string> read = XBoardInput.ReadLine(LineLength);
            if (!read) {
                Trace(Session.Logs, "End of input");
                Game.CloseWindow();
                return;
            }
            line = std::move(*read);
        }
        played = true;
        PlayLine(line);
    }
    AnalyseIfDue();
}

void TXBoardSession::AnalyseIfDue() {
    if (!Analysing || !AnalysisDue || Game.IsClosed()) return;
    AnalysisDue = false;
    LastReport.reset();
    InSearch = true;
    Game.Analyse();
    InSearch = false;
}

// During a search under the second protocol: "?" plays the best move so far, "." reports on an
// analysis, a command that changes the game stops the search, and the rest wait for its end.
void TXBoardSession::ServeDuringSearch(TSearcher& searcher) {
    if (Version < 2) return;
    if (MoveNow) searcher.ExitWithMove();
    while (searcher.StopFlag == 0 && InputWaitingOn(XBoardInput.Descriptor())) {
        std::optional<std::string> line = XBoardInput.ReadLine(LineLength);
        if (!line) {
            searcher.ExitWithoutMove();
            LinesRead.push_back("quit");
            return;
        }
        const std::string word = FirstWord(*line);
        if (word.empty()) continue;
        if (word == "?") {
            if (!Analysing) {
                MoveNow = true;
                searcher.ExitWithMove();
            }
        } else if (word == ".") {
            if (Analysing) WriteAnalysisStatus(*this, searcher);
        } else if (word == "ping" && Analysing && LinesRead.empty()) {
            WriteXBoard("pong " + RestAfterFirstWord(*line) + "\n");
        } else {
            LinesRead.push_back(*line);
            if (StopsTheSearch(word)) searcher.ExitWithoutMove();
        }
    }
}

// "time" and "otim" belong to the engine and its opponent; the engine is about to play the side to move.
void TXBoardSession::PutHostClocksOnBoard() {
    MoveNow = false;
    const int engine = Game.Board().GetMover();
    if (EngineClock) Game.SetHostClock(engine, *EngineClock);
    if (OpponentClock) Game.SetHostClock(1 - engine, *OpponentClock);
}
