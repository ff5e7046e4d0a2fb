#include "app/loaded_games.h"

#include "control/board_factory.h"
#include "game/loaded_game.h"

void InstallLoadedGame(TYarvoWindow& window, std::unique_ptr<TChessBoard> board, int variant) {
    window.Game.SetupMode = 0;
    window.Game.Settings.Variant = variant;
    window.Game.TakeNextGameNumber();
    // Makes the searcher of the variant; the loaded game then takes the place of the fresh board.
    window.Game.CreateSearcherAndBoard();
    window.Game.GameBoard = std::move(board);
    window.Game.EnteredMove.From = 0;
}

void InstallPosition(TYarvoWindow& window, const TPosition& position) {
    window.Game.TakeNextGameNumber();
    window.Game.SetupPosition = position;
    window.Game.SetupMode = 1;
    window.Game.CreateSearcherAndBoard();
    window.Game.SetupMode = 0;
    window.Game.EnteredMove.From = 0;
}

void ShowLoadedGame(TYarvoWindow& window) {
    window.Game.LastPath.moves[0].From = 0;
    window.Game.UpdateAllGraphics(0);
    window.Game.Settings.ComputerWhite = 0;
    window.Game.Settings.ComputerBlack = 0;
}

bool ReadPlayableFen(const std::string& text, int variant, TPosition& position) {
    if (TChessBoard::TranslateFenToBoard(text, position) < 1) return false;
    return IsPlayablePosition(*NewBoard(variant), position);
}
