#pragma once
#include "game/chess_board.h"

#include <optional>
#include <string>

// Why a set-up position cannot start a game of a variant: the message and the caption of its box.
struct TSetupRefusal {
    std::string Text;
    std::string Caption;
};

// Checks a position before a game of the variant (1 chess, 2 Kinglet, 3 Shatranj, 4 Self-take; any other
// value is taken as chess) starts from it: kings, pawns on the back ranks, too many pieces of a kind and a
// side that could capture the opposing king. Empty when the position is accepted; otherwise the first
// failure found.
std::optional<TSetupRefusal> SetupPositionRefusal(const TPosition& position, int variant);
