#pragma once
// The names of the games saved after every move: "AutoSave" + the game number in decimal + the variant's
// saved-game extension, in the working directory.
#include <optional>
#include <string>

// The file name of a game: 1 chess ".yar", 2 Kinglet ".ykl", 3 Shatranj ".ysh", 4 Self-take ".yst", no
// extension for any other variant value.
std::string AutoSaveName(int gameNumber, int variant);

// The game number after the highest one an auto-saved file in the folder already has (of any variant), 0
// when there is none, so a new session's games never overwrite those of an earlier one.
int FirstUnusedAutoSaveNumber(const std::string& folder);

// Makes the file of a game's auto-saves, empty, so that another copy of the program working in the same
// folder takes another number: the first number from 'from' on whose name for the variant nobody holds
// (an exclusive create). Nothing when no file can be made in the folder.
std::optional<int> ClaimAutoSaveNumber(const std::string& folder, int from, int variant);
