/*
 * Runs suite positions without a window: each gets a fresh board and searcher, and the time limit
 * is checked whenever the search pumps a message. CreateSearcherAndBoard must come before
 * BeginSuiteSearch, which uses the searcher.
 */
#include "control/suite_host.h"

#include "engine/globals.h"

void TStandaloneSuiteHost::CreateSearcherAndBoard(const TPosition& setup) {
    Search.reset();
    Board = std::make_unique<TChessBoard>(setup);
    Search = std::make_unique<TSearcher>(HashSizeK);
}

void TStandaloneSuiteHost::BeginSuiteSearch(long long timeLimitMs, long startTick) {
    // Counted from the caller's tick, not from the one read below.
    Deadline = startTick + timeLimitMs;
    TSearchLimits limits;
    limits.StartTick = GetTickCount(); // the principal-variation lines time the search from here
    Search->SetLimits(limits);
    Timed = true;
    ++Searches;
    Search->SetHost(this);
}

void TStandaloneSuiteHost::EndSuiteSearch() {
    Timed = false;
    Search->SetHost(nullptr);
}

void TStandaloneSuiteHost::PumpOneMessage() {
    Platform.PumpOneMessage();
    if (Timed && Search && Platform.TickCount() > Deadline) StopAtSuiteTimeLimit(*Search);
}
