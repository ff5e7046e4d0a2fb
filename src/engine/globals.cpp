/*
 * Backs the searcher's statistics and the millisecond clock behind TTickTimer, which subtracts two
 * readings, so a source swapped while a timer is open would put a meaningless difference into its
 * accumulator.
 */
#include "engine/globals.h"

#include <chrono>

std::int64_t GMLCalls = 0, GMLCMCalls = 0, GQMLCalls = 0, GQMLCMCalls = 0, MakeMoveCalls = 0;
std::int64_t EvaluateCalls = 0, HashCalls = 0, HashSuccesses = 0, StoreHashMoveCalls = 0;
std::int64_t Case1Calls = 0, Case2Calls = 0, Case3Calls = 0, Case4Calls = 0;
std::int64_t GetMoveListTimer = 0, GetQuickMoveListTimer = 0, MakeMoveTimer = 0, EvaluateTimer = 0;
std::int64_t GetHashMoveTimer = 0, StoreHashMoveTimer = 0;
std::int64_t Case1Timer = 0, Case2Timer = 0, Case3Timer = 0, Case4Timer = 0;

namespace {
long (*TickSource)() = nullptr;
}

void SetTickSource(long (*source)()) {
    TickSource = source;
}

long GetTickCount() {
    if (TickSource) return TickSource();
    using namespace std::chrono;
    // The steady clock's zero point is arbitrary, so only differences between readings mean
    // anything.
    return static_cast<long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
