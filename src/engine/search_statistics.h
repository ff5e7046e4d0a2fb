#pragma once
#include <cstdint>

// The profile of one searcher's work: call counts and the ticks spent per routine, reset by whoever
// starts a search and printed in the timings report. Each searcher keeps its own, so searchers running
// side by side never share a counter. 64-bit so that long searches cannot overflow them.
struct TSearchStatistics {
    std::int64_t GMLCalls = 0, GMLCMCalls = 0, GQMLCalls = 0, GQMLCMCalls = 0, MakeMoveCalls = 0;
    std::int64_t EvaluateCalls = 0, HashCalls = 0, HashSuccesses = 0, StoreHashMoveCalls = 0;
    std::int64_t Case1Calls = 0, Case2Calls = 0, Case3Calls = 0, Case4Calls = 0;
    std::int64_t GetMoveListTimer = 0, GetQuickMoveListTimer = 0, MakeMoveTimer = 0, EvaluateTimer = 0;
    std::int64_t GetHashMoveTimer = 0, StoreHashMoveTimer = 0;
    std::int64_t Case1Timer = 0, Case2Timer = 0, Case3Timer = 0, Case4Timer = 0;

    // For a new search: the call counts 1, so that every quotient of the report is defined, the timers 0.
    void Reset() {
        *this = TSearchStatistics{};
        for (std::int64_t* calls :
             {&EvaluateCalls, &StoreHashMoveCalls, &GQMLCMCalls, &GMLCMCalls, &GQMLCalls, &GMLCalls,
              &MakeMoveCalls, &HashSuccesses, &HashCalls, &Case1Calls, &Case2Calls, &Case3Calls, &Case4Calls})
            *calls = 1;
    }
};
