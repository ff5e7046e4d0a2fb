#include "engine/eval_parts.h"

namespace {

// Enemy pawns coming up the king's file and the files beside it open lines to a king on a wing; one that
// an own pawn stops in front of it opens less.
template <bool defenderWhite>
int StormAgainst(const TEvalWeights& w, const unsigned int* pos, const TPawnFiles& enemyPawns) {
    const int king = static_cast<int>(pos[defenderWhite ? WhiteKingSquare : BlackKingSquare]);
    const int kf = king / 10, kr = defenderWhite ? king % 10 : 9 - king % 10;
    if (kf == 4 || kf == 5 || kr > 2) return 0;
    int penalty = 0;
    for (int f = std::max(kf - 1, 1); f <= std::min(kf + 1, 8); ++f) {
        if (!enemyPawns.On(f)) continue;
        const int front = defenderWhite ? enemyPawns.Low[f] : enemyPawns.High[f];
        const int come = defenderWhite ? 9 - front : front; // ranks from the storming side's home
        if (come < 4) continue;
        const int stop = f * 10 + (defenderWhite ? front - 1 : front + 1);
        const bool stopped = pos[stop] == (defenderWhite ? static_cast<unsigned int>(WPawn)
                                                         : static_cast<unsigned int>(BPawn));
        penalty += stopped ? w.StoppedStormPawn : w.StormPawn[come];
    }
    return penalty;
}

} // namespace

int PawnStormBalance(const TEvalWeights& w, const unsigned int* pos, const TPawnFiles& whitePawns,
                     const TPawnFiles& blackPawns) {
    return StormAgainst<false>(w, pos, whitePawns) - StormAgainst<true>(w, pos, blackPawns);
}
