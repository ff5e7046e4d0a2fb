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

// The same zones square by square, for the walks along lines.
struct TKingZones {
    bool Near[PositionSize][PositionSize] = {};
    constexpr TKingZones() {
        for (int k = 11; k <= 88; ++k)
            for (int s = 11; s <= 88; ++s) {
                const int df = k / 10 - s / 10, dr = k % 10 - s % 10;
                Near[k][s] = OnBoard(k) && OnBoard(s) && df >= -1 && df <= 1 && dr >= -1 && dr <= 1;
            }
    }
};
constexpr TKingZones KingZones{};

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

// The squares next to the king a line attacks, the first man's square included.
template <int Step>
[[gnu::always_inline]] inline int RayHits(const unsigned int* pos, int from, const bool* zone) {
    int hits = 0;
    int s = from + Step;
    for (; OnBoard(s) && pos[s] == Empty; s += Step) hits += zone[s];
    if (OnBoard(s)) hits += zone[s];
    return hits;
}

// The squares next to the king a rook or queen on 'from' attacks; only the lines through the three-by-three
// zone around the king are walked.
[[gnu::always_inline]] inline int StraightHits(const unsigned int* pos, int from, int king,
                                               const bool* zone) {
    const int df = king / 10 - from / 10, dr = king % 10 - from % 10;
    int hits = 0;
    if (std::abs(dr) <= 1) {
        if (df >= 0) hits += RayHits<10>(pos, from, zone);
        if (df <= 0) hits += RayHits<-10>(pos, from, zone);
    }
    if (std::abs(df) <= 1) {
        if (dr >= 0) hits += RayHits<1>(pos, from, zone);
        if (dr <= 0) hits += RayHits<-1>(pos, from, zone);
    }
    return hits;
}

[[gnu::always_inline]] inline int DiagonalHits(const unsigned int* pos, int from, int king,
                                               const bool* zone) {
    const int df = king / 10 - from / 10, dr = king % 10 - from % 10;
    int hits = 0;
    if (std::abs(df - dr) <= 2) {
        if (df >= 0) hits += RayHits<11>(pos, from, zone);
        if (df <= 0) hits += RayHits<-11>(pos, from, zone);
    }
    if (std::abs(df + dr) <= 2) {
        if (df >= 0) hits += RayHits<9>(pos, from, zone);
        if (df <= 0) hits += RayHits<-9>(pos, from, zone);
    }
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
                                                    const TPawnAttacks& pawnAttacks) {
    const TEvalWeights& w = searcher.EvalWeights;
    const bool chessPieces = searcher.Variant != ShatranjVariant;
    const int king = static_cast<int>(pos[white ? BlackKingSquare : WhiteKingSquare]);
    const bool* zone = KingZones.Near[king];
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
    EachOf(pos, white ? WhiteRookList : BlackRookList,
           [&](int s) { attack.Add(StraightHits(pos, s, king, zone), w.RookAttackUnits); });
    if (chessPieces) {
        EachOf(pos, white ? WhiteBishopList : BlackBishopList, [&](int s) {
            outpost(s, w.BishopOutpost);
            attack.Add(DiagonalHits(pos, s, king, zone), w.BishopAttackUnits);
        });
        EachOf(pos, white ? WhiteQueenList : BlackQueenList, [&](int s) {
            attack.Add(StraightHits(pos, s, king, zone) + DiagonalHits(pos, s, king, zone),
                       w.QueenAttackUnits);
        });
    }
    score.Mg += attack.Danger(w.KingDanger);
    return score;
}

[[gnu::always_inline]] inline TTapered BothSides(const TSearcher& searcher, const unsigned int* pos,
                                                 const TPawnFiles& whitePawns, const TPawnFiles& blackPawns,
                                                 const TPawnAttacks& pawnAttacks) {
    const TTapered white = SideActivity<true>(searcher, pos, blackPawns, pawnAttacks);
    const TTapered black = SideActivity<false>(searcher, pos, whitePawns, pawnAttacks);
    return {white.Mg - black.Mg, white.Eg - black.Eg};
}

// The knight terms count bits; the processor's own count, where it has one, does that at once.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("popcnt"))) TTapered
BothSidesCounting(const TSearcher& searcher, const unsigned int* pos, const TPawnFiles& whitePawns,
                  const TPawnFiles& blackPawns, const TPawnAttacks& pawnAttacks) {
    return BothSides(searcher, pos, whitePawns, blackPawns, pawnAttacks);
}
const bool HasBitCount = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt") != 0;
}();
#endif

} // namespace

TTapered ActivityBalance(const TSearcher& searcher, const unsigned int* pos, const TPawnFiles& whitePawns,
                         const TPawnFiles& blackPawns, const TPawnAttacks& pawnAttacks) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasBitCount) return BothSidesCounting(searcher, pos, whitePawns, blackPawns, pawnAttacks);
#endif
    return BothSides(searcher, pos, whitePawns, blackPawns, pawnAttacks);
}
