#include "engine/globals.h"
#include "engine/search_host.h"
#include "engine/searcher.h"

#include <cstdio>

// Every 500 evaluations the single-threaded program lets the outside in: one window message in the
// graphical mode; time checks, thinking lines and the input watch in engine mode.
void TSearcher::PollHost() {
    static int messageCountdown = 0;
    static int protocolCountdown = 0;
    if (!Mode.EngineMode && ++messageCountdown >= 500) {
        messageCountdown = 0;
        if (StopFlag == 0)
            if (TSearchHost* host = InstalledSearchHost()) host->PumpOneMessage();
    }
    if (++protocolCountdown >= 500) {
        protocolCountdown = 0;
        if (Mode.EngineMode) EngineDuties();
    }
}

void TSearcher::EngineDuties() {
    static long lastThinking = 0;
    long now = GetTickCount();
    if (now - lastThinking > 1000 && Mode.ShowThinking) {
        lastThinking = now;
        WriteThinkingLine();
    }
    TSearchHost* host = InstalledSearchHost();
    if (Mode.Pondering) {
        if (StopFlag == 0 && host && host->InputWaiting()) ExitWithMove();
        return;
    }
    // Once the host has closed the input nobody will read a move: the search ends without one.
    if (host && host->InputClosed()) {
        ExitWithoutMove();
        return;
    }
    const bool haveMove = PrincipalPath.moves[0].From != 0;
    if (EngineStopDue(Limits, now - Limits.StartTick, ScoreStable != 0, haveMove)) ExitWithMove();
}

void TSearcher::WriteThinkingLine() {
    TSearchHost* host = InstalledSearchHost();
    if (!host) return;
    std::string moves = " ";
    for (int i = 0; i < 8 && PrincipalPath.moves[i].From != 0; ++i) {
        char text[8];
        TranslateMove(PrincipalPath.moves[i], text);
        moves += text;
    }
    char line[96];
    std::snprintf(line, sizeof line, "%d %d %ld %lld ", static_cast<int>(PrincipalPath.depth),
                  PrincipalPath.value, (GetTickCount() - Limits.StartTick) / 10,
                  static_cast<long long>(NodeCount));
    host->WriteThinking(line + moves + "\n");
}
