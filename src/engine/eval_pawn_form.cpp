#include "engine/eval_parts.h"
#include "engine/searcher.h"

#include <cstdint>

namespace {

// Ranks and files seen from one side: 'ahead' is towards the enemy's home rank.
template <bool White> struct TSideView {
    bool Ahead(int rank, int than) const { return White ? rank > than : rank < than; }
    int Relative(int rank) const { return White ? rank : 9 - rank; }
    // The side's rearmost and foremost pawn of a file (0 or 9 when it has none).
    int Rear(const TPawnFiles& pawns, int file) const { return White ? pawns.Low[file] : pawns.High[file]; }
    int Front(const TPawnFiles& pawns, int file) const { return White ? pawns.High[file] : pawns.Low[file]; }
};

// The rearmost pawn of a file is backward when the pawns of both side files stand ahead of it (or are
// missing, one of them at most) and an enemy pawn guards the square in front of it.
template <bool White>
bool IsBackward(const TSideView<White>& side, const TPawnFiles& own, int file,
                const TPawnAttacks& pawnAttacks) {
    const int r = side.Rear(own, file);
    if (!own.On(file - 1) && !own.On(file + 1)) return false;
    for (int f : {file - 1, file + 1})
        if (own.On(f) && !side.Ahead(side.Rear(own, f), r)) return false;
    return pawnAttacks.By(!White, file * 10 + (White ? r + 1 : r - 1));
}

// The foremost pawn of a file is a candidate when no enemy pawn stands in front of it on its file and its
// helpers (own pawns beside or behind it on the side files) are at least as many as the enemy pawns ahead
// of it there, one of those at least (else it has passed).
template <bool White>
bool IsCandidate(const TSideView<White>& side, const TPawnFiles& own, const TPawnFiles& enemy, int file) {
    const int r = side.Front(own, file);
    if (side.Ahead(side.Front(enemy, file), r)) return false;
    int helpers = 0, guards = 0;
    for (int f : {file - 1, file + 1}) {
        helpers += own.On(f) && !side.Ahead(side.Rear(own, f), r);
        guards += side.Ahead(side.Front(enemy, f), r);
    }
    return guards > 0 && helpers >= guards;
}

// What the pawns alone decide, counted for both sides and weighed afterwards, so that a change of the
// weights (the tuner makes them) never meets a stale count.
struct TPawnForm {
    int Backward = 0;       // White's backward pawns less Black's
    int CandidateRanks = 0; // the ranks White's candidates have come, less Black's
};

template <bool White>
void CountForm(const TPawnFiles& own, const TPawnFiles& enemy, const TPawnAttacks& pawnAttacks,
               TPawnForm& form) {
    const TSideView<White> side;
    const int sign = White ? 1 : -1;
    for (int f = 1; f <= 8; ++f) {
        if (!own.On(f)) continue;
        if (IsBackward(side, own, f, pawnAttacks)) form.Backward += sign;
        if (IsCandidate(side, own, enemy, f))
            form.CandidateRanks += sign * (side.Relative(side.Front(own, f)) - 1);
    }
}

// The forms of recent pawn structures, by the squares of both sides' pawns: the search meets the same
// few structures again and again. One table per thread, so parallel searches share none of it.
struct TPawnFormEntry {
    std::uint64_t WhitePawns = ~std::uint64_t{0};
    std::uint64_t BlackPawns = 0;
    TPawnForm Form;
};
constexpr int PawnFormEntries = 2048;
thread_local TPawnFormEntry PawnFormCache[PawnFormEntries];

const TPawnForm& FormOf(const TPawnFiles& whitePawns, const TPawnFiles& blackPawns,
                        const TPawnAttacks& pawnAttacks) {
    const std::uint64_t mixed = (pawnAttacks.WhitePawns ^ (pawnAttacks.BlackPawns * 0x9E3779B97F4A7C15ull));
    TPawnFormEntry& entry = PawnFormCache[(mixed * 0xD6E8FEB86659FD93ull) >> (64 - 11)];
    if (entry.WhitePawns != pawnAttacks.WhitePawns || entry.BlackPawns != pawnAttacks.BlackPawns) {
        entry.WhitePawns = pawnAttacks.WhitePawns;
        entry.BlackPawns = pawnAttacks.BlackPawns;
        entry.Form = {};
        CountForm<true>(whitePawns, blackPawns, pawnAttacks, entry.Form);
        CountForm<false>(blackPawns, whitePawns, pawnAttacks, entry.Form);
    }
    return entry.Form;
}

} // namespace

TTapered PawnFormBalance(const TSearcher& searcher, const TPawnFiles& whitePawns,
                         const TPawnFiles& blackPawns, const TPawnAttacks& pawnAttacks) {
    const TEvalWeights& w = searcher.EvalWeights;
    const TPawnForm& form = FormOf(whitePawns, blackPawns, pawnAttacks);
    TTapered score;
    score.Add(w.BackwardPawn, -form.Backward);
    score.Add(w.CandidatePasser, form.CandidateRanks);
    return score;
}
