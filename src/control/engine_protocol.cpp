#include "app/trace.h"
#include "app/yarvo_window.h"
#include "engine/globals.h"

#include <cctype>
#include <cstdio>
#include <string>

namespace {

// Bounds of the numbers the host sends, far beyond any real game, so that no product overflows.
constexpr long MaxCentiseconds = 100000000; // about eleven days
constexpr long MaxLevelNumber = 100000;

bool IsFileLetter(char c) {
    return c >= 'a' && c <= 'h';
}
bool IsRankDigit(char c) {
    return c >= '1' && c <= '8';
}

bool IsMoveToken(const std::string& token) {
    return token.size() >= 4 && IsFileLetter(token[0]) && IsRankDigit(token[1]) && IsFileLetter(token[2]) &&
           IsRankDigit(token[3]);
}

int WireSquare(char file, char rank) {
    return SquareOf(file - 'a' + 1, rank - '0');
}

int PromotionOfLetter(char letter) {
    switch (letter) {
    case 'q':
    case 'Q': return WQueen;
    case 'r':
    case 'R': return WRook;
    case 'b':
    case 'B': return WBishop;
    case 'n':
    case 'N': return WKnight;
    default: return 0;
    }
}

char PromotionLetter(int piece) {
    switch (piece % 100) {
    case 2: return 'n';
    case 3: return 'b';
    case 4: return 'r';
    case 5: return 'q';
    default: return 0;
    }
}

// The piece a host's move names; without a letter a pawn reaching its last rank becomes a queen, and any
// other move promotes nothing.
int HostPromotion(const TChessBoard& board, TMove move, char letter) {
    if (const int piece = PromotionOfLetter(letter); piece != 0) return piece;
    const int mover = board.GetSquare(move.From);
    const bool promotes =
        (mover == WPawn && RankOf(move.To) == 8) || (mover == BPawn && RankOf(move.To) == 1);
    return promotes ? WQueen : 0;
}

bool TracedToken(const std::string& token) {
    const unsigned char first = static_cast<unsigned char>(token[0]);
    return first == '{' || std::isalnum(first);
}

// A clock the host reports. Before the first move it is also the clock the game starts with, since each
// computer move begins from the clock recorded for its ply.
void SetHostClock(TYarvoWindow& w, int side, long ms) {
    TChessBoard& board = *w.GameBoard;
    const bool start = board.TotalMovesMade() == 0;
    if (side == 0)
        start ? board.SetWhiteStart(ms) : board.SetWhiteClock(ms);
    else
        start ? board.SetBlackStart(ms) : board.SetBlackClock(ms);
}

void ReadClock(TYarvoWindow& w, bool mover, const char* traceText) {
    const std::optional<long> centiseconds = w.XBoardInput.ReadInteger(MaxCentiseconds);
    if (!centiseconds) return;
    const int side = mover ? w.HostSideToMove() : 1 - w.HostSideToMove();
    SetHostClock(w, side, *centiseconds * 10);
    Trace(traceText, static_cast<int>(*centiseconds));
}

// "level MPS BASE INC": BASE in minutes or minutes:seconds; a level with a missing or malformed number
// changes nothing, and the token that was no number is read as the next command.
void ReadLevel(TYarvoWindow& w) {
    const std::optional<long> moves = w.XBoardInput.ReadInteger(MaxLevelNumber);
    if (!moves || *moves < 0) return;
    const std::optional<long> seconds = w.XBoardInput.ReadMinutesAsSeconds(MaxLevelNumber);
    if (!seconds) return;
    const std::optional<long> increment = w.XBoardInput.ReadInteger(MaxLevelNumber);
    if (!increment || *increment < 0) return;
    w.Level = 2;
    w.ChampionshipMoves = static_cast<int>(*moves);
    w.ChampionshipTime = static_cast<int>(*seconds);
    w.BaseMinutes = static_cast<int>(*seconds / 60);
    w.Increment = static_cast<int>(*increment);
    w.SearchMethod = *moves == 0 ? 3 : 2;
    searchmethod = w.SearchMethod;
    if (w.GameBoard->TotalMovesMade() == 0) {
        w.GameBoard->SetWhiteStart(*seconds * 1000);
        w.GameBoard->SetBlackStart(*seconds * 1000);
    }
    Trace("ChampTime", w.ChampionshipTime);
    Trace("ChampMoves", w.ChampionshipMoves);
}

void PlayGo(TYarvoWindow& w) {
    w.TakeHostSideToMove();
    if (w.GameOver()) return;
    const bool white = w.GameBoard->GetMover() == 0;
    w.ComputerWhite = white ? 1 : 0;
    w.ComputerBlack = white ? 0 : 1;
    w.StartEngineMove();
}

struct TXBoardCommand {
    const char* Name;
    void (*Run)(TYarvoWindow&);
};

constexpr TXBoardCommand XBoardCommands[] = {
    {"quit", [](TYarvoWindow& w) { w.CloseWindow(); }},
    {"edit", [](TYarvoWindow& w) { w.EditPosition(); }},
    {"undo", [](TYarvoWindow&) {}},
    {"time", [](TYarvoWindow& w) { ReadClock(w, false, "I have left "); }},
    {"otim", [](TYarvoWindow& w) { ReadClock(w, true, "Opposition has left"); }},
    {"easy", [](TYarvoWindow& w) { w.Ponder = 0; }},
    {"hard", [](TYarvoWindow& w) { w.Ponder = 1; }},
    {"post", [](TYarvoWindow& w) { w.ShowAnalysis = 1; }},
    {"nopost", [](TYarvoWindow& w) { w.ShowAnalysis = 0; }},
    {"white",
     [](TYarvoWindow& w) {
         w.ComputerBlack = 1;
         w.ComputerWhite = 0;
         w.SetSideToMove(0);
     }},
    {"black",
     [](TYarvoWindow& w) {
         w.ComputerWhite = 1;
         w.ComputerBlack = 0;
         w.SetSideToMove(1);
     }},
    {"draw",
     [](TYarvoWindow& w) {
         if (w.IsDrawPosition()) w.WriteXBoard("offer draw\n");
     }},
    {"level", ReadLevel},
    {"force",
     [](TYarvoWindow& w) {
         w.ComputerWhite = 0;
         w.ComputerBlack = 0;
     }},
    {"new", [](TYarvoWindow& w) { w.CmNewGame(); }},
    {"go", PlayGo},
};

} // namespace

void TYarvoWindow::MonitorXBoard() {
    ++MonitorCalls;
    if (MonitorCalls > 1) PreviousCommand = Command;
    std::optional<std::string> token = XBoardInput.ReadToken(CommandTokenLength);
    if (!token) {
        // The host has gone: nothing more can come, so the engine ends.
        Trace("End of input");
        CloseWindow();
        return;
    }
    Command = std::move(*token);
    if (Verbose && TracedToken(Command)) {
        Trace("Receieved Command", MonitorCalls);
        Trace(Command);
    }
    for (const TXBoardCommand& command : XBoardCommands)
        if (Command == command.Name) {
            command.Run(*this);
            return;
        }
    if (IsMoveToken(Command)) PlayHostMove(Command);
}

void TYarvoWindow::PlayHostMove(const std::string& token) {
    TakeHostSideToMove();
    EnteredMove.From = static_cast<std::int8_t>(WireSquare(token[0], token[1]));
    EnteredMove.To = static_cast<std::int8_t>(WireSquare(token[2], token[3]));
    const char fifth = token.size() > 4 ? token[4] : ' ';
    EnteredMove.Promote = static_cast<std::int8_t>(HostPromotion(*GameBoard, EnteredMove, fifth));
    if (Verbose) {
        char line[96];
        // The log writer ends the line itself.
        std::snprintf(line, sizeof line, "\nMaking opposition move: %c%c-%c%c-%c with %i%i-%i%i-%i", token[0],
                      token[1], token[2], token[3], fifth, FileOf(EnteredMove.From), RankOf(EnteredMove.From),
                      FileOf(EnteredMove.To), RankOf(EnteredMove.To), EnteredMove.Promote);
        writeMessage(VERBOSE, line);
    }
    if (const int code = GameBoard->VerifyMove(EnteredMove); code == 0) {
        MakeMove(GameBoard.get(), EnteredMove);
    } else {
        WriteXBoard("Illegal move (" + GetReason(code) + "): " + token.substr(0, 4) + fifth + "\n");
    }
    const bool whiteToMove = GameBoard->GetMover() == 0;
    if ((whiteToMove && ComputerWhite) || (!whiteToMove && ComputerBlack)) makeWinboardComputerMove();
}

// The host names the side to move. XBoard names one side and then the other before it says "go" (for the
// clocks of an old engine), so the board only takes the side when it is next played on: a pair of
// commands that ends where it began leaves the game, its moves and its ply count as they were.
void TYarvoWindow::SetSideToMove(int side) {
    AnnouncedSide = side;
}

int TYarvoWindow::HostSideToMove() const {
    return AnnouncedSide >= 0 ? AnnouncedSide : GameBoard->GetMover();
}

// The board keeps its moves when it already agrees with the host; otherwise it is rebuilt from its
// current position with the other side to move, and a start position stays the start.
void TYarvoWindow::TakeHostSideToMove() {
    const int side = HostSideToMove();
    AnnouncedSide = -1;
    if (GameBoard->GetMover() == side) return;
    TPosition position = GameBoard->GetPosition();
    position[SideToMove] = side;
    const long white = GameBoard->GetWhiteClock();
    const long black = GameBoard->GetBlackClock();
    if (position == StandardStartPosition())
        GameBoard = std::make_unique<TChessBoard>();
    else
        GameBoard = std::make_unique<TChessBoard>(position);
    GameBoard->SetWhiteStart(white);
    GameBoard->SetBlackStart(black);
}

void TYarvoWindow::makeWinboardComputerMove() {
    EnteredMove.From = 0;
    if (GameOver()) {
        Trace("Game over");
        return;
    }
    StartEngineMove();
}

// The searcher's own time checks know only the two clock controls; seconds per move is kept by the
// same rule as a base-and-increment move of fixed length, and a fixed depth needs no check.
void TYarvoWindow::StartEngineMove() {
    if (SearchMethod == 1) {
        searchmethod = 3;
        normalmovetime = TimePerMove * 1000L - 500;
        extendmaxmovetime = normalmovetime;
    } else {
        searchmethod = SearchMethod == 2 || SearchMethod == 3 ? SearchMethod : 0;
    }
    if (Ponder)
        ComputerMovePending = 1;
    else
        ComputerMove();
}

void TYarvoWindow::ListenToHost(int fd) {
    XBoardInput = TTokenReader(fd);
    auto host = std::make_unique<TConsoleSearchHost>(fd);
    InstallSearchHost(host.get());
    Host = std::move(host);
}

void TYarvoWindow::WriteXBoard(const std::string& text) {
    Trace("Sending Command");
    Trace(text);
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

void TYarvoWindow::SendXBoard(TMove move) {
    std::string text = "move ";
    text += static_cast<char>('a' + FileOf(move.From) - 1);
    text += static_cast<char>('0' + RankOf(move.From));
    text += static_cast<char>('a' + FileOf(move.To) - 1);
    text += static_cast<char>('0' + RankOf(move.To));
    // 50 marks no promotion; a move from elsewhere may carry 0 for the same.
    if (const char letter = PromotionLetter(move.Promote); move.Promote != Empty && letter) text += letter;
    text += '\n';
    MoveText = text;
    WriteXBoard(MoveText);
}
