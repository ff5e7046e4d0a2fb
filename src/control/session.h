#pragma once
#include "game/move.h"

#include <string>

// Process-wide state of the controller beside the searcher's (engine/globals.h): file paths built at
// start and the figures the analysis box shows.

extern std::string CommandLinePGN; // PGN file named on the command line, empty when none
extern std::string OPTIONS;        // the options file
extern std::string OPENINGS;       // the opening book
extern std::string SUITESUMMARY;   // the test-suite summary
extern long oldtime;               // tick of the last clock update
extern int globalNodes;            // node count last shown in the analysis box
extern int globalDepth;            // depth last shown in the analysis box
extern TMove globalPVMove;         // first move of the path last shown

// The file names the program keeps in its working directory.
inline constexpr const char* OptionsFileName = "zererore.opt";
inline constexpr const char* OpeningsFileName = "zererore.opn";
inline constexpr const char* SuiteSummaryFileName = "summary.suite";
