#pragma once
// The steps that put a game or position read from a file or the clipboard in place of the game on the
// board, shared by the file commands, the game list and Paste.
#include "app/yarvo_window.h"

#include <memory>
#include <string>

// The loaded game, on a board of the variant, replaces the game. It takes a new number, as after New Game,
// so its moves are auto-saved beside the replaced game.
void InstallLoadedGame(TYarvoWindow& window, std::unique_ptr<TChessBoard> board, int variant);

// A position replaces the game; the variant stays. Like a loaded game it starts a new game number.
void InstallPosition(TYarvoWindow& window, const TPosition& position);

// A loaded game or position is new to the computer, which plays neither side of it until told to.
void ShowLoadedGame(TYarvoWindow& window);

// A FEN text whose position the rules of the variant can play, into 'position'. The rules and the searcher
// need a king of each side and a side to move that cannot take a king, so a FEN that gives anything else
// is as unreadable as a text that holds no FEN at all.
bool ReadPlayableFen(const std::string& text, int variant, TPosition& position);
