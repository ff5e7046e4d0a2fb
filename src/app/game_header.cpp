#include "app/game_header.h"

#include "app/loaded_games.h"
#include "app/move_texts.h"

namespace {

std::string PlayerName(int computerPlays) {
    return computerPlays ? "Yarvo" : "Other";
}

} // namespace

TGameHeader GameHeaderOf(const TGameController& game) {
    TGameHeader header;
    header.White = PlayerName(game.Settings.ComputerWhite);
    header.Black = PlayerName(game.Settings.ComputerBlack);
    header.Event = ProposedEvent(game.Settings);
    header.Result = GameResultText(*game.GameBoard);
    return header;
}
