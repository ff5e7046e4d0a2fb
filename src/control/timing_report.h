#pragma once
#include <cstdint>
#include <string>

// The profile of the last search, built from the statistics counters of engine/globals.h; the timings
// file holds this text alone.
std::string TimingReport(std::int64_t nodes, float seconds, int score, int depth);

// The line of the node log for one computer move, without its line feed.
std::string NodeLogLine(std::int64_t nodes, float seconds);

// Sets the statistics counters for a new search: the call counts to 1 so that every quotient of the
// report is defined, the timers to 0.
void ResetProfilingCounters();
