/*
 * Turns a game's record into SAN by replaying it on a second board, and keeps the result until the
 * variant, start position or moves differ. The cache compares whole records, so a take-back
 * followed by a different move of equal count is still noticed.
 */
#include "app/move_texts.h"

#include "control/board_factory.h"

namespace {

constexpr int WhiteMates = 1;
constexpr int BlackMates = 2;

// The notation writes castling in lower case, as the move box's glyphs spell it.
std::string ScoreSheetCastling(std::string text) {
    // The test also matches queenside castling, and a suffix survives: o-o-o+ becomes O-O-O+.
    if (text.starts_with("o-o"))
        for (char& c : text)
            if (c == 'o') c = 'O';
    return text;
}

} // namespace

std::vector<std::string> SanMoveTexts(const TChessBoard& board, int variant) {
    std::unique_ptr<TChessBoard> walk = NewBoard(variant, board.GetInitialPosition());
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(board.TotalMovesMade()));
    for (int i = 1; i <= board.TotalMovesMade(); ++i) {
        const TMove move = board.GetMove(i);
        std::string text = ScoreSheetCastling(walk->TranslateMoveToAlgebraic(move));
        walk->MakeMove(move, 0);
        const int status = walk->GameStatus();
        // Mate shows only once the move is made, so the check sign is replaced afterwards: Qh7+
        // becomes Qh7#.
        if ((status == WhiteMates || status == BlackMates) && text.ends_with('+')) text.back() = '#';
        texts.push_back(std::move(text));
    }
    return texts;
}

bool TMoveTextCache::Unchanged(const TChessBoard& board, int variant) const {
    if (variant != Variant || board.GetInitialPosition() != Start ||
        static_cast<size_t>(board.TotalMovesMade()) != Record.size())
        return false;
    for (size_t i = 0; i < Record.size(); ++i) {
        const TMove move = board.GetMove(static_cast<int>(i) + 1);
        // Promotions to a queen and to a knight can share both squares, so the piece is compared
        // too.
        if (!move.SameSquares(Record[i]) || move.Promote != Record[i].Promote) return false;
    }
    return true;
}

const std::vector<std::string>& TMoveTextCache::Texts(const TChessBoard& board, int variant) {
    // The first call must write even for an empty game, which could match the empty record;
    // Version then goes from 0 to 1.
    if (Writes > 0 && Unchanged(board, variant)) return Written;
    Variant = variant;
    Start = board.GetInitialPosition();
    Record.clear();
    for (int i = 1; i <= board.TotalMovesMade(); ++i) Record.push_back(board.GetMove(i));
    Written = SanMoveTexts(board, variant);
    ++Writes;
    return Written;
}
