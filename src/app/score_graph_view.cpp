/*
 * Turns the shown analysis into graph data: a score for each half-move and the indices of the
 * mistakes.
 */
#include "app/score_graph_view.h"

TScoreGraph ScoreGraphOf(const TGameController& game) {
    TScoreGraph graph;
    int plies = 0;
    const TGameAnalysis* analysis = game.ShownAnalysis(plies);
    // Without an analysis the graph stays empty.
    if (!analysis) return graph;
    for (int ply = 0; ply < plies; ++ply) {
        const TPlyAnalysis& position = analysis->Plies[static_cast<std::size_t>(ply)];
        graph.Scores.push_back(position.Score);
        if (position.Mistake) graph.Mistakes.push_back(ply);
    }
    return graph;
}
