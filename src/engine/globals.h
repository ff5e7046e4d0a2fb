#pragma once
#include <cstdint>

// What stays process-wide in the searcher: the tick count.

// Milliseconds from a monotonic clock, or from the source installed here (the platform's tick count, a
// virtual clock in tests); null restores the monotonic clock.
long GetTickCount();
void SetTickSource(long (*source)());

// Adds the ticks spent in a scope to an accumulator; reading the clock costs more than a fast
// primitive, so it only happens while the timings log is on.
class TTickTimer {
  public:
    TTickTimer(std::int64_t& accumulator, bool timingsOn)
        : Accumulator(accumulator), Start(timingsOn ? GetTickCount() : 0), Active(timingsOn) {}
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
