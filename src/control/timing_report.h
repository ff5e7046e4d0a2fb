#pragma once
#include <cstdint>
#include <string>

#include "engine/search_statistics.h"

// The profile of the last search, built from its searcher's statistics; the timings file holds this text
// alone.
std::string TimingReport(const TSearchStatistics& statistics, std::int64_t nodes, float seconds, int score,
                         int depth);

// The line of the node log for one computer move, without its line feed.
std::string NodeLogLine(std::int64_t nodes, float seconds);
