#pragma once
#include "game/chess_board.h"

#include <string>

// The program's own saved-game text: the start position with its state cells and every move with the clock
// of the side that made it, to the second. The file extension names the variant.
inline constexpr const char* ChessGameExtension = ".yar";
inline constexpr const char* ShatranjGameExtension = ".ysh";
inline constexpr const char* KingletGameExtension = ".ykl";
inline constexpr const char* SelfTakeGameExtension = ".yst";

// The extension for a board's variant.
std::string SavedGameExtension(const TChessBoard& board);

// Writes the game, replacing the file whole or not at all; the board ends at the last move. Returns false,
// leaving the game marked unsaved and the previous file as it was, when the file could not be written; errno
// then says why.
bool SaveGame(TChessBoard& board, const std::string& fileName);

// Reads a saved game into a freshly constructed board of the right class. A file that ends early or holds
// something else keeps what was read up to the first field that does not fit or the first illegal move.
// False, with the board unchanged, when the file is not a regular file, cannot be opened or its start
// position is not playable.
bool LoadGame(TChessBoard& board, const std::string& fileName);
