#pragma once
// What a suite run does with a record before any search: the limits the reader promises, the position set
// up when it is usable, and the expected move read on that position.
#include "control/suite_parse.h"
#include "game/chess_board.h"

#include <algorithm>
#include <cstdlib>

inline void CheckSuiteRecord(const TSuiteRecord& record) {
    if (record.Fen.size() > SuiteFenLimit || record.ExpectedMove.size() > SuiteMoveLimit ||
        record.Depth < 1 || record.Depth > SuiteDepthLimit)
        std::abort();
    TPosition setup{};
    if (record.FenTooLong || TChessBoard::TranslateFenToBoard(record.Fen, setup) <= 0) return;
    // The run skips positions without exactly one king of each side.
    if (std::count(setup.begin() + 11, setup.end(), WKing) != 1 ||
        std::count(setup.begin() + 11, setup.end(), BKing) != 1)
        return;
    TChessBoard board(setup);
    TMove stop;
    board.TranslateAlgebraicMove(record.ExpectedMove, stop);
}
