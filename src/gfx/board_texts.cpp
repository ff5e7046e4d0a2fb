#include "gfx/board_texts.h"

#include "gfx/panel_text.h"

TMoveBoxView CollectMoveBox(const TChessBoard& board, TChessBoard& scratch) {
    TMoveBoxView view;
    view.LastMoveMade = board.LastMoveMade();
    view.BlackBegan = board.GetInitialPosition()[SideToMove] != 0;
    const int first = FirstShownMove(view.LastMoveMade, view.BlackBegan);
    if (first > view.LastMoveMade) return view;
    // The variants keep no state of their own, so the record copies into a board of any of them.
    scratch = board;
    // Only the shown moves are stepped over: stepping back a few is cheaper than replaying the game.
    for (int half = view.LastMoveMade; half >= first; --half) scratch.TakeBackMove();
    for (int half = first; half <= view.LastMoveMade; ++half) {
        view.Texts.push_back(scratch.TranslateMoveToAlgebraic(scratch.GetMove(half)));
        scratch.ReplayMove();
    }
    return view;
}

std::vector<std::string> LineMoveTexts(TChessBoard& scratch, std::span<const TMove> line) {
    std::vector<std::string> texts;
    for (const TMove& move : line) {
        // A line from the table can after a key collision hold a move this position does not allow.
        if (move.From == 0 || scratch.VerifyMove(move) != 0) break;
        texts.push_back(scratch.TranslateMoveToAlgebraic(move));
        scratch.MakeMove(move, 1);
    }
    return texts;
}
