#pragma once
#include "game/chess_board.h"
#include "gfx/view_state.h"

#include <span>
#include <string>
#include <vector>

// The move box's contents from the game record: the half-moves made and the texts of the last ones
// shown, each written in the position before it. The scratch board, a board of the game's variant, is
// stepped back and forward over a copy of the record, so the game's own board is only read.
TMoveBoxView CollectMoveBox(const TChessBoard& board, TChessBoard& scratch);

// The texts of a computer's line, written move by move on a scratch board of the game's variant set
// to the position the line starts from; the list ends at the first move from square 0 or the first the
// scratch board does not allow, which is not played.
std::vector<std::string> LineMoveTexts(TChessBoard& scratch, std::span<const TMove> line);
