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

// Loads the first game of the file; false, with the board unchanged, when the file cannot be opened or its
// FEN tag gives no playable position.
bool LoadPGN(TChessBoard& board, const std::string& fileName);

// Loads the game that begins 'offset' bytes into the file (an offset of a game list), as LoadPGN does.
bool LoadPGNAt(TChessBoard& board, const std::string& fileName, long offset);

// Loads the first game of a PGN text, as LoadPGN does for a file.
bool LoadPGNText(TChessBoard& board, const std::string& text);

// The game as SavePGN writes it: the tags, an empty line and the move text ended by the result. The board
// ends at the last move.
std::string PGNText(TChessBoard& board, const std::string& event);

// Writes the game with the Event, FEN (when not from the standard start), Variant and Result tags and the
// move text on one line, ended by the result. A nonzero append adds it after two newlines at the end of the
// file. The board ends at the last move. Returns false, leaving the game marked unsaved, when the file could
// not be written.
bool SavePGN(TChessBoard& board, const std::string& fileName, int append, const std::string& event);
