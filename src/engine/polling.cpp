#include "engine/globals.h"
#include "engine/search_host.h"
#include "engine/searcher.h"

// Every 500 evaluations the searcher keeps its node limit and lets the outside in: one window message in the
// graphical mode; time checks, progress and the input watch for an engine host; the main searcher's signal
// for a helper.
void TSearcher::PollHost() {
    if (++PollCountdown < 500) return;
    PollCountdown = 0;
    if (PublishedTotal) PublishNodes();
    if (StopSignal && StopSignal->load(std::memory_order_relaxed)) StopFlag = 1;
    if (NodeLimit > 0 && NodeCount >= NodeLimit) ExitWithMove();
    if (!Host) return;
    if (!Host->KeepsOwnTime()) {
        if (StopFlag == 0) Host->PumpOneMessage();
        return;
    }
    EngineDuties();
}

void TSearcher::EngineDuties() {
    const long now = GetTickCount();
    if (now - LastProgressTick > 1000 && Mode.ShowThinking) {
        LastProgressTick = now;
        Host->ReportProgress(Progress());
    }
    if (Mode.Pondering) {
        if (StopFlag == 0 && Host->InputWaiting()) ExitWithMove();
        return;
    }
    // Once the host has closed the input nobody will read a move: the search ends without one.
    if (Host->InputClosed()) {
        ExitWithoutMove();
        return;
    }
    Host->ServeInput(*this);
    const bool haveMove = PrincipalPath.moves[0].From != 0;
    if (EngineStopDue(Limits, now - Limits.StartTick, ScoreStable != 0, haveMove)) ExitWithMove();
}

// A helper's count starts again at each search and after the first pass of the deepening.
void TSearcher::PublishNodes() {
    if (NodeCount < PublishedNodes) PublishedNodes = 0;
    PublishedTotal->fetch_add(NodeCount - PublishedNodes, std::memory_order_relaxed);
    PublishedNodes = NodeCount;
}

TSearchProgress TSearcher::Progress() const {
    TSearchProgress progress;
    progress.Depth = PrincipalPath.depth;
    progress.SelectiveDepth = SelectiveDepth;
    progress.Score = PrincipalPath.value;
    progress.Milliseconds = GetTickCount() - Limits.StartTick;
    progress.Nodes = SearchNodes();
    for (int i = 0; i < MaxPly && PrincipalPath.moves[i].From != 0; ++i)
        progress.Line.push_back(PrincipalPath.moves[i]);
    return progress;
}
