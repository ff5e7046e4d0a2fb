#include "control/game_controller.h"
#include "control/opening_book.h"
#include "control/timing_report.h"
#include "control/trace.h"
#include "engine/globals.h"
#include "engine/log_writer.h"

#include <cstdio>
#include <fstream>

namespace {

std::string MoveLine(const char* format, TMove move, long extra = 0) {
    char line[96];
    std::snprintf(line, sizeof line, format, move.From, move.To, static_cast<int>(extra));
    return line;
}

// The reply to ponder on when the computer's line has none (a book move, a line of one move): the best
// move of a one-ply search of the game after the computer's move. The ponder search keeps its depth.
TMove QuickReply(TSearcher& searcher, const TChessBoard& game) {
    const int depth = searcher.GetMaxDepth();
    searcher.SetMaxDepth(1);
    searcher.SetInitialPosition(game);
    const TMove reply = searcher.Search().moves[0];
    searcher.SetMaxDepth(depth);
    return reply;
}

} // namespace

// Plays the computer's move, and the next while the computer plays the side to move again; then, with
// pondering on, searches on the opponent's time until something stops it.
void TGameController::ComputerMove() {
    if (Study.Analysing) return;
    // A game the players ended, by a resignation or an agreed draw, has no move left for the computer,
    // whatever the position would allow.
    if (const int status = GameBoard->GameStatus(); status == 11 || status == 12) return;
    ShownPath.Nodes = 0;
    ShownPath.FirstMove.From = 0;
    ShownPath.Depth = 0;
    Time.SetStartTick(Platform.TickCount());
    EnteredMove.From = 0;
    // In engine mode the clock is the one the host sent last, which may have come after the last move.
    if (!Rules.HostSetsClocks) ResetClocksToPrevious();
    if (ScaledClockReserve)
        HostLag.MoveStarts(GameBoard->TotalMovesMade(), GameBoard->GetMover(), MoverClock(*GameBoard),
                           TimeControl().GetSettings().IncrementMs);
    InitialiseSearchParameters();
    Trace(Session.Logs, "Search Parameters Initialised");
    TPath result;
    do {
        TMove bookMove;
        const bool fromBook = BookMayBeUsed(InBook, Settings.Openings, Settings.Variant, *GameBoard,
                                            Settings.ComputerWhite, Settings.ComputerBlack) &&
                              GetOpening(bookMove) && (RootMoves.empty() || ListsMove(RootMoves, bookMove));
        if (fromBook) {
            RootSnapshot = GameBoard->GetPosition();
            bookMove.Captured = static_cast<std::int8_t>(GameBoard->GetSquare(bookMove.To));
            result = TPath{};
            result.moves[0] = bookMove;
        } else if (const TStrengthLevel* level = FindStrengthLevel(StrengthLevelNumber)) {
            result = SearchAtLevel(*level);
        } else {
            result = SearchForMove();
        }
        if (PlayResult(result, fromBook)) HostLag.MovePlayed(Platform.TickCount() - Time.Limits().StartTick);
        RootMoves.clear();
        if (ResignationAfterMove != 2) GameBoard->SetResigned(ResignationAfterMove);
        ResignationAfterMove = 2;
        UpdateAllGraphics(0);
    } while (!Closed && !GameOver() && ComputerToMove());
    // A level thinks on its own time only: a ponder search would fill the table beyond its limits.
    if (Settings.Ponder && StrengthLevelNumber == 0 && !Closed && result.moves[0].From != 0)
        PonderOnReply(result);
    RetiredSearchers.clear();
}

// Analysis has no clock: the search runs until its host stops it, showing its progress whatever the
// display setting says.
TPath TGameController::Analyse() {
    if (GameBoard->GameStatus() != 0) return {};
    Time.SetStartTick(Platform.TickCount());
    const int method = Settings.SearchMethod;
    Settings.SearchMethod = 4;
    InitialiseSearchParameters();
    Settings.SearchMethod = method;
    TSearchMode mode = SearchMode();
    mode.ShowThinking = 1;
    Searcher->SetMode(mode);
    const TPath result = SearchForMove();
    RetiredSearchers.clear();
    return result;
}

TSearchProgress TGameController::PlayedLineProgress() const {
    TSearchProgress progress = Searcher->Progress();
    progress.Depth = LastPath.depth;
    progress.Score = LastPath.value;
    progress.Line.clear();
    for (int i = 0; i < MaxPly && LastPath.moves[i].From != 0; ++i)
        progress.Line.push_back(LastPath.moves[i]);
    return progress;
}

TPath TGameController::SearchForMove() {
    Searcher->SetInitialPosition(*GameBoard);
    Trace(Session.Logs, "Initial Position Set");
    SearchStartTick = Platform.TickCount();
    Searcher->Statistics.Reset();
    if (Settings.ComputerWhite && Settings.ComputerBlack) {
        Searcher->ClearHashTable();
        Trace(Session.Logs, "Hash Table Cleared");
        if (Settings.SearchMethod == 0 && Settings.Level < 3) {
            Searcher->SetMaxDepth(3);
            Trace(Session.Logs, "Changed depth to 3 for computer play");
        }
    }
    Searching = 1;
    Searcher->StaleHashTable();
    RootSnapshot = GameBoard->GetPosition();
    // A command run inside the search's message pump may replace Searcher; this one stays alive.
    TSearcher& searcher = *Searcher;
    searcher.SetLimits(Time.Limits());
    searcher.SetRootMoves(RootMoves);
    const TPath result = Team.Search(searcher, *GameBoard, SearchThreads);
    // The moves were the game position's; a search on another one (pondering) chooses from all.
    searcher.SetRootMoves({});
    LastPath = searcher.GetPrincipalPath();
    Trace(Session.Logs, "Finished Searching");
    Searching = 0;
    return result;
}

void TGameController::GiveUpSideToMove() {
    (GameBoard->GetMover() == 0 ? Settings.ComputerWhite : Settings.ComputerBlack) = 0;
}

// Plays the first move of the result when the game accepts it; otherwise the computer stops playing the
// side to move. Returns whether a move was played.
bool TGameController::PlayResult(const TPath& result, bool fromBook) {
    const TMove move = result.moves[0];
    if (move.From == 0) {
        // Analysis mode took over the search; the computer keeps its side for when the mode ends.
        if (!Study.Analysing) GiveUpSideToMove();
        Trace(Session.Logs, "No Move Returned");
        if (StopRequested) CloseWindow();
        return false;
    }
    if (const int code = GameBoard->VerifyMove(move); code != 0) {
        Trace(Session.Logs, MoveLine("Move %i-%i not verified", move));
        char text[96];
        std::snprintf(text, sizeof text, "Move not Verified %i-%i\n Error Code %i", move.From, move.To, code);
        Platform.MessageBox(text, "Debug Information", TMessageButtons::Ok, TMessageIcon::Information);
        GiveUpSideToMove();
        return false;
    }
    Trace(Session.Logs,
          MoveLine("Move %i-%i verified, normalmovetime=%i", move, Time.Limits().Increment.Normal));
    UpdateWindow();
    if (Rules.SlidesComputerMoves) SlidePiece(move);
    MakeMove(GameBoard.get(), move);
    if (Events) Events->MovePlayed(move);
    if (fromBook) {
        LastPath = TPath{};
        LastPath.moves[0] = move;
    }
    WriteMoveStatistics(result, fromBook);
    return true;
}

void TGameController::WriteMoveStatistics(const TPath& result, bool fromBook) {
    const float seconds = static_cast<float>(Platform.TickCount() - SearchStartTick + 1) * 0.001f;
    const std::int64_t nodes = LastPath.nodes;
    if (!Session.Logs.PrintInfo) return;
    if (!fromBook) {
        std::ofstream timings(Session.Logs.TimingsPath, std::ios::trunc);
        timings << TimingReport(Searcher->Statistics, nodes, seconds, result.value, result.depth);
    }
    writeMessage(Session.Logs.NodesPath, NodeLogLine(nodes, seconds));
}

void TGameController::PonderOnReply(const TPath& result) {
    SetPondering(1);
    TSearcher& searcher = *Searcher;
    searcher.SetLimits(Time.Limits());
    TMove reply = result.moves[1];
    if (reply.From == 0) reply = QuickReply(searcher, *GameBoard);
    if (reply.From != 0 && GameBoard->VerifyMove(reply) == 0) {
        TChessBoard board = *GameBoard;
        board.MakeMove(reply, 1);
        searcher.StaleHashTable();
        searcher.SetInitialPosition(board);
        Team.Search(searcher, board, SearchThreads);
        if (Session.Logs.PrintInfo) {
            char line[128];
            std::snprintf(line, sizeof line, "Finished Pondering %i nodes for %i-%i.  Got %i-%i",
                          static_cast<int>(searcher.GetCurrentPathNodes()), reply.From, reply.To,
                          result.moves[0].From, result.moves[0].To);
            writeMessage(Session.Logs.NodesPath, line);
        }
    }
    SetPondering(0);
    if (StopRequested) CloseWindow();
}
