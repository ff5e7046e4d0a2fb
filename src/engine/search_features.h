#pragma once
// The selective-search techniques of the searcher, each a switch so that a host can offer it as an option
// and a match can measure it alone. All are on in a new searcher.

struct TSearchFeatures {
    // The principal line is searched with the full window, every other move with a null window; the
    // pruning below applies off the principal line only, and table cut-offs too.
    bool PrincipalVariation = true;
    // The null move skips more plies the deeper the node, and near the endgame a reduced search of the
    // node itself confirms its fail-high (zugzwang). Needs the null move itself on (UseNullMove).
    bool AdaptiveNullMove = true;
    // Near the leaves: a static score far above beta answers the node (reverse futility), one far below
    // alpha asks the quiescence search whether anything can lift it (razoring).
    bool ReverseFutility = true;
    bool Razoring = true;
    // Near the leaves, quiet moves that cannot lift the static score to alpha, and quiet moves late in
    // the list, are not searched.
    bool Futility = true;
    bool LateMovePruning = true;
    // Late quiet moves are searched shallower by a cut that grows with the logarithms of the depth left
    // and of the move's number, less on the principal line, for killers and counter moves, around checks
    // and for moves with a good history, more for a bad one (instead of one or two plies).
    bool GradedReductions = true;
    // Captures are ordered and, in the quiescence search, pruned by what the exchange on the square wins.
    bool StaticExchange = true;
    // Quiet moves: history with a decay (needs UseHistory), the reply that refuted the opponent's last
    // move, and the history of a move following the last one (needs UseHistory).
    bool QuietHistory = true;
    bool CounterMoves = true;
    bool ContinuationHistory = true;
    // A node without a table move is searched one ply shallower.
    bool InternalIterativeReduction = true;
    // No node searches for a mate longer than one already found.
    bool MateDistancePruning = true;

    bool operator==(const TSearchFeatures&) const = default;
};
