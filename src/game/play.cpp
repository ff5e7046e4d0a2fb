/*
 * Plays moves on the board and keeps the game's history, from which earlier positions are rebuilt.
 * MakeMove changes the position and, when asked to record, hands the move to RecordMove, which
 * stores it with both clocks. Nothing is undone step by step: taking back, stepping forward and
 * counting repetitions reset the board and play MoveHistory again, with recording off so that the
 * history stays as it is. TotalMoves keeps the end of the line while CurrentMove walks along it.
 * Counting repetitions overwrites BackupBoard.
 */
#include "game/chess_board.h"

#include <algorithm>

namespace {

// Which moved cell a move from or to a home square marks.
int MovedCellOf(int square) {
    // Squares are numbered file times ten plus rank, so 51 is e1 and 18 is a8; -1 means there is
    // no cell to mark.
    switch (square) {
    case 51: return WhiteKingMoved;
    case 58: return BlackKingMoved;
    case 11: return WhiteQueenRookMoved;
    case 81: return WhiteKingRookMoved;
    case 18: return BlackQueenRookMoved;
    case 88: return BlackKingRookMoved;
    default: return -1;
    }
}

// The rook that goes with each castling king move.
struct CastlingRook {
    int King, KingFrom, KingTo, Rook, RookFrom, RookTo, MovedCell;
};
constexpr CastlingRook CastlingRooks[] = {
    {WKing, 51, 71, WRook, 81, 61, WhiteKingRookMoved},
    {WKing, 51, 31, WRook, 11, 41, WhiteQueenRookMoved},
    {BKing, 58, 78, BRook, 88, 68, BlackKingRookMoved},
    {BKing, 58, 38, BRook, 18, 48, BlackQueenRookMoved},
};

} // namespace

void TChessBoard::MakeMove(TMove move, int record) {
    int from = move.From, to = move.To;
    // A move off the board cannot be played: it would write outside the position.
    if (!IsOnBoard(from) || !IsOnBoard(to)) return;

    move.Captured = static_cast<int8_t>(Board[to]);
    Board[to] = Board[from];
    bool pawnMoved = Board[from] == WPawn || Board[from] == BPawn;
    // An en-passant capture still looks like a move to an empty square here, but as a pawn move it
    // resets the count anyway.
    Board[ReversibleCount] = move.Captured == Empty && !pawnMoved ? Board[ReversibleCount] + 1 : 0;

    if (Board[to] == WPawn && RankOf(to) == 8) Board[to] = move.Promote;
    if (Board[to] == BPawn && RankOf(to) == 1) Board[to] = move.Promote + BlackOffset;
    Board[from] = Empty;

    // The cell still holds the file of the previous move's double step, so this must run before it
    // is cleared below. A black pawn landing on e3 (53) removes the white pawn on e4 (54). Without
    // a double step the cell is 0, which no file equals.
    if (FileOf(to) == Board[EnPassantFile] && Board[to] == BPawn && RankOf(to) == 3) {
        Board[to + 1] = Empty;
        move.Captured = static_cast<int8_t>(WPawn);
    }
    if (FileOf(to) == Board[EnPassantFile] && Board[to] == WPawn && RankOf(to) == 6) {
        Board[to - 1] = Empty;
        move.Captured = static_cast<int8_t>(BPawn);
    }

    for (const CastlingRook& castle : CastlingRooks) {
        if (Board[to] == castle.King && from == castle.KingFrom && to == castle.KingTo) {
            Board[castle.RookTo] = castle.Rook;
            Board[castle.RookFrom] = Empty;
            Board[castle.MovedCell] = 1;
        }
    }

    if (BlackToMove()) ++Board[FullMovesPlayed];
    SwitchSide();
    // The target counts too: a capture on h1 (81) marks White's king rook as moved, so another
    // rook arriving there later does not bring the right back.
    for (int square : {from, to})
        if (int cell = MovedCellOf(square); cell >= 0) Board[cell] = 1;

    Board[EnPassantFile] = 0;
    if (Board[to] == WPawn && RankOf(from) == 2 && RankOf(to) == 4) Board[EnPassantFile] = FileOf(to);
    if (Board[to] == BPawn && RankOf(from) == 7 && RankOf(to) == 5) Board[EnPassantFile] = FileOf(to);
    move.Extra = PieceType(Board[to]) == 1 ? 1 : 0;

    if (record) RecordMove(move);
}

void TChessBoard::RecordMove(const TMove& move) {
    ++CurrentMove;
    // Resizing also cuts off moves that were taken back: after ten moves and three take-backs, a
    // new move becomes number 8 and the old 8 to 10 are gone.
    MoveHistory.resize(CurrentMove + 1);
    WhiteClockHistory.resize(CurrentMove + 1);
    BlackClockHistory.resize(CurrentMove + 1);
    MoveHistory[CurrentMove] = move;
    WhiteClockHistory[CurrentMove] = WhiteClock;
    BlackClockHistory[CurrentMove] = BlackClock;
    TotalMoves = CurrentMove;
    GameRecord.MoveReplaced(CurrentMove);
    GameSaved = 0;
    Resigned = 2;
    DrawAgreed = 0;
}

void TChessBoard::BackUpBoard(int restore) {
    if (restore)
        Board = BackupBoard;
    else
        BackupBoard = Board;
}

void TChessBoard::RebuildToCurrentMove() {
    ResetBoard();
    for (int i = 1; i <= CurrentMove; ++i) MakeMove(MoveHistory[i], 0);
    WhiteClock = WhiteClockHistory[CurrentMove];
    BlackClock = BlackClockHistory[CurrentMove];
}

void TChessBoard::TakeBackMove() {
    if (CurrentMove == 0) return;
    --CurrentMove;
    RebuildToCurrentMove();
}

void TChessBoard::ReplayMove() {
    if (CurrentMove >= TotalMoves) return;
    ++CurrentMove;
    RebuildToCurrentMove();
}

void TChessBoard::TakeBackAllMoves() {
    CurrentMove = 0;
    RebuildToCurrentMove();
}

void TChessBoard::ReplayAllMoves() {
    CurrentMove = TotalMoves;
    RebuildToCurrentMove();
}

namespace {

// The side to move and the men; with the rights also the castling flags and the en-passant file.
bool SamePlacement(const TPosition& a, const TPosition& b, bool rights) {
    if (a[SideToMove] != b[SideToMove]) return false;
    if (rights && !std::equal(a.begin() + 1, a.begin() + EnPassantFile + 1, b.begin() + 1)) return false;
    for (int i = 11; i <= 88; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

} // namespace

int TChessBoard::ThirdRepetition() {
    BackUpBoard(0);
    ResetBoard();
    int count = SamePlacement(Board, BackupBoard, RepetitionNeedsSameRights) ? 1 : 0;
    for (int i = 1; i <= CurrentMove; ++i) {
        MakeMove(MoveHistory[i], 0);
        if (SamePlacement(Board, BackupBoard, RepetitionNeedsSameRights)) ++count;
    }
    BackUpBoard(1);
    return count == 3 ? 1 : 0;
}

int TChessBoard::GameStatus() {
    if (Resigned != 2) return 11;
    if (DrawAgreed) return 12;
    if (ThirdRepetition()) return 4;
    TMoveList list;
    // A side without moves never reaches the count, so mate on the hundredth half-move is mate and
    // not a fifty-move draw.
    if (GetMoveList(list) > 0) return Board[ReversibleCount] >= 100 ? 5 : 0;
    if (IsCheck()) return BlackToMove() ? 1 : 2;
    return 3;
}

TMoveList TChessBoard::GetPreviousMoves() const {
    TMoveList list;
    for (int i = 1; i <= CurrentMove; ++i) list.Add(MoveHistory[i]);
    return list;
}
