#pragma once
#include "engine/search_mode.h"

#include <string>

// What is process-wide: the mode, the working folder with the program's files in it, the log switches and
// their files, and the PGN file named on the command line. The entry makes one from the command line; the
// controller, the window and the engine-mode session hold it by reference; tests make their own.
struct TSession {
    // The program's files in the folder; the folder is named without a trailing '/'.
    explicit TSession(std::string workingDirectory = ".");

    // Joins the working directory and a file name.
    std::string WorkingPath(const std::string& name) const;

    int WinBoard = 0; // engine mode: protocol on stdin/stdout
    int Uci = 0;      // engine mode speaking UCI from the start
    std::string WorkingDirectory;
    std::string CommandLinePGN; // PGN file named on the command line, empty when none
    std::string OptionsPath;    // the options file
    std::string OpeningsPath;   // the opening book
    std::string SuiteSummaryPath;
    TLogSettings Logs;
};

// The file names the program keeps in its working directory.
inline constexpr const char* OptionsFileName = "zererore.opt";
inline constexpr const char* OpeningsFileName = "zererore.opn";
inline constexpr const char* SuiteSummaryFileName = "summary.suite";
