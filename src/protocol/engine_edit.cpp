/*
 * Builds a board square by square from short text tokens and judges whether it can be played. The
 * colour and piece of one token carry over to the next through the caller's TEditPosition. Placing
 * a piece recomputes the state cells from the whole board, so castling rights come out the same
 * whatever order the pieces arrive in. Playability is tested separately, since a half-built
 * position would fail it.
 */
#include "protocol/engine_edit.h"

namespace {

// A piece named by its capital letter.
int PieceOfLetter(char letter) {
    return letter >= 'A' && letter <= 'Z' ? PieceTypeOfLetter(letter) : 0;
}

// The square named by two characters, or 0 when they name none.
int SquareOfText(char file, char rank) {
    if (file < 'a' || file > 'h' || rank < '1' || rank > '8') return 0;
    return SquareOf(file - 'a' + 1, rank - '0');
}

int MovedUnless(const TPosition& position, int square, int code) {
    return position[square] == code ? 0 : 1;
}

} // namespace

void SetEditStateCells(TPosition& position, int sideToMove) {
    position[SideToMove] = sideToMove;
    position[WhiteQueenRookMoved] = MovedUnless(position, SquareOf(1, 1), WRook);
    position[WhiteKingMoved] = MovedUnless(position, SquareOf(5, 1), WKing);
    position[WhiteKingRookMoved] = MovedUnless(position, SquareOf(8, 1), WRook);
    position[BlackQueenRookMoved] = MovedUnless(position, SquareOf(1, 8), BRook);
    position[BlackKingMoved] = MovedUnless(position, SquareOf(5, 8), BKing);
    position[BlackKingRookMoved] = MovedUnless(position, SquareOf(8, 8), BRook);
    position[EnPassantFile] = 0;
    position[ReversibleCount] = 0;
}

void ApplyEditToken(TEditPosition& edit, const std::string& token, int sideToMove) {
    if (token == "#") {
        // Clears the state cells along with the squares; the next token that names a square writes
        // them again.
        edit.Position.fill(Empty);
        return;
    }
    if (token == "c") {
        edit.Black = !edit.Black;
        return;
    }
    if (token.size() < 3) return;
    const int square = SquareOfText(token[1], token[2]);
    if (square == 0) return;
    // A first character that names no piece keeps the previous one, so "?b2" repeats the last
    // piece on b2.
    if (const int piece = PieceOfLetter(token[0]); piece != 0) edit.Piece = piece;
    edit.Position[square] = edit.Piece == Empty ? Empty : edit.Piece + (edit.Black ? BlackOffset : 0);
    SetEditStateCells(edit.Position, sideToMove);
}

bool IsPlayableEditPosition(const TPosition& position) {
    int whiteKings = 0;
    int blackKings = 0;
    for (int file = 1; file <= 8; ++file)
        for (int rank = 1; rank <= 8; ++rank) {
            const int code = position[SquareOf(file, rank)];
            whiteKings += code == WKing;
            blackKings += code == BKing;
            if ((code == WPawn || code == BPawn) && (rank == 1 || rank == 8)) return false;
        }
    if (whiteKings != 1 || blackKings != 1) return false;
    // The side that has just moved may not stand in check: its king could be taken.
    TPosition turned = position;
    // The turn is flipped on a copy, so that IsCheck looks at the king of the side not to move.
    turned[SideToMove] = position[SideToMove] == 0 ? 1 : 0;
    return TChessBoard(turned).IsCheck() == 0;
}
