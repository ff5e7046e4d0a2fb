#pragma once
#include <string>

// The log switches, from the options file and the Logs menu, and the files they write to; a path stays
// empty until its switch is first on.
struct TLogSettings {
    int Verbose = 0;
    int PrintInfo = 0; // the Timings switch; the tick accumulators run only while it is on
    int PrintPV = 0;
    std::string VerbosePath;
    std::string NodesPath;
    std::string TimingsPath;
    std::string PVPath;
    std::string PVHtmlPath;
};

// For the parts that may run with no logs at all (tests, tools): every switch off.
inline const TLogSettings NoLogs{};

// How the searcher is driven, handed over by its driver before each search.
struct TSearchMode {
    int Pondering = 0;    // searching on the opponent's time
    int ShowThinking = 0; // an engine host: report the progress
    TLogSettings Logs;
};
