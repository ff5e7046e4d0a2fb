// The statistics that order quiet moves: what refuted lines before, by squares and by the move they answer.
#include "engine/searcher.h"

#include <cstdlib>

namespace {

// The tables saturate at this size: every update moves an entry part of the way towards it.
constexpr int HistoryLimit = 16384;

void Nudge(std::int16_t& entry, int bonus) {
    int value = entry;
    value += bonus - value * std::abs(bonus) / HistoryLimit;
    entry = static_cast<std::int16_t>(std::clamp(value, -HistoryLimit, HistoryLimit));
}

} // namespace

int TSearcher::PreviousMoveIndex(const unsigned int* pos, int ply) const {
    if (ply < 1 || ply > MaxPly) return -1;
    const TMove& last = CurrentPath[ply - 1];
    if (last.From == 0 || !IsPieceCode(static_cast<int>(pos[last.To]))) return -1;
    return ContinuationIndex(static_cast<int>(pos[last.To]), last.To);
}

void TSearcher::RewardQuietMoves(const unsigned int* pos, int ply, int depth, const TMove& best,
                                 const TMove* tried, int triedCount) {
    const int previous = PreviousMoveIndex(pos, ply);
    if (Features.CounterMoves && previous >= 0) CounterMoves[previous / 89][previous % 89] = best;
    if (!UseHistory || !Features.QuietHistory) return;
    const int bonus = std::min(32 * depth * depth, 4096);
    const unsigned int side = pos[SideToMove] & 1u;
    auto update = [&](const TMove& move, int amount) {
        Nudge(QuietHistory[side][move.From][move.To], amount);
        if (Features.ContinuationHistory && previous >= 0)
            Nudge(ContinuationHistory[previous][ContinuationIndex(static_cast<int>(pos[move.From]), move.To)],
                  amount);
    };
    update(best, bonus);
    for (int i = 0; i < triedCount; ++i) update(tried[i], -bonus);
}
