#pragma once
#include "game/chess_board.h"
#include "game/pgn_reader.h"

#include <cstdio>
#include <string>

// Why reading a game stopped: the reader's result code and the text it delivered last.
struct TPGNLoadStop {
    int Code =
        PGNEndOfFile; // PGNEndOfFile, PGNTag or PGNFenTag (the next game began), PGNMoveText (no legal move)
    std::string Token;
    bool Refused =
        false; // a FEN tag gave a position the rules cannot play; the board holds the standard start
};

// Reads one game, from where the reader stands in the file, into a freshly constructed board of the
// variant. The game ends at the first text that is not a legal move (normally its result token), at the
// first tag after a move, or at the end of the file. Every clock entry is 0. A game with moves whose
// result (its termination marker, else its Result tag) is decided but not shown by its last position is
// left ended as by a resignation or an agreed draw.
TPGNLoadStop LoadPGNGame(TChessBoard& board, TPGNReader& reader, std::FILE* file);

// Loads the first game of the file; false, with the board unchanged, when the file is not a regular file,
// cannot be opened or its FEN tag gives no playable position.
bool LoadPGN(TChessBoard& board, const std::string& fileName);

// Loads the game that begins 'offset' bytes into the file (an offset of a game list), as LoadPGN does.
bool LoadPGNAt(TChessBoard& board, const std::string& fileName, long offset);

// Loads the first game of a PGN text, as LoadPGN does for a file.
bool LoadPGNText(TChessBoard& board, const std::string& text);

// The game as SavePGN writes it, in the export format: the tags, an empty line and the move text ended by
// the result and a line break. 'tags' names the game (its roster and other tags); the Result written is the
// game's own (GameResult), and the start position and variant are the board's. The board ends at the last
// move.
std::string PGNText(TChessBoard& board, const TGameTags& tags);
// The tags of the game's record, with the event given.
std::string PGNText(TChessBoard& board, const std::string& event);

// The game's result as the Result tag gives it: 1-0, 0-1, 1/2-1/2 or *, whichever move the board shows
// (it shows that move again after).
std::string GameResult(TChessBoard& board);

// What goes before a game appended to the file so that an empty line separates it from the game before:
// nothing for an empty or missing file.
std::string PGNAppendSeparator(const std::string& fileName);

// Writes the game as PGNText does. A nonzero append adds it at the end of the file, after an empty line.
// The board ends at the last move. Returns false, leaving the game marked unsaved, when the file could not
// be written; the file is then as it was, and errno says why.
bool SavePGN(TChessBoard& board, const std::string& fileName, int append, const TGameTags& tags);
bool SavePGN(TChessBoard& board, const std::string& fileName, int append, const std::string& event);
