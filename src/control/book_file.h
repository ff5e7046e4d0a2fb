#pragma once
// The book file's line format. The file is replaced whole or not at all (game/safe_files.h).
#include <string>

// One line of the book file: "<compact FEN> W <n> B <n> D <n>\n".
std::string FormatBookLine(const std::string& key, int whiteWins, int blackWins, int draws);
