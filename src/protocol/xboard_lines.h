#pragma once
#include "engine/search_host.h"
#include "game/move.h"

#include <string>

// The xboard protocol's lines of the engine, each ending in a line feed.

// "move e7e5", or with the promotion letter "move e7e8q"; 50 (and 0) mark no promotion.
std::string XBoardMoveLine(TMove move);

// "depth score centiseconds nodes  line" with the first eight moves of the line, each followed by a space.
std::string XBoardThinkingLine(const TSearchProgress& progress);
