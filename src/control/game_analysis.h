#pragma once
#include "control/platform.h"
#include "engine/searcher.h"
#include "game/chess_board.h"

#include <optional>
#include <vector>

// Analyse Game: the searcher's view of every position of a game, for a score graph and for the game's
// eval comments, with the moves that lost the most marked as mistakes.

// One position of the game: the one after that many half-moves.
struct TPlyAnalysis {
    // From White's side, a pawn 100; a forced mate beyond 9000 (game/eval_note.h).
    int Score = 0;
    // The depth the search reached; 0 where the game had ended.
    int Depth = 0;
    // The move the searcher would play here; empty where the game had ended.
    TMove BestMove;
    // How much the move that led here lowered its mover's score, with both scores capped at
    // MistakeScoreCap; 0 for the start position.
    int Drop = 0;
    bool Mistake = false;
};

// A move is a mistake when it lowers its mover's score by a pawn or more; of those only the largest few
// of each side are marked, so that the marks point at the turns of the game.
inline constexpr int MistakeDrop = 100;
inline constexpr int MistakeScoreCap = 1000;
inline constexpr int MistakesPerSide = 3;

struct TGameAnalysis {
    TPosition Start{};
    // The moves analysed, the first one made from Start.
    std::vector<TMove> Moves;
    int MsPerMove = 0;
    // One for each position: Plies[0] the start, Plies[i] after move i.
    std::vector<TPlyAnalysis> Plies;

    // How many positions, from the start on, still are this board's game: none when it starts elsewhere,
    // fewer than all once one of the analysed moves has been replaced.
    int PliesOf(const TChessBoard& board) const;
};

// Fills Drop and Mistake of every ply from the scores.
void MarkMistakes(TGameAnalysis& analysis);

// What the analysis runs with: the window's platform for its time, pump and progress box, and the
// flag a close or Escape sets while it runs.
struct TAnalysisRun {
    TPlatform& Platform;
    const int& StopRequested;
    int Variant = 1;
    int MsPerMove = 1000;
};

// Searches every position of the game on the board, each for the time per move, with the searcher given
// (its options already set) under a progress box that can cancel. The game's board is not touched. None
// when cancelled or stopped.
std::optional<TGameAnalysis> AnalyseGame(const TAnalysisRun& run, const TChessBoard& game,
                                         TSearcher& searcher);
