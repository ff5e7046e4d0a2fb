#pragma once
#include <string>

// What the title says after the window's caption: the variant, the sides the computer plays and the file
// the game was loaded from or saved to (its name only; none when the game has no file), e.g.
// "Chess - computer plays Black - mygame.pgn".
std::string TitleDetails(int variant, int computerWhite, int computerBlack, const std::string& gameFile);
