#include "engine/eval_parts.h"
#include "engine/searcher.h"

#include <bit>

namespace {

// Calls visit(square) for each man of a piece list, given by its count cell.
template <class Visit> inline void EachOf(const unsigned int* pos, int list, Visit&& visit) {
    for (unsigned int i = 1; i <= pos[list]; ++i) visit(static_cast<int>(pos[list + i]));
}

// By square, the squares a knight there reaches and the squares next to a king there (its own included).
struct TLeaperBits {
    std::uint64_t Knight[PositionSize] = {};
    std::uint64_t KingZone[PositionSize] = {};
    constexpr TLeaperBits() {
        constexpr int jumps[8] = {21, 19, 12, 8, -8, -12, -19, -21};
        constexpr int steps[9] = {0, 1, -1, 10, -10, 11, -11, 9, -9};
        for (int s = 11; s <= 88; ++s) {
            if (!OnBoard(s)) continue;
            for (int jump : jumps)
                if (OnBoard(s + jump)) Knight[s] |= SquareBits.Of[s + jump];
            for (int step : steps)
                if (OnBoard(s + step)) KingZone[s] |= SquareBits.Of[s + step];
        }
    }
};
constexpr TLeaperBits LeaperBits{};

// Bit number of a square in the boards of bits.
constexpr int BitOf(int square) {
    return (square / 10 - 1) * 8 + square % 10 - 1;
}

// By square, the squares along its file and rank and along its diagonals; by two squares of one line, the
// squares between them.
struct TLineBits {
    std::uint64_t Straight[PositionSize] = {};
    std::uint64_t Diagonal[PositionSize] = {};
    std::uint64_t Between[64][64] = {};
    constexpr TLineBits() {
        constexpr int straight[4] = {10, -10, 1, -1};
        constexpr int diagonal[4] = {11, -11, 9, -9};
        for (int s = 11; s <= 88; ++s) {
            if (!OnBoard(s)) continue;
            for (int step : straight) Walk(s, step, Straight[s]);
            for (int step : diagonal) Walk(s, step, Diagonal[s]);
        }
    }
    constexpr void Walk(int from, int step, std::uint64_t& line) {
        std::uint64_t passed = 0;
        for (int t = from + step; OnBoard(t); t += step) {
            line |= SquareBits.Of[t];
            Between[BitOf(from)][BitOf(t)] = passed;
            passed |= SquareBits.Of[t];
        }
    }
};
constexpr TLineBits LineBits{};

// Pieces that reach the squares next to the enemy king, and their attack units.
struct TKingAttack {
    int Units = 0;
    int Attackers = 0;
    void Add(int squares, int units) {
        if (squares == 0) return;
        Units += squares * units;
        ++Attackers;
    }
    int Danger(int scale) const {
        if (Attackers < 2) return 0;
        const int u = std::min(Units, 40);
        return scale * u * u / 16;
    }
};

// The squares of a zone a line piece on 'from' attacks: those of its lines with no man between.
inline int LineHits(int from, std::uint64_t lines, std::uint64_t zone, std::uint64_t occupied) {
    int hits = 0;
    for (std::uint64_t targets = lines & zone; targets != 0; targets &= targets - 1)
        hits += (LineBits.Between[BitOf(from)][std::countr_zero(targets)] & occupied) == 0;
    return hits;
}

// A minor piece on the fourth to sixth rank that no enemy pawn on a side file can come to attack.
inline bool IsOutpost(int s, bool white, const TPawnFiles& enemyPawns) {
    const int f = s / 10, r = s % 10;
    if (white) return r >= 4 && r <= 6 && enemyPawns.High[f - 1] <= r && enemyPawns.High[f + 1] <= r;
    return r >= 3 && r <= 5 && enemyPawns.Low[f - 1] >= r && enemyPawns.Low[f + 1] >= r;
}

// One side's terms; the shatranj elephant and counsellor are no bishop and queen, so only the knights and
// rooks of that game are scored here.
template <bool white>
[[gnu::always_inline]] inline TTapered SideActivity(const TSearcher& searcher, const unsigned int* pos,
                                                    const TPawnFiles& enemyPawns,
                                                    const TPawnAttacks& pawnAttacks, std::uint64_t occupied) {
    const TEvalWeights& w = searcher.EvalWeights;
    const bool chessPieces = searcher.Variant != ShatranjVariant;
    const int king = static_cast<int>(pos[white ? BlackKingSquare : WhiteKingSquare]);
    TTapered score;
    TKingAttack attack;
    auto outpost = [&](int s, const TTaperedWeight& weight) {
        if (!IsOutpost(s, white, enemyPawns)) return;
        score.Add(weight, 1);
        if (pawnAttacks.By(white, s)) score.Add(w.OutpostGuarded, 1);
    };
    // A knight's squares: those no own pawn holds and no enemy pawn guards.
    const std::uint64_t knightRoom = ~(pawnAttacks.PawnsOf(white) | pawnAttacks.By(!white));
    const std::uint64_t zoneBits = LeaperBits.KingZone[king];
    EachOf(pos, white ? WhiteKnightList : BlackKnightList, [&](int s) {
        const std::uint64_t reach = LeaperBits.Knight[s];
        score.Add(w.KnightMobility, std::popcount(reach & knightRoom) - 4);
        if ((reach & zoneBits) != 0) attack.Add(std::popcount(reach & zoneBits), w.KnightAttackUnits);
        outpost(s, w.KnightOutpost);
    });
    EachOf(pos, white ? WhiteRookList : BlackRookList, [&](int s) {
        attack.Add(LineHits(s, LineBits.Straight[s], zoneBits, occupied), w.RookAttackUnits);
    });
    if (chessPieces) {
        EachOf(pos, white ? WhiteBishopList : BlackBishopList, [&](int s) {
            outpost(s, w.BishopOutpost);
            attack.Add(LineHits(s, LineBits.Diagonal[s], zoneBits, occupied), w.BishopAttackUnits);
        });
        EachOf(pos, white ? WhiteQueenList : BlackQueenList, [&](int s) {
            const std::uint64_t lines = LineBits.Straight[s] | LineBits.Diagonal[s];
            attack.Add(LineHits(s, lines, zoneBits, occupied), w.QueenAttackUnits);
        });
    }
    score.Mg += attack.Danger(w.KingDanger);
    return score;
}

[[gnu::always_inline]] inline TTapered BothSides(const TSearcher& searcher, const unsigned int* pos,
                                                 const TPawnFiles& whitePawns, const TPawnFiles& blackPawns,
                                                 const TPawnAttacks& pawnAttacks, std::uint64_t occupied) {
    const TTapered white = SideActivity<true>(searcher, pos, blackPawns, pawnAttacks, occupied);
    const TTapered black = SideActivity<false>(searcher, pos, whitePawns, pawnAttacks, occupied);
    return {white.Mg - black.Mg, white.Eg - black.Eg};
}

// The knight terms count bits; the processor's own count, where it has one, does that at once.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("popcnt"))) TTapered
BothSidesCounting(const TSearcher& searcher, const unsigned int* pos, const TPawnFiles& whitePawns,
                  const TPawnFiles& blackPawns, const TPawnAttacks& pawnAttacks, std::uint64_t occupied) {
    return BothSides(searcher, pos, whitePawns, blackPawns, pawnAttacks, occupied);
}
const bool HasBitCount = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt") != 0;
}();
#endif

} // namespace

TTapered ActivityBalance(const TSearcher& searcher, const unsigned int* pos, const TPawnFiles& whitePawns,
                         const TPawnFiles& blackPawns, const TPawnAttacks& pawnAttacks,
                         std::uint64_t occupied) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasBitCount) return BothSidesCounting(searcher, pos, whitePawns, blackPawns, pawnAttacks, occupied);
#endif
    return BothSides(searcher, pos, whitePawns, blackPawns, pawnAttacks, occupied);
}
