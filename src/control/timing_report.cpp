/*
 * Turns a searcher's counters and timers into plain text: a profile of many lines and a one-line
 * summary for the node log. TimingReport appends its lines in a fixed order, each formatted by
 * Format directly or through a small line builder. Averages and rates go through Quotient, so a
 * zero count needs no check at the call. Nothing is kept between calls; the text depends on the
 * arguments alone.
 */
#include "control/timing_report.h"

#include <cstdarg>
#include <cstdio>

namespace {

// The buffer holds 255 characters and the closing zero; vsnprintf cuts longer output there, its
// line feed included, so the names passed in must stay short.
std::string Format(const char* format, ...) {
    char line[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    return line;
}

// A search stopped before its first node has no per-node figures; they read 0 instead of infinity.
double Quotient(double dividend, double divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

// The average is per call: 50 ms over 200 calls prints "50ms/200=0.2500ms". The casts match %i,
// since variadic arguments are not converted to the format's types.
std::string ActLine(const char* name, std::int64_t timer, std::int64_t calls) {
    return Format("%s ACT %ims/%i=%.4fms\n", name, static_cast<int>(timer), static_cast<int>(calls),
                  Quotient(static_cast<double>(timer), static_cast<double>(calls)));
}

// Divides the same time twice, by calls and by nodes: 30 ms in 60 calls over 1000 nodes gives
// 0.5000ms and pn=0.0300ms.
std::string CaseLine(int number, std::int64_t timer, std::int64_t calls, std::int64_t nodes) {
    return Format("Case %i ACT %ims/%i=%.4fms pn=%.4fms\n", number, static_cast<int>(timer),
                  static_cast<int>(calls), Quotient(static_cast<double>(timer), static_cast<double>(calls)),
                  Quotient(static_cast<double>(timer), static_cast<double>(nodes)));
}

// Time per call times calls per node gives the time per node: 50 ms, 200 calls and 1000 nodes make
// 0.25 * 0.20 = 0.0500ms. With no calls or no nodes both figures are 0.
std::string PerNodeLine(const char* name, std::int64_t timer, std::int64_t calls, std::int64_t nodes) {
    const double callsPerNode = Quotient(static_cast<double>(calls), static_cast<double>(nodes));
    return Format("%s Calls/Node %.2f, Time %.4fms\n", name, callsPerNode,
                  Quotient(static_cast<double>(timer), static_cast<double>(calls)) * callsPerNode);
}

// The cast drops the fraction: 1000 nodes in 1.5 seconds give 666.
long NodesPerSecond(std::int64_t nodes, float seconds) {
    return static_cast<long>(Quotient(static_cast<double>(nodes), seconds));
}

} // namespace

std::string TimingReport(const TSearchStatistics& statistics, std::int64_t nodes, float seconds, int score,
                         int depth) {
    std::string text;
    text += Format("Searched %li nodes in %f Seconds\n", static_cast<long>(nodes), seconds);
    text += Format("Nodes/Seconds = %li\n", NodesPerSecond(nodes, seconds));
    // Seconds become milliseconds here, while the statistics' timers below are printed as
    // milliseconds unscaled.
    text += Format("Average time spent at each node = %.4fms\n",
                   Quotient(seconds, static_cast<double>(nodes)) * 1000);
    text += Format("Hash Successes = %i/%i\n", static_cast<int>(statistics.HashSuccesses),
                   static_cast<int>(statistics.HashCalls));
    text += Format("Score %i\n", score);
    text += Format("Depth %i\n", depth);
    text += Format(
        "Average Number of Moves Generated %.1f\n",
        Quotient(static_cast<double>(statistics.GMLCMCalls), static_cast<double>(statistics.GMLCalls)));
    text += Format(
        "Average Number of QuickMoves Generated %.1f\n",
        Quotient(static_cast<double>(statistics.GQMLCMCalls), static_cast<double>(statistics.GQMLCalls)));
    text += ActLine("MakeMove", statistics.MakeMoveTimer, statistics.MakeMoveCalls);
    text += ActLine("GetMoveList", statistics.GetMoveListTimer, statistics.GMLCalls);
    text += ActLine("GetQuickMoveList", statistics.GetQuickMoveListTimer, statistics.GQMLCalls);
    text += ActLine("GetHashMove", statistics.GetHashMoveTimer, statistics.HashCalls);
    text += ActLine("StoreHashMove", statistics.StoreHashMoveTimer, statistics.StoreHashMoveCalls);
    text += ActLine("Evaluate", statistics.EvaluateTimer, statistics.EvaluateCalls);
    text += CaseLine(1, statistics.Case1Timer, statistics.Case1Calls, nodes);
    text += CaseLine(2, statistics.Case2Timer, statistics.Case2Calls, nodes);
    text += CaseLine(3, statistics.Case3Timer, statistics.Case3Calls, nodes);
    text += CaseLine(4, statistics.Case4Timer, statistics.Case4Calls, nodes);
    text += PerNodeLine("MakeMove", statistics.MakeMoveTimer, statistics.MakeMoveCalls, nodes);
    text += PerNodeLine("GetMoveList", statistics.GetMoveListTimer, statistics.GMLCalls, nodes);
    text += PerNodeLine("GetQuickMoveList", statistics.GetQuickMoveListTimer, statistics.GQMLCalls, nodes);
    text += PerNodeLine("GetHashMove", statistics.GetHashMoveTimer, statistics.HashCalls, nodes);
    text += PerNodeLine("StoreHashMove", statistics.StoreHashMoveTimer, statistics.StoreHashMoveCalls, nodes);
    text += PerNodeLine("Evaluate", statistics.EvaluateTimer, statistics.EvaluateCalls, nodes);
    return text;
}

// A count of zero or less gets the fixed text, so the division below always has nodes to count;
// zero seconds still reads [0].
std::string NodeLogLine(std::int64_t nodes, float seconds) {
    if (nodes <= 0) return "No nodes searched (may be book move)";
    return Format("Searched %li nodes in %f Seconds [%i]", static_cast<long>(nodes), seconds,
                  static_cast<int>(Quotient(static_cast<double>(nodes), seconds)));
}
