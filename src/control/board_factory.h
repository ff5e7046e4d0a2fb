#pragma once
#include "engine/searcher.h"
#include "game/chess_board.h"

#include <memory>

// The board and searcher of a variant (1 chess, 2 Kinglet, 3 Shatranj, 4 Self-take); any other value is
// taken as chess, since nothing else has rules to play by.
std::unique_ptr<TChessBoard> NewBoard(int variant);
std::unique_ptr<TChessBoard> NewBoard(int variant, const TPosition& position);
// The searcher logs its table's sizing to the logs.
std::unique_ptr<TSearcher> NewSearcher(int variant, int hashSizeK, const TLogSettings& logs);
