#include "control/game_controller.h"
#include "control/opening_book.h"

#include <algorithm>

// The computer's own search or ponder ends without its move, and it keeps its sides: leaving the mode
// gives it the move again when it is its turn. The clocks go on from the moment the mode ends.
void TGameController::SetAnalysing(bool on) {
    if (on == Study.Analysing) return;
    StopSearchWithoutMove();
    Study.Analysing = on;
    Study.Analysed = false;
    Study.Halted = false;
    Study.HintDue = false;
    ComputerMovePending = 0;
    if (on) {
        Platform.StartTimer(AnalysisTimerId, AnalysisTimerMs);
    } else {
        Platform.KillTimer(AnalysisTimerId);
        OldTime = Platform.TickCount();
        if (GameBoard->GameStatus() == 0 && ComputerToMove()) ComputerMovePending = 1;
    }
    ClearAnalysis();
    UpdateAllGraphics(0);
}

bool TGameController::HintPossible() const {
    return !Study.Analysing && !SetupMode && !Searching && !LongJobRunning && GameBoard->GameStatus() == 0 &&
           !ComputerToMove();
}

void TGameController::RequestHint() {
    if (!HintPossible()) return;
    if (Pondering) {
        Study.HintDue = true;
        Searcher->ExitWithoutMove();
        return;
    }
    FindHint();
}

TMove TGameController::ShownHint() const {
    if (Study.Hint.From == 0 || Study.Analysing || SetupMode || Settings.Variant != Study.HintVariant ||
        GameBoard->GetPosition() != Study.HintPosition)
        return {};
    return Study.Hint;
}

// Analysis runs from the ticks and never inside another search: a nested tick only follows the search
// on the stack, and stops it once the board has left its position.
bool TGameController::StudyTick() {
    if (Closed) return true;
    if (!Study.Analysing) {
        if (Study.HintSearching && Platform.TickCount() - SearchStartTick >= HintSearchMs)
            Study.Running->ExitWithMove();
        if (!Study.HintDue || Searching || Pondering || SetupMode) return false;
        Study.HintDue = false;
        if (HintPossible()) FindHint();
        return true;
    }
    OldTime = Platform.TickCount();
    if (Searching || Pondering) {
        FollowAnalysis();
        return true;
    }
    if (!SetupMode && !LongJobRunning && (!Study.Analysed || BoardLeftAnalysedPosition())) StartAnalysis();
    return true;
}

bool TGameController::BoardLeftAnalysedPosition() const {
    return GameBoard->GetPosition() != Study.AnalysedPosition || Settings.Variant != Study.AnalysedVariant ||
           Searcher.get() != Study.AnalysedBy;
}

// The line is shown as soon as it deepens or changes, and once a second for the node count.
void TGameController::FollowAnalysis() {
    if (!Study.AnalysisSearching) return;
    if (SetupMode || BoardLeftAnalysedPosition()) {
        Study.Running->ExitWithoutMove();
        return;
    }
    if (!Settings.Display.ShowAnalysis) return;
    const TPath path = Study.Running->GetPrincipalPath();
    const long now = Platform.TickCount();
    if (path.depth == Study.ShownDepth && path.value == Study.ShownScore &&
        path.moves[0].SameSquares(Study.ShownMove) && now - Study.ShownTick < 1000)
        return;
    Study.ShownDepth = path.depth;
    Study.ShownScore = path.value;
    Study.ShownMove = path.moves[0];
    Study.ShownTick = now;
    DrawCurrentSearchPath(path);
    Platform.Invalidate();
}

// Searches until something stops it: a new position (the next tick starts again there), Stop Search
// (the line stays until the position changes) or the end of the search itself. A finished game has no
// line.
void TGameController::StartAnalysis() {
    Study.Analysed = true;
    Study.Halted = false;
    Study.AnalysedPosition = GameBoard->GetPosition();
    Study.AnalysedVariant = Settings.Variant;
    Study.AnalysedBy = Searcher.get();
    Study.ShownDepth = -1;
    if (GameBoard->GameStatus() != 0) {
        ClearAnalysis();
        UpdateAllGraphics(0);
        return;
    }
    Study.AnalysisSearching = true;
    Study.Running = Searcher.get();
    const TPath result = Analyse();
    Study.Running = nullptr;
    Study.AnalysisSearching = false;
    if (StopRequested) {
        CloseWindow();
        return;
    }
    if (!Study.Analysing || BoardLeftAnalysedPosition())
        ClearAnalysis();
    else if (result.moves[0].From == 0 && !Study.Halted)
        Study.Analysed = false;
    UpdateAllGraphics(0);
}

// A short search (the level's limits, and no more than HintSearchMs) unless the book knows the position.
void TGameController::FindHint() {
    Study.Hint = TMove{};
    if (HintFromBook()) return;
    const TPosition root = GameBoard->GetPosition();
    Time.SetStartTick(Platform.TickCount());
    InitialiseSearchParameters();
    Study.HintSearching = true;
    Study.Running = Searcher.get();
    const int depth = Searcher->GetMaxDepth();
    if (const TStrengthLevel* level = FindStrengthLevel(StrengthLevelNumber)) {
        Searcher->SetMaxDepth(std::min(depth, level->Depth));
        Searcher->SetNodeLimit(level->Nodes);
    }
    TSearcher& searcher = *Searcher;
    const TPath result = SearchForMove();
    searcher.SetNodeLimit(0);
    searcher.SetMaxDepth(depth);
    Study.Running = nullptr;
    Study.HintSearching = false;
    RetiredSearchers.clear();
    if (StopRequested) {
        CloseWindow();
        return;
    }
    if (result.moves[0].From != 0 && GameBoard->GetPosition() == root) {
        Study.Hint = result.moves[0];
        Study.HintPosition = root;
        Study.HintVariant = Settings.Variant;
    } else {
        ClearAnalysis();
    }
    UpdateAllGraphics(0);
}

// The book's move, as the computer would take it; asking leaves the computer's own use of the book as it
// was.
bool TGameController::HintFromBook() {
    TMove move;
    const int inBook = InBook;
    const bool found = BookMayBeUsed(InBook, Settings.Openings, Settings.Variant, *GameBoard,
                                     Settings.ComputerWhite, Settings.ComputerBlack) &&
                       GetOpening(move);
    InBook = inBook;
    if (!found) return false;
    RootSnapshot = GameBoard->GetPosition();
    move.Captured = static_cast<std::int8_t>(GameBoard->GetSquare(move.To));
    LastPath = TPath{};
    LastPath.moves[0] = move;
    Study.Hint = move;
    Study.HintPosition = RootSnapshot;
    Study.HintVariant = Settings.Variant;
    UpdateAllGraphics(0);
    return true;
}
