#pragma once
// The games of a PGN collection, read for the Load Game list with the progress shown.
#include "control/platform.h"
#include "game/pgn_index.h"

#include <string>
#include <vector>

// Reads the games of the file into 'games' in slices, showing how far it has come and letting the window
// handle its events between them; false, with 'games' untouched, when the user cancelled.
bool ListPGNGames(TPlatform& platform, const std::string& path, std::vector<TPGNGameEntry>& games);
