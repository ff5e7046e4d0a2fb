/*
 * Turns a board into FEN text and FEN text into a cell array. GetFEN writes from Board;
 * TranslateFenToBoard reads the fields left to right, with ReadPlacement and NextField moving one
 * index through the text. Placement and side are required and give -1 when wrong. The fields after
 * them may be missing, and the defaults set at the start then stand.
 */
#include "game/chess_board.h"

#include <algorithm>
#include <climits>

std::string TChessBoard::GetFEN(int zeroCounters, int compact) const {
    std::string fen;
    for (int rank = 8; rank >= 1; --rank) {
        int emptyRun = 0;
        for (int file = 1; file <= 8; ++file) {
            int code = Board[SquareOf(file, rank)];
            char letter = code == Empty ? '\0' : ToPieceChar(code);
            if (letter == '\0') {
                ++emptyRun;
                continue;
            }
            if (emptyRun > 0) fen += static_cast<char>('0' + emptyRun);
            emptyRun = 0;
            fen += letter;
        }
        // Compact text leaves out the empty run at the end of a rank, so 4P3 becomes 4P and an
        // empty rank nothing at all; ReadPlacement accepts such short ranks.
        if (emptyRun > 0 && !compact) fen += static_cast<char>('0' + emptyRun);
        if (rank > 1) fen += '/';
    }
    fen += Board[SideToMove] == 0 ? " w " : " b ";

    std::string castling;
    if (Board[WhiteKingMoved] == 0) {
        if (Board[WhiteQueenRookMoved] == 0) castling += 'Q';
        if (Board[WhiteKingRookMoved] == 0) castling += 'K';
    }
    if (Board[BlackKingMoved] == 0) {
        if (Board[BlackQueenRookMoved] == 0) castling += 'q';
        if (Board[BlackKingRookMoved] == 0) castling += 'k';
    }
    fen += castling.empty() ? "-" : castling;

    fen += ' ';
    int passantFile = Board[EnPassantFile];
    if (passantFile >= 1 && passantFile <= 8) {
        fen += static_cast<char>('a' + passantFile - 1);
        // The square behind the pawn is written: with Black to move it is White that has just
        // advanced, hence rank 3.
        fen += BlackToMove() ? '3' : '6';
    } else {
        fen += '-';
    }

    if (zeroCounters)
        fen += " 0 0";
    else
        fen +=
            " " + std::to_string(Board[ReversibleCount]) + " " + std::to_string(Board[FullMovesPlayed] + 1);
    return fen;
}

namespace {

// Reads the piece placement; returns the index just past the last rank's terminator, or npos.
size_t ReadPlacement(std::string_view fen, size_t pos, TPosition& position) {
    // 4P3 moves file from 1 to 5, puts the pawn there and ends at 9, the highest value allowed.
    // Every rank, the last included, needs a space or slash after it. Squares a short rank leaves
    // unnamed keep what the caller put in position.
    for (int rank = 8; rank >= 1; --rank) {
        int file = 1;
        for (;;) {
            if (pos >= fen.size()) return std::string_view::npos;
            char c = fen[pos++];
            if (c == ' ' || c == '/') break;
            if (c >= '0' && c <= '8') {
                file += c - '0';
                if (file > 9) return std::string_view::npos;
                continue;
            }
            int code = TChessBoard::ToPieceValue(c);
            if (code == 0 || code == Empty || file > 8) return std::string_view::npos;
            position[SquareOf(file++, rank)] = code;
        }
    }
    return pos;
}

// Moves past the current field and the spaces after it.
size_t NextField(std::string_view fen, size_t pos) {
    while (pos < fen.size() && fen[pos] != ' ') ++pos;
    while (pos < fen.size() && fen[pos] == ' ') ++pos;
    return pos;
}

// A decimal number, saturating instead of overflowing; 0 for "-" or nothing.
int ReadCount(std::string_view field, long limit = INT_MAX) {
    bool negative = !field.empty() && field[0] == '-';
    long value = 0;
    for (size_t i = negative ? 1 : 0; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
        value = std::min<long>(value * 10 + (field[i] - '0'), limit);
    return static_cast<int>(negative ? -value : value);
}

// A game's moves count the fullmove number on from the position's; the limit leaves them room.
constexpr long MaxFullMoveNumber = INT_MAX / 2;

// pos must not lie past the end, where substr throws; the callers test for that first.
std::string_view FieldAt(std::string_view fen, size_t pos) {
    size_t end = fen.find(' ', pos);
    return fen.substr(pos, end == std::string_view::npos ? fen.size() - pos : end - pos);
}

} // namespace

int TChessBoard::TranslateFenToBoard(std::string_view fen, TPosition& position) {
    for (int i = 0; i <= 10; ++i) position[i] = 0;
    for (int i = 11; i < PositionSize; ++i) position[i] = Empty;
    // Castling starts out as forbidden, since a FEN names just the rights that exist. By now
    // position has been overwritten, even if -1 is returned later.
    for (int cell = WhiteQueenRookMoved; cell <= BlackKingRookMoved; ++cell) position[cell] = 1;
    if (fen.empty()) return -1;

    size_t pos = fen.find_first_not_of(' ');
    if (pos == std::string_view::npos) return -1;
    // The index comes back just past the terminator. If that was a space it already stands on the
    // side field, and stepping back one keeps NextField from skipping it.
    pos = ReadPlacement(fen, pos, position);
    if (pos == std::string_view::npos) return -1;

    // The placement may end with '/' just before the side field.
    pos = NextField(fen, pos > 0 && fen[pos - 1] == ' ' ? pos - 1 : pos);
    if (pos >= fen.size() || (fen[pos] != 'w' && fen[pos] != 'b')) return -1;
    position[SideToMove] = fen[pos] == 'b' ? 1 : 0;

    pos = NextField(fen, pos);
    if (pos >= fen.size()) return 1;
    // K alone clears the king's cell and that of its own rook; the queen's rook stays at 1, so
    // castling on that side remains closed.
    for (char c : FieldAt(fen, pos)) {
        if (c == 'K') position[WhiteKingMoved] = position[WhiteKingRookMoved] = 0;
        if (c == 'Q') position[WhiteKingMoved] = position[WhiteQueenRookMoved] = 0;
        if (c == 'k') position[BlackKingMoved] = position[BlackKingRookMoved] = 0;
        if (c == 'q') position[BlackKingMoved] = position[BlackQueenRookMoved] = 0;
    }

    pos = NextField(fen, pos);
    if (pos >= fen.size()) return 1;
    // The file alone is kept and the rank digit ignored; the TChessBoard constructor that takes a
    // position clears the file if no pawn fits it.
    for (char c : FieldAt(fen, pos))
        if (c >= 'a' && c <= 'h') position[EnPassantFile] = c - 'a' + 1;

    pos = NextField(fen, pos);
    if (pos >= fen.size()) return 1;
    position[ReversibleCount] = ReadCount(FieldAt(fen, pos));

    pos = NextField(fen, pos);
    if (pos >= fen.size()) return 1;
    // FEN counts moves from 1 and the cell from 0, so 1 is stored as 0; a 0 or a dash is raised to
    // 1 first.
    position[FullMovesPlayed] = std::max(ReadCount(FieldAt(fen, pos), MaxFullMoveNumber), 1) - 1;
    return 1;
}
