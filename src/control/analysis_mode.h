#pragma once
#include "game/chess_board.h"
#include "game/move.h"

class TSearcher;

// What analysis mode and the hint keep from one tick to the next (control/analysis_mode.cpp).
struct TStudyState {
    bool Analysing = false;
    // The position, variant and searcher of the last analysis started; a change of any of them
    // means the board's position is no longer the one analysed.
    bool Analysed = false;
    TPosition AnalysedPosition{};
    int AnalysedVariant = 0;
    const TSearcher* AnalysedBy = nullptr;
    // The searcher of the analysis or hint search running now; null when none runs.
    TSearcher* Running = nullptr;
    // A search of analysis mode or of a hint is the one running now.
    bool AnalysisSearching = false;
    // Stop Search ended the analysis of this position: it starts again on the next position.
    bool Halted = false;
    bool HintSearching = false;
    // A hint asked for while a ponder search was on the stack, started by the next tick.
    bool HintDue = false;
    // The hint found, with the position it was found in.
    TMove Hint;
    TPosition HintPosition{};
    int HintVariant = 0;
    // What the analysis box last showed of the running analysis, and when.
    int ShownDepth = -1;
    int ShownScore = 0;
    TMove ShownMove;
    long ShownTick = 0;
};

// The timer that starts and follows the analysis between the ticks of the clocks.
constexpr unsigned int AnalysisTimerId = 3;
constexpr int AnalysisTimerMs = 50;
// The longest a hint thinks, whatever the time control allows.
constexpr long HintSearchMs = 1000;
