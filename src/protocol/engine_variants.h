#pragma once
#include "control/game_controller.h"
#include "game/chess_board.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The games an engine host may ask for, by the names xboard hosts know them by.
struct TEngineVariant {
    const char* Name;
    // The Variant setting: 1 chess, 2 Kinglet, 3 Shatranj, 4 Self-take.
    int Variant;
};
const std::vector<TEngineVariant>& EngineVariants();
// The variant of that name, if it is one of them.
std::optional<int> VariantNamed(const std::string& name);

// A board of the variant on the position of a FEN; null when the FEN cannot be read or the position
// cannot be played.
std::unique_ptr<TChessBoard> BoardOfFen(int variant, const std::string& fen);

// The game goes on as the variant from its start: the variant's board and searcher, the clocks from the
// start.
void PlayVariant(TGameController& game, int variant);
