#pragma once
#include <cstdint>
#include <string>

// Process-wide state shared by the searcher and the controller that drives it. The controller sets the
// switches and paths; the searcher adds to the statistics counters.

// Modes, set by the controller before each computer move.
extern int WinBoard;     // engine mode: protocol on stdin/stdout
extern int Pondering;    // searching on the opponent's time
extern int showAnalysis; // engine mode: print thinking lines

// Log switches and paths (empty until their switch is first on).
extern int Verbose;
extern int PrintInfo; // the Timings switch; the tick accumulators below run only while it is on
extern int PrintPV;
extern std::string workingDirectory;
extern std::string VERBOSE;
extern std::string NODES;
extern std::string TIMINGS;
extern std::string PV;
extern std::string PV2;

// Joins the working directory and a file name.
std::string WorkingPath(const std::string& name);

// Statistics, reset and printed by the controller. 64-bit so that long searches cannot overflow them.
extern std::int64_t GMLCalls, GMLCMCalls, GQMLCalls, GQMLCMCalls, MakeMoveCalls;
extern std::int64_t EvaluateCalls, HashCalls, HashSuccesses, StoreHashMoveCalls;
extern std::int64_t Case1Calls, Case2Calls, Case3Calls, Case4Calls;
extern std::int64_t GetMoveListTimer, GetQuickMoveListTimer, MakeMoveTimer, EvaluateTimer;
extern std::int64_t GetHashMoveTimer, StoreHashMoveTimer;
extern std::int64_t Case1Timer, Case2Timer, Case3Timer, Case4Timer;

// Milliseconds from a monotonic clock, or from the source installed here (the platform's tick count, a
// virtual clock in tests); null restores the monotonic clock.
long GetTickCount();
void SetTickSource(long (*source)());

// Adds the ticks spent in a scope to an accumulator; reading the clock costs more than a fast
// primitive, so it only happens while the timings log is on.
class TTickTimer {
  public:
    explicit TTickTimer(std::int64_t& accumulator)
        : Accumulator(accumulator), Start(PrintInfo ? GetTickCount() : 0), Active(PrintInfo != 0) {}
    ~TTickTimer() {
        if (Active) Accumulator += GetTickCount() - Start;
    }
    TTickTimer(const TTickTimer&) = delete;
    TTickTimer& operator=(const TTickTimer&) = delete;

  private:
    std::int64_t& Accumulator;
    long Start;
    bool Active;
};
