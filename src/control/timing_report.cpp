/*
 * Turns the global profiling counters into a multi-line report and formats a one-line node log
 * entry. ResetProfilingCounters has to run before a search and TimingReport after it, since the
 * counters are shared globals that otherwise carry over. The line helpers all go through Format
 * for the text and Quotient for the divisions.
 */
#include "control/timing_report.h"

#include "engine/globals.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Output beyond 255 characters is cut off, still terminated. Arguments are not converted to fit
// the format, so callers cast 64-bit values to the int or long that %i or %li expects.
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

// The average uses the full 64-bit values, not the narrowed ones printed beside it: 50 ms over 200
// calls reads 50ms/200=0.2500ms.
std::string ActLine(const char* name, std::int64_t timer, std::int64_t calls) {
    return Format("%s ACT %ims/%i=%.4fms\n", name, static_cast<int>(timer), static_cast<int>(calls),
                  Quotient(static_cast<double>(timer), static_cast<double>(calls)));
}

// The same timer is divided twice, by calls and by nodes: 50 ms with 200 calls and 1000 nodes
// gives 0.2500 ms per call and pn=0.0500.
std::string CaseLine(int number, std::int64_t timer, std::int64_t calls, std::int64_t nodes) {
    return Format("Case %i ACT %ims/%i=%.4fms pn=%.4fms\n", number, static_cast<int>(timer),
                  static_cast<int>(calls), Quotient(static_cast<double>(timer), static_cast<double>(calls)),
                  Quotient(static_cast<double>(timer), static_cast<double>(nodes)));
}

std::string PerNodeLine(const char* name, std::int64_t timer, std::int64_t calls, std::int64_t nodes) {
    const double callsPerNode = Quotient(static_cast<double>(calls), static_cast<double>(nodes));
    return Format("%s Calls/Node %.2f, Time %.4fms\n", name, callsPerNode,
                  Quotient(static_cast<double>(timer), static_cast<double>(calls)) * callsPerNode);
}

// The fraction is dropped, and a search timed at 0 seconds reports 0.
long NodesPerSecond(std::int64_t nodes, float seconds) {
    return static_cast<long>(Quotient(static_cast<double>(nodes), seconds));
}

} // namespace

std::string TimingReport(std::int64_t nodes, float seconds, int score, int depth) {
    std::string text;
    text += Format("Searched %li nodes in %f Seconds\n", static_cast<long>(nodes), seconds);
    text += Format("Nodes/Seconds = %li\n", NodesPerSecond(nodes, seconds));
    // Seconds per node times 1000 gives milliseconds: 2 seconds over 100,000 nodes is 0.0200 ms.
    text += Format("Average time spent at each node = %.4fms\n",
                   Quotient(seconds, static_cast<double>(nodes)) * 1000);
    // Both counters start at 1, so a search that never probes the table reads 1/1.
    text += Format("Hash Successes = %i/%i\n", static_cast<int>(HashSuccesses), static_cast<int>(HashCalls));
    text += Format("Score %i\n", score);
    text += Format("Depth %i\n", depth);
    // Moves generated divided by generator calls; with the starting 1 in each, 100 calls yielding
    // 3500 moves give 3501/101, shown as 34.7.
    text += Format("Average Number of Moves Generated %.1f\n",
                   Quotient(static_cast<double>(GMLCMCalls), static_cast<double>(GMLCalls)));
    text += Format("Average Number of QuickMoves Generated %.1f\n",
                   Quotient(static_cast<double>(GQMLCMCalls), static_cast<double>(GQMLCalls)));
    text += ActLine("MakeMove", MakeMoveTimer, MakeMoveCalls);
    text += ActLine("GetMoveList", GetMoveListTimer, GMLCalls);
    text += ActLine("GetQuickMoveList", GetQuickMoveListTimer, GQMLCalls);
    // Hash reads have no call counter of their own name: HashCalls serves both here and in the
    // success ratio above.
    text += ActLine("GetHashMove", GetHashMoveTimer, HashCalls);
    text += ActLine("StoreHashMove", StoreHashMoveTimer, StoreHashMoveCalls);
    text += ActLine("Evaluate", EvaluateTimer, EvaluateCalls);
    text += CaseLine(1, Case1Timer, Case1Calls, nodes);
    text += CaseLine(2, Case2Timer, Case2Calls, nodes);
    text += CaseLine(3, Case3Timer, Case3Calls, nodes);
    text += CaseLine(4, Case4Timer, Case4Calls, nodes);
    // The same timers and counters again, now weighted by how often each routine runs per node,
    // which shows its share of the cost of a node.
    text += PerNodeLine("MakeMove", MakeMoveTimer, MakeMoveCalls, nodes);
    text += PerNodeLine("GetMoveList", GetMoveListTimer, GMLCalls, nodes);
    text += PerNodeLine("GetQuickMoveList", GetQuickMoveListTimer, GQMLCalls, nodes);
    text += PerNodeLine("GetHashMove", GetHashMoveTimer, HashCalls, nodes);
    text += PerNodeLine("StoreHashMove", StoreHashMoveTimer, StoreHashMoveCalls, nodes);
    text += PerNodeLine("Evaluate", EvaluateTimer, EvaluateCalls, nodes);
    return text;
}

std::string NodeLogLine(std::int64_t nodes, float seconds) {
    // Without nodes there is no rate to print, so the line says so instead. Otherwise the bracket
    // holds whole nodes per second: 5000 nodes in 2 seconds end in [2500].
    if (nodes <= 0) return "No nodes searched (may be book move)";
    return Format("Searched %li nodes in %f Seconds [%i]", static_cast<long>(nodes), seconds,
                  static_cast<int>(Quotient(static_cast<double>(nodes), seconds)));
}

void ResetProfilingCounters() {
    // Starting at 1 makes each count read one too high, so 10 calls show as 11. A counter added to
    // the report must be added here as well, or it keeps its value from the search before.
    for (std::int64_t* counter :
         {&EvaluateCalls, &StoreHashMoveCalls, &GQMLCMCalls, &GMLCMCalls, &GQMLCalls, &GMLCalls,
          &MakeMoveCalls, &HashSuccesses, &HashCalls, &Case1Calls, &Case2Calls, &Case3Calls, &Case4Calls})
        *counter = 1;
    // Timers are only ever dividends in the report, so 0 is a valid start and adds no time that
    // was not measured.
    for (std::int64_t* timer :
         {&StoreHashMoveTimer, &GetHashMoveTimer, &MakeMoveTimer, &EvaluateTimer, &GetQuickMoveListTimer,
          &GetMoveListTimer, &Case1Timer, &Case2Timer, &Case3Timer, &Case4Timer})
        *timer = 0;
}
