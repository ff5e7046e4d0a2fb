/*
 * Replaces the window's game with a loaded game or a bare position, resets what is shown and who
 * plays, and accepts a FEN only when it parses and the variant's board can play it.
 */
#include "app/loaded_games.h"

#include "control/board_factory.h"
#include "game/loaded_game.h"

void InstallLoadedGame(TYarvoWindow& window, std::unique_ptr<TChessBoard> board, int variant) {
    window.Game.InstallLoadedGame(std::move(board), variant);
}

void InstallPosition(TYarvoWindow& window, const TPosition& position) {
    window.Game.TakeNextGameNumber();
    window.Game.StartFromPosition(position);
    window.Game.ClearSelection();
}

void ShowLoadedGame(TYarvoWindow& window) {
    window.Game.ForgetShownMove();
    window.Game.UpdateAllGraphics(0);
    window.Game.Settings.ComputerWhite = 0;
    window.Game.Settings.ComputerBlack = 0;
}

bool ReadPlayableFen(const std::string& text, int variant, TPosition& position) {
    // A FEN can parse and still fail the playability check, so 'position' may already be
    // overwritten when the result is false.
    if (TChessBoard::TranslateFenToBoard(text, position) < 1) return false;
    return IsPlayablePosition(*NewBoard(variant), position);
}
