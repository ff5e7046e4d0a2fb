#pragma once
#include "game/move.h"

#include <cstdint>
#include <vector>

class TSearcher;

// What a running search has found, for a front end to show in its own format.
struct TSearchProgress {
    int Depth = 0;
    // The deepest ply from the root that the iteration has reached, quiescence included.
    int SelectiveDepth = 0;
    // From the side to move at the root, a pawn 100; mate scores lie near 10000.
    int Score = 0;
    long Milliseconds = 0;
    std::int64_t Nodes = 0;
    // The principal line, first move first.
    std::vector<TMove> Line;
};

// The searcher's only way out of the engine library while it runs: the one who starts a search hands
// the searcher a host, which dispatches window messages or watches an engine host's input and shows the
// progress. Without a host the searcher runs silently to its end.
class TSearchHost {
  public:
    virtual ~TSearchHost() = default;
    // An engine host's search keeps its own time, watches the input and reports its progress; the
    // window's leaves all of it to the messages it dispatches.
    virtual bool KeepsOwnTime() const = 0;
    // The window: take one waiting window message, if any, and dispatch it.
    virtual void PumpOneMessage() {}
    // An engine host while pondering: is a command waiting? Must not block.
    virtual bool InputWaiting() { return false; }
    // An engine host: has the other end closed the input? Must not block.
    virtual bool InputClosed() { return false; }
    // An engine host that reads commands during a search (to answer or to stop it) does so here.
    virtual void ServeInput(TSearcher&) {}
    // An engine host with thinking output on: the search so far, about once a second.
    virtual void ReportProgress(const TSearchProgress&) {}
    // Any host: an iteration of the deepening has ended, its line is the searcher's principal path.
    virtual void IterationFinished(const TSearcher&) {}
};
