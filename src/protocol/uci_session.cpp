#include "protocol/uci_session.h"

#include "control/board_factory.h"
#include "control/platform_search_host.h"
#include "control/trace.h"
#include "engine/globals.h"
#include "protocol/console_search_host.h"
#include "protocol/engine_variants.h"
#include "protocol/xboard_lines.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>
#include <vector>

namespace {

constexpr std::size_t LineLength = 1 << 16;
constexpr long MaxNumber = 1000000000;
constexpr int DefaultHashMegabytes = 8;
// Far beyond any period a host plays.
constexpr long MaxMovesToGo = 1000;
// A line is reported on its own once a search has run this long without a new depth.
constexpr long CurrentMoveAfterMs = 3000;

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string Lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Scores from the side to move, a mate as the moves it takes: "cp 35", "mate 3", "mate -2".
std::string ScoreText(int score) {
    constexpr int Mate = 10000;
    if (std::abs(score) > Mate - 200) {
        const int plies = Mate - std::abs(score);
        const int moves = (plies + 1) / 2;
        return "mate " + std::to_string(score > 0 ? moves : -moves);
    }
    return "cp " + std::to_string(score);
}

std::string InfoLine(const TSearchProgress& progress, int hashFull) {
    const long ms = std::max(progress.Milliseconds, 1L);
    std::string line = "info depth " + std::to_string(progress.Depth) + " seldepth " +
                       std::to_string(std::max(progress.Depth, progress.SelectiveDepth)) + " score " +
                       ScoreText(progress.Score) + " nodes " + std::to_string(progress.Nodes) + " nps " +
                       std::to_string(progress.Nodes * 1000 / ms) + " time " +
                       std::to_string(progress.Milliseconds) + " hashfull " + std::to_string(hashFull);
    if (!progress.Line.empty()) {
        line += " pv";
        for (const TMove& move : progress.Line) line += " " + CoordinateText(move);
    }
    return line;
}

struct TUciOption {
    const char* Name;
    // Null where the declaration is built: the variants' combo lists them, UCI_Elo's range is the levels'
    // ratings.
    const char* Declaration;
    // The setting or the search technique it switches; both null for the options of their own.
    int TSettings::*Field = nullptr;
    bool TSearchFeatures::*Feature = nullptr;
};

// Every option the engine offers, by the names the host shows; the defaults are the strongest play.
const TUciOption UciOptions[] = {
    {"Hash", "type spin default 8 min 1 max 4096"},
    {"Clear Hash", "type button"},
    {"Threads", "type spin default 1 min 1 max 64"},
    {"Ponder", "type check default false"},
    {"OwnBook", "type check default true", &TSettings::Openings},
    {"BookFile", "type string default <empty>"},
    {"UCI_Variant", nullptr},
    {"Contempt", "type spin default -75 min -1000 max 1000", &TSettings::Contempt},
    {"Null Move", "type check default true", &TSettings::NullMove},
    {"History Heuristic", "type check default true", &TSettings::UseHistory},
    {"Principal Variation Search", "type check default true", nullptr, &TSearchFeatures::PrincipalVariation},
    {"Adaptive Null Move", "type check default true", nullptr, &TSearchFeatures::AdaptiveNullMove},
    {"Reverse Futility", "type check default true", nullptr, &TSearchFeatures::ReverseFutility},
    {"Razoring", "type check default true", nullptr, &TSearchFeatures::Razoring},
    {"Futility Pruning", "type check default true", nullptr, &TSearchFeatures::Futility},
    {"Late Move Pruning", "type check default true", nullptr, &TSearchFeatures::LateMovePruning},
    {"Graded Reductions", "type check default true", nullptr, &TSearchFeatures::GradedReductions},
    {"Static Exchange", "type check default true", nullptr, &TSearchFeatures::StaticExchange},
    {"Quiet History", "type check default true", nullptr, &TSearchFeatures::QuietHistory},
    {"Counter Moves", "type check default true", nullptr, &TSearchFeatures::CounterMoves},
    {"Continuation History", "type check default true", nullptr, &TSearchFeatures::ContinuationHistory},
    {"Internal Iterative Reduction", "type check default true", nullptr,
     &TSearchFeatures::InternalIterativeReduction},
    {"Mate Distance Pruning", "type check default true", nullptr, &TSearchFeatures::MateDistancePruning},
    {"UCI_LimitStrength", "type check default false"},
    {"UCI_Elo", nullptr},
};

// Standard chess is "chess" to a UCI host; the variants keep their xboard names.
std::string UciVariantName(const TEngineVariant& variant) {
    return variant.Variant == 1 ? "chess" : variant.Name;
}

std::string VariantDeclaration() {
    std::string declaration = "type combo default chess";
    for (const TEngineVariant& variant : EngineVariants()) declaration += " var " + UciVariantName(variant);
    return declaration;
}

// The words of "go"; those after "searchmoves" up to the next of them are its moves.
bool IsGoWord(const std::string& word) {
    static const char* const words[] = {"wtime", "btime", "winc",     "binc",     "movestogo",   "depth",
                                        "nodes", "mate",  "movetime", "infinite", "searchmoves", "ponder"};
    return std::find_if(std::begin(words), std::end(words), [&](const char* w) { return word == w; }) !=
           std::end(words);
}

// The host's move on the board, or empty when it is none (then 'refusal' tells why: "e9e5", or
// "e2e5 (the rule it breaks)"). The board's rules judge the move through verify.
template <class Verify>
std::optional<TMove> HostMove(const TChessBoard& board, const std::string& text, std::string& refusal,
                              Verify verify) {
    refusal = text;
    if (!IsCoordinateMove(text) || text.size() > 5 || (text.size() == 5 && !NamesPromotionPiece(text[4])))
        return std::nullopt;
    const TMove move = CoordinateMove(board, text);
    if (const int code = verify(move); code != 0) {
        refusal += " (" + GetReason(code) + ")";
        return std::nullopt;
    }
    return move;
}

// The levels' ratings from the weakest to the strongest, the strongest by default.
std::string EloDeclaration() {
    const std::string strongest = std::to_string(StrengthLevels().back().Elo);
    return "type spin default " + strongest + " min " + std::to_string(StrengthLevels().front().Elo) +
           " max " + strongest;
}

std::string DeclarationOf(const TUciOption& option) {
    if (option.Declaration) return option.Declaration;
    return std::string(option.Name) == "UCI_Elo" ? EloDeclaration() : VariantDeclaration();
}

std::optional<int> OptionValue(const std::string& declaration, const std::string& value) {
    if (declaration.find("type check") != std::string::npos) {
        if (Lowered(value) == "true") return 1;
        if (Lowered(value) == "false") return 0;
        return std::nullopt;
    }
    const std::optional<long> number = ParseWholeNumber(value, MaxNumber);
    if (!number) return std::nullopt;
    return static_cast<int>(*number);
}

} // namespace

TPlayRules UciRules() {
    TPlayRules rules = TPlayRules::Engine();
    rules.ReadsOptionsFile = false;
    return rules;
}

struct TUciSession::TGo {
    long WhiteTime = -1;
    long BlackTime = -1;
    long WhiteIncrement = 0;
    long BlackIncrement = 0;
    long MovesToGo = 0;
    long Depth = 0;
    long Nodes = 0;
    long MoveTime = 0;
    long Mate = 0;
    bool Infinite = false;
    bool Ponder = false;
    bool Restricted = false;
    std::vector<std::string> SearchMoves;
};

TUciSession::TUciSession(TGameController& game, TXBoardOutput& output) : Game(game), Output(output) {
    // The strongest settings, and nothing written: no auto-saved games, no learning into the book.
    TSettings& settings = Game.Settings;
    Game.UseStrongestSearch();
    settings.OpeningLearning = 0;
    settings.AutoSave = 0;
    settings.Ponder = 0;
    settings.Display.ShowAnalysis = 0;
    settings.Variant = 1;
    settings.HashTableSize = DefaultHashMegabytes * 1024;
    Game.ScaleClockReserve();
    Game.InstallBoard(NewBoard(1));
    Game.ReplaceSearcher();
    Game.SetListener(this);
    ListenToHost(0);
    Game.Platform.SetTimerClient(this);
    Game.Platform.StartTimer(2, 1);
}

TUciSession::~TUciSession() {
    Game.Platform.KillTimer(2);
    Game.Platform.SetTimerClient(&Game);
    Game.SetListener(nullptr);
    Game.UseSearchHost(std::make_unique<TPlatformSearchHost>(Game.Platform));
}

void TUciSession::ListenToHost(int fd) {
    Input = TTokenReader(fd);
    Game.UseSearchHost(std::make_unique<TConsoleSearchHost>(
        fd, [](const TSearchProgress&) {}, [this](TSearcher& searcher) { ServeDuringSearch(searcher); },
        [this](const TSearcher& searcher) { ReportIteration(searcher); }));
}

void TUciSession::EvTimer(unsigned int timerId) {
    if (!Game.TickIsFree()) return;
    if (timerId == 2) ReadHost();
}

void TUciSession::Write(const std::string& line) {
    Trace(Game.Session.Logs, "Sending Command");
    Trace(Game.Session.Logs, line);
    Output.Write(line + "\n");
}

void TUciSession::ReadHost() {
    bool played = false;
    while (!Game.IsClosed()) {
        std::string line;
        if (!LinesRead.empty()) {
            line = std::move(LinesRead.front());
            LinesRead.pop_front();
        } else if (played && !InputWaitingOn(Input.Descriptor())) {
            return;
        } else {
            std::optional<std::string> read = Input.ReadLine(LineLength);
            if (!read) {
                // The host has gone: nothing more can come, so the engine ends.
                Game.CloseWindow();
                return;
            }
            line = std::move(*read);
        }
        played = true;
        PlayLine(line);
    }
}

void TUciSession::PlayLine(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return;
    Trace(Game.Session.Logs, "Received " + line);
    const std::string& command = words[0];
    const std::string rest = line.substr(std::min(line.size(), line.find(command) + command.size()));
    if (command == "uci") {
        SendIdentity();
    } else if (command == "isready") {
        Write("readyok");
    } else if (command == "setoption") {
        SetOption(rest);
    } else if (command == "ucinewgame") {
        Game.StartNewGame(Game.Settings.Variant);
    } else if (command == "position") {
        SetPosition(rest);
    } else if (command == "go") {
        Go(rest);
    } else if (command == "quit") {
        Game.CloseWindow();
    } else if (command == "stop" || command == "ponderhit" || command == "debug" || command == "register") {
        // Nothing runs to stop; no debugging output; no registration needed.
    } else {
        Write("info string unknown command: " + command);
    }
}

void TUciSession::SendIdentity() {
    Write("id name Yarvo Chess " YARVO_VERSION);
    Write("id author the Yarvo Chess developers");
    for (const TUciOption& option : UciOptions)
        Write(std::string("option name ") + option.Name + " " + DeclarationOf(option));
    Write("uciok");
}

// "setoption name NAME [value VALUE]", the name in any letter case.
void TUciSession::SetOption(const std::string& rest) {
    const std::vector<std::string> words = Words(rest);
    std::string name;
    std::string value;
    bool inValue = false;
    for (std::size_t i = words.empty() || Lowered(words[0]) != "name" ? 0 : 1; i < words.size(); ++i) {
        if (!inValue && Lowered(words[i]) == "value") {
            inValue = true;
            continue;
        }
        std::string& part = inValue ? value : name;
        part += (part.empty() ? "" : " ") + words[i];
    }
    for (const TUciOption& option : UciOptions) {
        if (Lowered(name) != Lowered(option.Name)) continue;
        if (std::string(option.Name) == "Clear Hash") {
            Game.ClearHashTable();
            return;
        }
        if (std::string(option.Name) == "BookFile") {
            SetBookFile(value);
            return;
        }
        if (std::string(option.Name) == "UCI_Variant") {
            SetVariant(value);
            return;
        }
        const std::optional<int> number = OptionValue(DeclarationOf(option), value);
        if (!number) {
            Write("info string bad value for " + std::string(option.Name) + ": " + value);
            return;
        }
        if (std::string(option.Name) == "Hash") {
            Game.Settings.HashTableSize = std::clamp(*number, 1, 4096) * 1024;
            Game.ReplaceSearcher();
        } else if (std::string(option.Name) == "Threads") {
            Game.SearchThreads = std::clamp(*number, 1, 64);
        } else if (std::string(option.Name) == "UCI_LimitStrength") {
            LimitStrength = *number != 0;
            ApplyStrengthLimit();
        } else if (std::string(option.Name) == "UCI_Elo") {
            LimitElo = *number;
            ApplyStrengthLimit();
        } else if (option.Field) {
            Game.Settings.*(option.Field) = *number;
        } else if (option.Feature) {
            Game.SearchFeatures.*(option.Feature) = *number != 0;
        }
        return;
    }
    Write("info string unknown option: " + name);
}

// The level nearest the rating asked for, while the host limits the strength.
void TUciSession::ApplyStrengthLimit() {
    Game.SetStrengthLevel(LimitStrength ? LevelForElo(LimitElo) : 0);
}

// A Polyglot book for the book moves OwnBook allows; an empty path or "<empty>" goes back to the own book.
void TUciSession::SetBookFile(const std::string& path) {
    const std::string refusal = Game.SetPolyglotBook(path == "<empty>" ? "" : path);
    if (!refusal.empty()) Write("info string " + refusal);
}

// The game is the variant from its start position until another is chosen; a new game keeps it.
void TUciSession::SetVariant(const std::string& name) {
    for (const TEngineVariant& variant : EngineVariants())
        if (Lowered(name) == UciVariantName(variant)) {
            PlayVariant(Game, variant.Variant);
            return;
        }
    Write("info string unknown variant: " + name);
}

// "position startpos|fen FEN [moves MOVE...]" of the variant played: a bad position or move leaves the
// last position as it was.
void TUciSession::SetPosition(const std::string& rest) {
    const std::vector<std::string> words = Words(rest);
    std::size_t at = 0;
    std::unique_ptr<TChessBoard> board;
    if (at < words.size() && words[at] == "startpos") {
        board = NewBoard(Game.Settings.Variant);
        ++at;
    } else if (at < words.size() && words[at] == "fen") {
        std::string fen;
        for (++at; at < words.size() && words[at] != "moves"; ++at)
            fen += (fen.empty() ? "" : " ") + words[at];
        board = BoardOfFen(Game.Settings.Variant, fen);
        if (!board) {
            Write("info string illegal position: " + fen);
            return;
        }
    } else {
        Write("info string position needs startpos or fen");
        return;
    }
    if (at < words.size() && words[at] == "moves") ++at;
    for (; at < words.size(); ++at) {
        std::string refusal;
        const std::optional<TMove> move =
            HostMove(*board, words[at], refusal, [&](TMove m) { return board->VerifyMove(m); });
        if (!move) {
            Write("info string illegal move: " + refusal);
            return;
        }
        board->MakeMove(*move, 1);
    }
    Game.InstallBoard(std::move(board));
}

void TUciSession::Go(const std::string& rest) {
    const std::vector<std::string> words = Words(rest);
    TGo go;
    auto number = [&](std::size_t& i) -> long {
        if (i + 1 >= words.size()) return 0;
        return ParseWholeNumber(words[++i], MaxNumber).value_or(0);
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "wtime")
            go.WhiteTime = std::max(0L, number(i));
        else if (word == "btime")
            go.BlackTime = std::max(0L, number(i));
        else if (word == "winc")
            go.WhiteIncrement = std::max(0L, number(i));
        else if (word == "binc")
            go.BlackIncrement = std::max(0L, number(i));
        else if (word == "movestogo")
            go.MovesToGo = number(i);
        else if (word == "depth")
            go.Depth = number(i);
        else if (word == "nodes")
            go.Nodes = number(i);
        else if (word == "movetime")
            go.MoveTime = number(i);
        else if (word == "mate")
            go.Mate = number(i);
        else if (word == "infinite")
            go.Infinite = true;
        else if (word == "ponder")
            go.Ponder = true;
        else if (word == "searchmoves") {
            go.Restricted = true;
            for (; i + 1 < words.size() && !IsGoWord(words[i + 1]); ++i)
                go.SearchMoves.push_back(words[i + 1]);
        }
    }
    if (go.Restricted) Game.SetRootMoves(RootMovesOf(go.SearchMoves));
    Search(go);
    Game.SetRootMoves({});
}

// The moves of "searchmoves" that are moves of the position; the others are told and left out, and with
// none left every move is searched.
std::vector<TMove> TUciSession::RootMovesOf(const std::vector<std::string>& texts) {
    std::vector<TMove> moves;
    for (const std::string& text : texts) {
        std::string refusal;
        if (const std::optional<TMove> move =
                HostMove(Game.Board(), text, refusal, [&](TMove m) { return Game.VerifyMove(m); }))
            moves.push_back(*move);
        else
            Write("info string illegal move in searchmoves: " + refusal);
    }
    if (moves.empty()) Write("info string no legal move in searchmoves: every move is searched");
    return moves;
}

// The host's clocks go on the board and the controller budgets the move from them as for any engine
// host; a fixed move time, a depth or a node count bound it; without any the search runs until "stop".
void TUciSession::Search(const TGo& go) {
    TSettings& settings = Game.Settings;
    const int mover = Game.Board().GetMover();
    Game.SetComputerSides(mover == 0 ? 1 : 0, mover == 0 ? 0 : 1);
    const long mine = mover == 0 ? go.WhiteTime : go.BlackTime;
    const long theirs = mover == 0 ? go.BlackTime : go.WhiteTime;
    const long increment = mover == 0 ? go.WhiteIncrement : go.BlackIncrement;
    const bool clocks = mine >= 0 && !go.Infinite;
    if (clocks) {
        Game.SetHostClock(mover, mine);
        Game.SetHostClock(1 - mover, std::max(theirs, 0L));
    }
    Pondering = go.Ponder;
    // With the moves to go the clock is shared out over the period, without them over the game.
    TimedMethod = !clocks ? 4 : go.MovesToGo > 0 ? 2 : 3;
    settings.SearchMethod = go.Ponder ? 4 : TimedMethod;
    settings.Increment = static_cast<int>(increment / 1000);
    Game.SetHostIncrementMs(increment);
    Game.SetHostMovesToGo(static_cast<int>(std::clamp(go.MovesToGo, 0L, MaxMovesToGo)));
    Game.SetDepthBound(static_cast<int>(std::min(go.Depth > 0 ? go.Depth : 2 * go.Mate, 49L)));
    Game.SetMoveTimeBound(go.Ponder ? 0 : go.MoveTime);
    NodeLimit = go.Nodes;
    Searching = true;
    StopNow = false;
    MovePlayedNow = false;
    LastReport.reset();
    LastCurrentMoveTick = GetTickCount();
    Game.ComputerMove();
    // Under "infinite" and "ponder" the best move waits for the host's "stop" or "ponderhit".
    while ((go.Infinite || Pondering) && !StopNow && !Game.IsClosed()) {
        std::optional<std::string> line = Input.ReadLine(LineLength);
        if (!line) break;
        const std::vector<std::string> words = Words(*line);
        if (words.empty()) continue;
        if (words[0] == "isready")
            Write("readyok");
        else if (words[0] == "stop" || words[0] == "ponderhit")
            StopNow = true;
        else {
            LinesRead.push_back(*line);
            if (words[0] == "quit") break;
        }
    }
    Searching = false;
    Pondering = false;
    Write(MovePlayedNow ? BestMoveLine : "bestmove 0000");
}

void TUciSession::MovePlayed(TMove move) {
    MovePlayedNow = true;
    BestMoveLine = "bestmove " + CoordinateText(move);
    if (const TPath& line = Game.ShownLine(); line.moves[0].SameSquares(move)) {
        if (Game.CurrentSearcher() && line.depth > 0) {
            const TSearchProgress progress = Game.PlayedLineProgress();
            if (!LastReport || !ShowsSameLine(progress, *LastReport))
                Write(InfoLine(progress, Game.CurrentSearcher()->HashFullPermille()));
        }
        const TMove reply = line.moves[1];
        if (reply.From != 0 && Game.VerifyMove(reply) == 0)
            BestMoveLine += " ponder " + CoordinateText(reply);
    }
}

// During a search: "isready" is answered, "stop" plays the best move so far, "ponderhit" starts the
// clock of a search on the opponent's time, "quit" ends it; other commands wait for the search's end.
void TUciSession::ServeDuringSearch(TSearcher& searcher) {
    if (!Searching) return;
    if (StopNow || (NodeLimit > 0 && searcher.SearchNodes() >= NodeLimit)) searcher.ExitWithMove();
    ReportCurrentMove(searcher);
    while (InputWaitingOn(Input.Descriptor())) {
        std::optional<std::string> line = Input.ReadLine(LineLength);
        if (!line) {
            LinesRead.push_back("quit");
            searcher.ExitWithoutMove();
            return;
        }
        const std::vector<std::string> words = Words(*line);
        if (words.empty()) continue;
        const std::string& command = words[0];
        if (command == "isready") {
            Write("readyok");
        } else if (command == "stop") {
            StopNow = true;
            searcher.ExitWithMove();
        } else if (command == "ponderhit") {
            if (Pondering) StartTimedSearch(searcher);
        } else {
            LinesRead.push_back(*line);
            if (command == "quit") {
                StopNow = true;
                searcher.ExitWithoutMove();
            }
        }
    }
}

// A line for each finished iteration.
void TUciSession::ReportIteration(const TSearcher& searcher) {
    if (!Searching) return;
    LastReport = searcher.Progress();
    Write(InfoLine(*LastReport, searcher.HashFullPermille()));
    LastCurrentMoveTick = GetTickCount();
}

// On a long iteration, the move being searched, once a second after the first few.
void TUciSession::ReportCurrentMove(const TSearcher& searcher) {
    const long now = GetTickCount();
    if (now - LastCurrentMoveTick < CurrentMoveAfterMs || searcher.CurrentRootMove.From == 0) return;
    LastCurrentMoveTick = now - CurrentMoveAfterMs + 1000;
    Write("info depth " + std::to_string(searcher.IterationDepth) + " currmove " +
          CoordinateText(searcher.CurrentRootMove) + " nodes " + std::to_string(searcher.SearchNodes()));
}

// The host has played the expected move: the search goes on, now on the engine's own clock from now.
void TUciSession::StartTimedSearch(TSearcher& searcher) {
    Pondering = false;
    Game.Settings.SearchMethod = TimedMethod;
    TTimeControl& time = Game.TimeControl();
    time.BudgetMove(Game.Board(), true);
    TSearchLimits limits = time.Limits();
    limits.StartTick = GetTickCount();
    searcher.SetLimits(limits);
}
