/*
 * Turns moves and search reports into protocol text, and move tokens back into moves. A token must
 * pass IsCoordinateMove before it reaches CoordinateMove, which indexes its first four characters
 * unchecked and tests no legality. CoordinateText spells moves for the move line, while the
 * thinking line has TSearcher::TranslateMove spell them.
 */
#include "protocol/xboard_lines.h"

#include "engine/searcher.h"

#include <algorithm>
#include <cstdio>

namespace {

char PromotionLetter(int piece) {
    // Piece codes 100 apart share a letter, so 5 and 105 both give 'q'.
    switch (piece % 100) {
    case 2: return 'n';
    case 3: return 'b';
    case 4: return 'r';
    case 5: return 'q';
    default: return 0;
    }
}

bool IsFileLetter(char c) {
    return c >= 'a' && c <= 'h';
}
bool IsRankDigit(char c) {
    return c >= '1' && c <= '8';
}

int WireSquare(char file, char rank) {
    return SquareOf(file - 'a' + 1, rank - '0');
}

// A piece a pawn may become, named by its letter in either case.
int PromotionOfLetter(char letter) {
    const int type = PieceTypeOfLetter(letter);
    return type >= WKnight && type <= WQueen ? type : 0;
}

} // namespace

bool NamesPromotionPiece(char letter) {
    return PromotionOfLetter(letter) != 0;
}

bool IsCoordinateMove(const std::string& token) {
    // The length test comes first to keep the four indexes in range. Later characters are ignored,
    // so "e2e4xyz" passes.
    return token.size() >= 4 && IsFileLetter(token[0]) && IsRankDigit(token[1]) && IsFileLetter(token[2]) &&
           IsRankDigit(token[3]);
}

TMove CoordinateMove(const TChessBoard& board, const std::string& token) {
    TMove move;
    move.From = static_cast<std::int8_t>(WireSquare(token[0], token[1]));
    move.To = static_cast<std::int8_t>(WireSquare(token[2], token[3]));
    if (const int piece = PromotionOfLetter(token.size() > 4 ? token[4] : ' '); piece != 0) {
        move.Promote = static_cast<std::int8_t>(piece);
        return move;
    }
    // The mover is read from its starting square, so the board must still stand as before the
    // move: "e7e8" gives WQueen for a white pawn there and 0 for a rook.
    const int mover = board.GetSquare(move.From);
    const bool promotes =
        (mover == WPawn && RankOf(move.To) == 8) || (mover == BPawn && RankOf(move.To) == 1);
    move.Promote = static_cast<std::int8_t>(promotes ? WQueen : 0);
    return move;
}

std::string XBoardMoveLine(TMove move) {
    return "move " + CoordinateText(move) + "\n";
}

std::string CoordinateText(TMove move) {
    std::string text;
    text += static_cast<char>('a' + FileOf(move.From) - 1);
    text += static_cast<char>('0' + RankOf(move.From));
    text += static_cast<char>('a' + FileOf(move.To) - 1);
    text += static_cast<char>('0' + RankOf(move.To));
    // 50 marks no promotion; a move from elsewhere may carry 0 for the same.
    if (const char letter = PromotionLetter(move.Promote); move.Promote != Empty && letter) text += letter;
    return text;
}

bool ShowsSameLine(const TSearchProgress& a, const TSearchProgress& b) {
    // Time and node counts may differ. The four-iterator std::equal also makes lines of unequal
    // length differ.
    return a.Depth == b.Depth && a.Score == b.Score &&
           std::equal(
               a.Line.begin(), a.Line.end(), b.Line.begin(), b.Line.end(),
               [](const TMove& x, const TMove& y) { return x.SameSquares(y) && x.Promote == y.Promote; });
}

std::string XBoardThinkingLine(const TSearchProgress& progress) {
    std::string moves = " ";
    const std::size_t shown = std::min<std::size_t>(progress.Line.size(), 8);
    for (std::size_t i = 0; i < shown; ++i) {
        char text[8];
        TSearcher::TranslateMove(progress.Line[i], text);
        moves += text;
    }
    char line[96];
    // Milliseconds become centiseconds, 1234 giving 123. The format's last space and the one that
    // opens the moves leave two before the first move.
    std::snprintf(line, sizeof line, "%d %d %ld %lld ", progress.Depth, progress.Score,
                  progress.Milliseconds / 10, static_cast<long long>(progress.Nodes));
    return line + moves + "\n";
}
