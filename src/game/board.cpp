/*
 * Sets up a game board and keeps its basic state: start position, move list, clocks and piece
 * letters. Both constructors fill InitialBoard and then call Initialise, which copies it to Board
 * and empties the histories. Moves are numbered from 1 and entry 0 of each history is set apart,
 * so one index serves the moves and both clocks.
 */
#include "game/chess_board.h"

TPosition StandardStartPosition() {
    TPosition position{};
    for (int i = 11; i <= 88; ++i) position[i] = Empty;
    static constexpr int backRank[8] = {WRook, WKnight, WBishop, WQueen, WKing, WBishop, WKnight, WRook};
    for (int file = 1; file <= 8; ++file) {
        position[SquareOf(file, 1)] = backRank[file - 1];
        position[SquareOf(file, 2)] = WPawn;
        position[SquareOf(file, 7)] = BPawn;
        position[SquareOf(file, 8)] = backRank[file - 1] + BlackOffset;
    }
    return position;
}

namespace {

// An en-passant file stands only where the pawn that has just advanced two squares stands, with the two
// squares it crossed empty. Any other file, from a typed position or a damaged file, would let a capture
// "en passant" remove whatever piece stands beside the capturing pawn.
TPosition WithSoundEnPassantFile(TPosition position) {
    const int file = position[EnPassantFile];
    if (file == 0) return position;
    // With White to move the advanced pawn is Black's: for file 5 it must stand on 55 with 56 and
    // 57 empty. The range test on file comes first, so SquareOf is not given a bad file.
    const bool blackAdvanced = position[SideToMove] == 0;
    const int pawn = blackAdvanced ? BPawn : WPawn;
    const int landed = blackAdvanced ? 5 : 4;
    const int step = blackAdvanced ? 1 : -1;
    const bool sound = file >= 1 && file <= 8 && position[SquareOf(file, landed)] == pawn &&
                       position[SquareOf(file, landed + step)] == Empty &&
                       position[SquareOf(file, landed + 2 * step)] == Empty;
    if (!sound) position[EnPassantFile] = 0;
    return position;
}

} // namespace

TChessBoard::TChessBoard() : InitialBoard(StandardStartPosition()), OriginalPosition(1) {
    Initialise();
}

TChessBoard::TChessBoard(const TPosition& position)
    : InitialBoard(WithSoundEnPassantFile(position)), OriginalPosition(0) {
    Initialise();
}

// GameRecord, InitialBoard and OriginalPosition are left alone, so tags and comments outlive a
// call. Resigned starts at 2 because 0 and 1 number the sides.
void TChessBoard::Initialise() {
    ResetBoard();
    MoveHistory.assign(1, TMove{});
    MoveHistory.reserve(50);
    WhiteClockHistory.assign(1, 0);
    BlackClockHistory.assign(1, 0);
    CurrentMove = 0;
    TotalMoves = 0;
    WhiteClock = 0;
    BlackClock = 0;
    GameSaved = 1;
    DrawAgreed = 0;
    Resigned = 2;
}

// Changes the position alone; a caller must bring CurrentMove into line itself.
void TChessBoard::ResetBoard() {
    Board = InitialBoard;
}

// Bounded by TotalMoves, not CurrentMove, so a move that was taken back can still be read. Index 0
// or one out of range gives a blank move.
TMove TChessBoard::GetMove(int index) const {
    return index >= 1 && index <= TotalMoves ? MoveHistory[index] : TMove{};
}

TMove TChessBoard::GetLastMoveDetails() const {
    if (CurrentMove == 0) {
        TMove none;
        none.From = -1;
        return none;
    }
    return MoveHistory[CurrentMove];
}

void TChessBoard::SetWhiteStart(long ms) {
    WhiteClockHistory[0] = ms;
    WhiteClock = ms;
}

void TChessBoard::SetBlackStart(long ms) {
    BlackClockHistory[0] = ms;
    BlackClock = ms;
}

long TChessBoard::GetWhiteClockHistory(int index) const {
    return index >= 0 && index <= TotalMoves ? WhiteClockHistory[index] : 0;
}

long TChessBoard::GetBlackClockHistory(int index) const {
    return index >= 0 && index <= TotalMoves ? BlackClockHistory[index] : 0;
}

// A code that is neither a piece nor Empty gives a null character, which GetFEN counts as an empty
// square.
char TChessBoard::ToPieceChar(int code) {
    static constexpr char letters[] = "PNBRQK";
    if (code == Empty) return '-';
    if (code >= WPawn && code <= WKing) return letters[code - 1];
    if (code >= BPawn && code <= BKing) return static_cast<char>(letters[code - BPawn] - 'A' + 'a');
    return '\0';
}

// 0 means an unknown letter and is distinct from Empty, which '-' gives; ReadPlacement refuses
// both.
int TChessBoard::ToPieceValue(char letter) {
    if (letter == '-') return Empty;
    const int type = PieceTypeOfLetter(letter);
    if (type == 0) return 0;
    return letter >= 'a' && letter <= 'z' ? type + BlackOffset : type;
}
