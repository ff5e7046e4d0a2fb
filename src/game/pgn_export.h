#pragma once
#include "game/chess_board.h"

#include <string>
#include <string_view>

// The PGN export format, as other programs read it: the tag pairs one to a line, the seven of the roster
// first, and the move text in lines of at most MaxMoveTextLine characters, its tokens separated by single
// spaces.
inline constexpr std::size_t MaxMoveTextLine = 79;

// The tag section and its empty line: the roster in its order with "?" (or "????.??.??") for what 'tags'
// leaves unknown and 'result' as the Result; then SetUp and FEN when the game does not start from the
// standard position, and the Variant, which the board gives; then the other tags of 'tags' in their order.
// The board must stand at the start of its game.
std::string ExportTagSection(const TChessBoard& board, const TGameTags& tags, const std::string& result);

// The move text ended by the result and a line break: move numbers counted on from the start position's
// fullmove number, "N..." before a Black move that begins the game or follows a comment, mate marked '#',
// and the comments and glyphs of the board's record after their moves. The board ends at the last move.
std::string ExportMoveText(TChessBoard& board, const std::string& result);
