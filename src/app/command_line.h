#pragma once
#include <string>
#include <vector>

// What the command line asks for: engine mode (xboard or UCI), a PGN file to load at start, the working
// folder, or only the version.
struct TCommandLine {
    int WinBoard = 0;
    int Uci = 0;
    std::string PGNFile;
    bool ShowVersion = false;
    // --folder DIR: the folder of the program's files instead of the current one.
    std::string Folder;
    // --data-folder: the user's data folder for the program ($XDG_DATA_HOME/yarvo), as the desktop
    // entry starts it.
    bool DataFolder = false;
    // What was wrong with the options: --folder without its folder.
    std::string Error;
};

// The arguments after the program name. Switches match without regard to letter case. A PGN argument is
// found by ".pgn" in any letter case but keeps its own spelling, since file names here are case-sensitive;
// a later one replaces an earlier one. The folder after --folder (or in --folder=DIR) keeps its spelling
// and is never taken for a PGN file.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);
