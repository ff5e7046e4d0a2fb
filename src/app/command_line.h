#pragma once
#include <string>
#include <vector>

// What the command line asks for: engine mode, a PGN file to load at start, or only the version.
struct TCommandLine {
    int WinBoard = 0;
    std::string PGNFile;
    bool ShowVersion = false;
};

// The arguments after the program name. Switches match without regard to letter case. A PGN argument is
// found by ".pgn" in any letter case but keeps its own spelling, since file names here are case-sensitive;
// a later one replaces an earlier one.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);
