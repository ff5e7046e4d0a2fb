#include "control/book_san.h"

namespace {

struct TSanParts {
    int Piece = WPawn; // white code of the moving piece
    int FromFile = 0;  // 0 when not given
    int FromRank = 0;
    int To = 0;
    int Promote = 0; // 0 when not given
};

// A piece other than a pawn, named by its capital letter.
int PieceOfLetter(char letter) {
    return letter >= 'A' && letter <= 'Z' && letter != 'P' ? PieceTypeOfLetter(letter) : 0;
}

bool IsFile(char c) {
    return c >= 'a' && c <= 'h';
}
bool IsRank(char c) {
    return c >= '1' && c <= '8';
}

// Splits the plain SAN forms; false for anything else (castling, coordinates, odd spellings).
bool ParseSan(std::string_view text, TSanParts& parts) {
    while (!text.empty() && (text.back() == '+' || text.back() == '#')) text.remove_suffix(1);
    if (text.size() >= 2 && text[text.size() - 2] == '=') {
        parts.Promote = PieceOfLetter(text.back());
        if (parts.Promote == 0 || parts.Promote == WKing) return false;
        text.remove_suffix(2);
    }
    if (!text.empty() && PieceOfLetter(text[0]) != 0) {
        parts.Piece = PieceOfLetter(text[0]);
        text.remove_prefix(1);
    }
    if (text.size() < 2 || !IsFile(text[text.size() - 2]) || !IsRank(text.back())) return false;
    parts.To = SquareOf(text[text.size() - 2] - 'a' + 1, text.back() - '0');
    text.remove_suffix(2);
    if (!text.empty() && text.back() == 'x') text.remove_suffix(1);
    if (!text.empty() && IsRank(text.back())) {
        parts.FromRank = text.back() - '0';
        text.remove_suffix(1);
    }
    if (!text.empty() && IsFile(text.back())) {
        parts.FromFile = text.back() - 'a' + 1;
        text.remove_suffix(1);
    }
    // A pawn capture names its file; a promotion piece only follows a pawn.
    bool pawnFormOk = parts.Piece == WPawn ? parts.FromRank == 0 : parts.Promote == 0;
    return text.empty() && pawnFormOk;
}

} // namespace

int TranslateBookMove(TChessBoard& board, std::string_view text, TMove& move) {
    TSanParts parts;
    // "bb..." is read by the board as a bishop move; leave such texts to it.
    bool plain = !(text.size() >= 2 && text[0] == 'b' && text[1] == 'b') && ParseSan(text, parts);
    if (!plain) return board.TranslateAlgebraicMove(text, move) != 0 || board.VerifyMove(move) != 0;

    int piece = parts.Piece + (board.GetMover() ? BlackOffset : 0);
    TMove found;
    int matches = 0;
    for (int file = 1; file <= 8; ++file) {
        if (parts.FromFile != 0 && file != parts.FromFile) continue;
        for (int rank = 1; rank <= 8; ++rank) {
            int from = SquareOf(file, rank);
            if (board.GetSquare(from) != piece || (parts.FromRank != 0 && rank != parts.FromRank)) continue;
            TMove candidate = move;
            candidate.From = static_cast<int8_t>(from);
            candidate.To = static_cast<int8_t>(parts.To);
            if (parts.Promote != 0) candidate.Promote = static_cast<int8_t>(parts.Promote);
            if (board.VerifyMove(candidate) != 0) continue;
            found = candidate;
            ++matches;
        }
    }
    // No match or an ambiguous text: the board's reader decides, as it does for every other form.
    if (matches != 1) return board.TranslateAlgebraicMove(text, move) != 0 || board.VerifyMove(move) != 0;
    move = found;
    return 0;
}
