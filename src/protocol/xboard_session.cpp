#include "protocol/xboard_session.h"

#include "control/board_factory.h"
#include "control/game_results.h"
#include "control/platform_search_host.h"
#include "control/trace.h"
#include "engine/globals.h"
#include "protocol/console_search_host.h"
#include "protocol/xboard_lines.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <utility>

namespace {

// Bounds of the numbers the host sends, far beyond any real game, so that no product overflows.
constexpr long MaxCentiseconds = 100000000; // about eleven days
constexpr long MaxLevelNumber = 100000;

// The reason given for a move whose fifth character names no piece a pawn may become.
constexpr const char* NoPromotionPieceReason =
    "A Pawn may only be promoted to a Queen, Rook, Bishop or Knight";

bool TracedToken(const std::string& token) {
    const unsigned char first = static_cast<unsigned char>(token[0]);
    return first == '{' || std::isalnum(first);
}

// The first protocol gives "time" to the side not to move and "otim" to the side to move (the host sends
// them before the opponent's move); the second keeps them as the engine's and its opponent's.
void ReadClock(TXBoardSession& s, bool mover, const char* traceText) {
    const std::optional<long> centiseconds = s.Input().ReadInteger(MaxCentiseconds);
    if (!centiseconds) return;
    if (s.Version >= 2) {
        (mover ? s.OpponentClock : s.EngineClock) = *centiseconds * 10;
        Trace(s.Session.Logs, traceText, static_cast<int>(*centiseconds));
        return;
    }
    const int side = mover ? s.HostSideToMove() : 1 - s.HostSideToMove();
    s.Game.SetHostClock(side, *centiseconds * 10);
    Trace(s.Session.Logs, traceText, static_cast<int>(*centiseconds));
}

// "level MPS BASE INC": BASE in minutes or minutes:seconds, INC in seconds with a fraction; a level with a
// missing or malformed number changes nothing, and the token that was no number is read as the next
// command.
void ReadLevel(TXBoardSession& s) {
    const std::optional<long> moves = s.Input().ReadInteger(MaxLevelNumber);
    if (!moves || *moves < 0) return;
    const std::optional<long> seconds = s.Input().ReadMinutesAsSeconds(MaxLevelNumber);
    if (!seconds) return;
    const std::optional<long> incrementMs = s.Input().ReadSecondsAsMilliseconds(MaxLevelNumber);
    if (!incrementMs) return;
    TSettings& settings = s.Game.Settings;
    settings.Level = 2;
    settings.ChampionshipMoves = static_cast<int>(*moves);
    settings.ChampionshipTime = static_cast<int>(*seconds);
    settings.BaseMinutes = static_cast<int>(*seconds / 60);
    settings.Increment = static_cast<int>(*incrementMs / 1000);
    s.Game.SetHostIncrementMs(*incrementMs);
    settings.SearchMethod = *moves == 0 ? 3 : 2;
    if (s.Game.Board().TotalMovesMade() == 0) {
        s.Game.SetHostClock(0, *seconds * 1000);
        s.Game.SetHostClock(1, *seconds * 1000);
    }
    Trace(s.Session.Logs, "ChampTime", settings.ChampionshipTime);
    Trace(s.Session.Logs, "ChampMoves", settings.ChampionshipMoves);
}

void PlayGo(TXBoardSession& s) {
    s.TakeHostSideToMove();
    if (s.Game.GameOver()) return;
    const bool white = s.Game.Board().GetMover() == 0;
    s.Game.SetComputerSides(white ? 1 : 0, white ? 0 : 1);
    s.StartEngineMove();
}

} // namespace

bool IsXBoardMove(const std::string& token) {
    return IsCoordinateMove(token);
}

namespace {

struct TXBoardCommand {
    const char* Name;
    void (*Run)(TXBoardSession&);
};

constexpr TXBoardCommand XBoardCommands[] = {
    {"quit", [](TXBoardSession& s) { s.Game.CloseWindow(); }},
    {"edit", [](TXBoardSession& s) { s.EditPosition(); }},
    {"undo", [](TXBoardSession&) {}},
    {"time", [](TXBoardSession& s) { ReadClock(s, false, "I have left "); }},
    {"otim", [](TXBoardSession& s) { ReadClock(s, true, "Opposition has left"); }},
    {"easy", [](TXBoardSession& s) { s.Game.Settings.Ponder = 0; }},
    {"hard", [](TXBoardSession& s) { s.Game.Settings.Ponder = 1; }},
    {"post", [](TXBoardSession& s) { s.Game.Settings.Display.ShowAnalysis = 1; }},
    {"nopost", [](TXBoardSession& s) { s.Game.Settings.Display.ShowAnalysis = 0; }},
    {"white",
     [](TXBoardSession& s) {
         s.Game.SetComputerSides(0, 1);
         s.SetSideToMove(0);
     }},
    {"black",
     [](TXBoardSession& s) {
         s.Game.SetComputerSides(1, 0);
         s.SetSideToMove(1);
     }},
    {"draw",
     [](TXBoardSession& s) {
         if (s.Game.IsDrawPosition()) s.WriteXBoard("offer draw\n");
     }},
    {"level", ReadLevel},
    {"force", [](TXBoardSession& s) { s.Game.SetComputerSides(0, 0); }},
    {"new", [](TXBoardSession& s) { s.NewGame(); }},
    {"go", PlayGo},
    {"protover", [](TXBoardSession& s) { s.ReadProtocolVersion(); }},
};

} // namespace

bool PlayCommand(TXBoardSession& s, const std::string& command) {
    for (const TXBoardCommand& entry : XBoardCommands)
        if (command == entry.Name) {
            entry.Run(s);
            return true;
        }
    if (!IsCoordinateMove(command)) return false;
    s.PlayHostMove(command);
    return true;
}

TXBoardSession::TXBoardSession(TGameController& game, TXBoardOutput& output)
    : Game(game), Session(game.Session), Output(output) {
    Game.SetListener(this);
    ListenToHost(0);
    Game.Platform.SetTimerClient(this);
    Game.Platform.StartTimer(2, 1);
}

TXBoardSession::~TXBoardSession() {
    Game.Platform.KillTimer(2);
    Game.Platform.SetTimerClient(&Game);
    Game.SetListener(nullptr);
    // The search host reports to this session, so the window's plain one takes its place.
    Game.UseSearchHost(std::make_unique<TPlatformSearchHost>(Game.Platform));
}

// The controller's own loop (the window's clocks) does not run for the host, who keeps the clocks.
void TXBoardSession::EvTimer(unsigned int timerId) {
    if (!Game.TickIsFree()) return;
    if (timerId == 2) MonitorXBoard();
}

void TXBoardSession::MovePlayed(TMove move) {
    if (Version >= 2) ShowLineOfMove(move);
    SendXBoard(move);
}

// The second protocol's thinking lines come at the end of each iteration; a search stopped in the middle of
// one may have found a line since, which is shown before its move.
void TXBoardSession::ShowLineOfMove(TMove move) {
    std::optional<TSearchProgress> last = std::exchange(LastReport, std::nullopt);
    if (!Game.Settings.Display.ShowAnalysis || !Game.CurrentSearcher() || Game.ShownLine().depth == 0 ||
        !Game.ShownLine().moves[0].SameSquares(move))
        return;
    const TSearchProgress progress = Game.PlayedLineProgress();
    if (!last || !ShowsSameLine(progress, *last)) Output.Write(XBoardThinkingLine(progress));
}

void TXBoardSession::ReportIteration(const TSearcher& searcher) {
    if (Version < 2 || !searcher.GetMode().ShowThinking) return;
    LastReport = searcher.Progress();
    Output.Write(XBoardThinkingLine(*LastReport));
}

void TXBoardSession::GameEnded(int status) {
    WriteXBoard(EngineResultLine(status));
}

void TXBoardSession::WriteFailed(const TWriteFailure& failure) {
    WriteXBoard(TellUserErrorLine(Version, WriteFailureText(failure)));
}

void TXBoardSession::DrawOffered() {
    WriteXBoard("offer draw\n");
}

void TXBoardSession::WriteXBoard(const std::string& text) {
    Trace(Session.Logs, "Sending Command");
    Trace(Session.Logs, text);
    Output.Write(text);
}

void TXBoardSession::SendXBoard(TMove move) {
    MoveText = XBoardMoveLine(move);
    WriteXBoard(MoveText);
}

void TXBoardSession::MonitorXBoard() {
    if (Version >= 2) {
        PlayLinesWaiting();
        return;
    }
    ++MonitorCalls;
    if (MonitorCalls > 1) PreviousCommand = Command;
    std::optional<std::string> token = XBoardInput.ReadToken(CommandTokenLength);
    if (!token) {
        // The host has gone: nothing more can come, so the engine ends.
        Trace(Session.Logs, "End of input");
        Game.CloseWindow();
        return;
    }
    Command = std::move(*token);
    if (Session.Logs.Verbose && TracedToken(Command)) {
        Trace(Session.Logs, "Receieved Command", MonitorCalls);
        Trace(Session.Logs, Command);
    }
    if (MonitorCalls == 1 && Command == "uci") {
        UciRequested = true;
        Game.CloseWindow();
        return;
    }
    PlayCommand(*this, Command);
}

void TXBoardSession::PlayHostMove(const std::string& token) {
    TakeHostSideToMove();
    Game.EnterHostMove(CoordinateMove(Game.Board(), token));
    const TMove move = Game.Selection();
    const char fifth = token.size() > 4 ? token[4] : ' ';
    if (Session.Logs.Verbose) {
        char line[96];
        // The log writer ends the line itself.
        std::snprintf(line, sizeof line, "\nMaking opposition move: %c%c-%c%c-%c with %i%i-%i%i-%i", token[0],
                      token[1], token[2], token[3], fifth, FileOf(move.From), RankOf(move.From),
                      FileOf(move.To), RankOf(move.To), move.Promote);
        writeMessage(Session.Logs.VerbosePath, line);
    }
    const bool namesPiece = token.size() == 4 || NamesPromotionPiece(fifth);
    if (const int code = Game.VerifyMove(move); namesPiece && code == 0) {
        Game.MakeMove(move);
    } else {
        const std::string reason = namesPiece ? GetReason(code) : NoPromotionPieceReason;
        WriteXBoard("Illegal move (" + reason + "): " + token.substr(0, 4) + fifth + "\n");
    }
    if (Game.ComputerToMove()) makeWinboardComputerMove();
}

// The host names the side to move. XBoard names one side and then the other before it says "go" (for the
// clocks of an old engine), so the board only takes the side when it is next played on: a pair of
// commands that ends where it began leaves the game, its moves and its ply count as they were.
void TXBoardSession::SetSideToMove(int side) {
    AnnouncedSide = side;
}

int TXBoardSession::HostSideToMove() const {
    return AnnouncedSide >= 0 ? AnnouncedSide : Game.Board().GetMover();
}

// The board keeps its moves when it already agrees with the host; otherwise it is rebuilt, for the
// searcher's variant, from its current position with the other side to move, and a start position stays
// the start.
void TXBoardSession::TakeHostSideToMove() {
    const int side = HostSideToMove();
    AnnouncedSide = -1;
    const TChessBoard& board = Game.Board();
    if (board.GetMover() == side) return;
    TPosition position = board.GetPosition();
    position[SideToMove] = side;
    const long white = board.GetWhiteClock();
    const long black = board.GetBlackClock();
    const int variant = Game.Settings.Variant;
    std::unique_ptr<TChessBoard> turned =
        position == StandardStartPosition() ? NewBoard(variant) : NewBoard(variant, position);
    turned->SetWhiteStart(white);
    turned->SetBlackStart(black);
    Game.InstallBoard(std::move(turned));
}

void TXBoardSession::makeWinboardComputerMove() {
    Game.ClearSelection();
    if (Game.GameOver()) {
        Trace(Session.Logs, "Game over");
        return;
    }
    StartEngineMove();
}

// The computer move budgets itself from the time control; with pondering on it starts from the timer.
void TXBoardSession::StartEngineMove() {
    LastReport.reset();
    if (Version >= 2) PutHostClocksOnBoard();
    Game.Go();
}

// The host always starts a chess game with the engine as Black.
void TXBoardSession::NewGame() {
    AnnouncedSide = -1;
    Game.SetDepthBound(0);
    Game.CmNewGame();
}

void TXBoardSession::ListenToHost(int fd) {
    XBoardInput = TTokenReader(fd);
    // The first protocol's thinking line comes once a second, the second's at the end of each iteration.
    Game.UseSearchHost(std::make_unique<TConsoleSearchHost>(
        fd,
        [this](const TSearchProgress& progress) {
            if (Version < 2) Output.Write(XBoardThinkingLine(progress));
        },
        [this](TSearcher& searcher) { ServeDuringSearch(searcher); },
        [this](const TSearcher& searcher) { ReportIteration(searcher); }));
}
