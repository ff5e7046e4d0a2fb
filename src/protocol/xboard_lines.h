#pragma once
#include "engine/search_host.h"
#include "game/move.h"

#include <string>

// The xboard protocol's lines of the engine, each ending in a line feed.

#include "game/chess_board.h"

// A move in coordinates, "e2e4" or "e7e8q", as both protocols write it; 50 (and 0) mark no promotion.
std::string CoordinateText(TMove move);
// Whether the token starts with a move in coordinates: a file letter a to h, a rank digit 1 to 8, twice.
bool IsCoordinateMove(const std::string& token);
// Whether a move's fifth character names a piece a pawn may become: q, r, b or n in either case.
bool NamesPromotionPiece(char letter);
// The move of such a token on the board. A fifth letter q, r, b or n (either case) names the promotion;
// without one a pawn reaching its last rank becomes a queen, and any other move promotes nothing.
TMove CoordinateMove(const TChessBoard& board, const std::string& token);

// "move e7e5", or with the promotion letter "move e7e8q".
std::string XBoardMoveLine(TMove move);

// Whether two reports show the same depth, score and line (the moves by their squares): the line of a
// move played is shown again only when the search went on past its last report.
bool ShowsSameLine(const TSearchProgress& a, const TSearchProgress& b);

// "depth score centiseconds nodes  line" with the first eight moves of the line, each followed by a space.
std::string XBoardThinkingLine(const TSearchProgress& progress);
