/*
 * Replays a game on a board of its own, searches each position for a fixed time and turns the
 * scores into marked mistakes. AnalyseGame lends the searcher a host whose message pump keeps the
 * time and notices a cancel; AnalysePosition gives one result per position, and MarkMistakes
 * compares neighbouring results once all are there. Scores are kept from White's side throughout.
 * A cancel discards the whole analysis.
 */
#include "control/game_analysis.h"

#include "control/board_factory.h"
#include "engine/search_host.h"
#include "game/eval_note.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The progress box is brought up to date this often while a position is searched.
constexpr long ProgressIntervalMs = 100;

// The promotion piece counts too, since the same squares with another piece lead to a different
// position.
bool SameMove(const TMove& a, const TMove& b) {
    return a.SameSquares(b) && a.Promote == b.Promote;
}

// The score of a position where the game has ended, from White's side; none while it goes on.
std::optional<int> FinishedScore(int status) {
    // Codes 1, 7 and 8 score as won for White, 2, 6 and 9 as won for Black, and other nonzero
    // codes as level.
    switch (status) {
    case 0: return std::nullopt;
    case 1:
    case 7:
    case 8: return MateScore;
    case 2:
    case 6:
    case 9: return -MateScore;
    default: return 0;
    }
}

// The searcher's way out while a position is searched: each pump lets the window in, keeps the progress
// box up to date, ends the search once its time is up and abandons it when the user cancels.
class TAnalysisHost : public TSearchHost {
  public:
    TAnalysisHost(const TAnalysisRun& run, int positions) : Run(run), Positions(positions) {}

    // Must run before each search, because the pump uses the searcher and start tick set here.
    void Begin(TSearcher& searcher, int ply) {
        Searcher = &searcher;
        Ply = ply;
        StartTick = Run.Platform.TickCount();
        ShowProgressNow(StartTick);
    }
    bool KeepsOwnTime() const override { return false; }
    void PumpOneMessage() override {
        Run.Platform.PumpOneMessage();
        const long now = Run.Platform.TickCount();
        if (now - LastShown >= ProgressIntervalMs) ShowProgressNow(now);
        // Read after the pump, so a stop request set by a message just handled takes effect in the
        // same call.
        if (Run.StopRequested) Cancelled = true;
        if (Cancelled)
            Searcher->ExitWithoutMove();
        else if (now - StartTick >= Run.MsPerMove)
            Searcher->ExitWithMove();
    }

    // Stays set once true, so it ends the running search at the next pump and then the loop in
    // AnalyseGame.
    bool Cancelled = false;

  private:
    void ShowProgressNow(long now) {
        LastShown = now;
        const std::string text =
            "Analysing position " + std::to_string(Ply + 1) + " of " + std::to_string(Positions);
        // Ply counts from 0, so the bar shows the work done before this position: ply 20 of 41
        // gives 48, and the last one stays below 100.
        if (!Run.Platform.ShowProgress(text, 100 * Ply / Positions)) Cancelled = true;
    }

    const TAnalysisRun& Run;
    const int Positions;
    TSearcher* Searcher = nullptr;
    int Ply = 0;
    long StartTick = 0;
    long LastShown = 0;
};

TPlyAnalysis AnalysePosition(TChessBoard& board, TSearcher& searcher, TAnalysisHost& host, int ply,
                             TPlatform& platform) {
    TPlyAnalysis result;
    // A finished game has nothing to search, so Depth stays 0 and BestMove empty.
    if (const std::optional<int> score = FinishedScore(board.GameStatus())) {
        result.Score = *score;
        return result;
    }
    host.Begin(searcher, ply);
    searcher.StaleHashTable();
    searcher.SetInitialPosition(board);
    TSearchLimits limits;
    limits.StartTick = platform.TickCount();
    searcher.SetLimits(limits);
    const TPath path = searcher.Search();
    // The search scores for the side to move; 150 with Black to move is stored as -150.
    result.Score = board.GetMover() == 0 ? path.value : -path.value;
    result.Depth = path.depth;
    result.BestMove = path.moves[0];
    return result;
}

} // namespace

// The start position counts as one, hence the added 1: if the board departs from the analysis at
// move 11, ten moves match and 11 positions hold. The cap by Plies gives 0 for an empty analysis.
int TGameAnalysis::PliesOf(const TChessBoard& board) const {
    if (board.GetInitialPosition() != Start) return 0;
    std::size_t same = 0;
    while (same < Moves.size() && static_cast<int>(same) < board.TotalMovesMade() &&
           SameMove(board.GetMove(static_cast<int>(same) + 1), Moves[same]))
        ++same;
    return static_cast<int>(std::min(same + 1, Plies.size()));
}

void MarkMistakes(TGameAnalysis& analysis) {
    std::vector<std::size_t> candidates[2];
    const int firstMover = analysis.Start[SideToMove] != 0 ? 1 : 0;
    for (std::size_t i = 1; i < analysis.Plies.size(); ++i) {
        // Plies[i] follows move i, so the first mover made the odd-numbered moves.
        const int mover = (firstMover + static_cast<int>(i) - 1) % 2;
        const int sign = mover == 0 ? 1 : -1;
        auto capped = [&](const TPlyAnalysis& ply) {
            // Capping keeps changes within a won or lost position from counting: a fall from 9500
            // to 1200 gives a drop of 0.
            return std::clamp(sign * ply.Score, -MistakeScoreCap, MistakeScoreCap);
        };
        TPlyAnalysis& ply = analysis.Plies[i];
        // Positive when the mover lost ground: Black's move taking the score from -50 to 80 gives
        // 50 - (-80) = 130. A gain gives a negative drop.
        ply.Drop = capped(analysis.Plies[i - 1]) - capped(ply);
        ply.Mistake = false;
        if (ply.Drop >= MistakeDrop) candidates[mover].push_back(i);
    }
    for (std::vector<std::size_t>& side : candidates) {
        // Largest drops come first, and the stable sort lets the earlier move win a tie for the
        // last mark.
        std::stable_sort(side.begin(), side.end(), [&](std::size_t a, std::size_t b) {
            return analysis.Plies[a].Drop > analysis.Plies[b].Drop;
        });
        for (std::size_t k = 0; k < side.size() && k < MistakesPerSide; ++k)
            analysis.Plies[side[k]].Mistake = true;
    }
}

std::optional<TGameAnalysis> AnalyseGame(const TAnalysisRun& run, const TChessBoard& game,
                                         TSearcher& searcher) {
    TGameAnalysis analysis;
    analysis.Start = game.GetInitialPosition();
    analysis.MsPerMove = run.MsPerMove;
    for (int i = 1; i <= game.TotalMovesMade(); ++i) analysis.Moves.push_back(game.GetMove(i));
    const std::unique_ptr<TChessBoard> board = NewBoard(run.Variant, analysis.Start);
    // One more than the moves, as the start position is searched too.
    const int positions = static_cast<int>(analysis.Moves.size()) + 1;
    TAnalysisHost host(run, positions);
    run.Platform.BeginProgress("Analyse Game");
    searcher.SetHost(&host);
    for (int ply = 0; ply < positions && !host.Cancelled; ++ply) {
        analysis.Plies.push_back(AnalysePosition(*board, searcher, host, ply, run.Platform));
        // The last position has no move after it.
        if (ply + 1 < positions) board->MakeMove(analysis.Moves[static_cast<std::size_t>(ply)], 1);
    }
    // The host lives on this stack frame, so the searcher must let go of it before the return.
    searcher.SetHost(nullptr);
    run.Platform.EndProgress();
    // Checked before marking, since a cancel can leave plies missing or the last one cut short.
    if (host.Cancelled) return std::nullopt;
    MarkMistakes(analysis);
    return analysis;
}
