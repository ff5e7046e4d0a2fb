#include "engine/globals.h"
#include "engine/searcher.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

// The whole position, copied in fixed blocks: at this size plain vector moves beat a string copy, and
// 32-byte moves halve the stores where the processor has them.
template <int Block> inline void CopyBlocks(unsigned int* dst, const unsigned int* src) {
    constexpr int Cells = Block / sizeof(unsigned int);
    constexpr int Whole = SearchPositionSize / Cells * Cells;
    for (int i = 0; i < Whole; i += Cells) std::memcpy(dst + i, src + i, Block);
    for (int i = Whole; i < SearchPositionSize; ++i) dst[i] = src[i];
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) void CopyPositionWide(unsigned int* dst, const unsigned int* src) {
    constexpr int Cells = 8;
    constexpr int Whole = SearchPositionSize / Cells * Cells;
#pragma GCC unroll 32
    for (int i = 0; i < Whole; i += Cells)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)));
    std::memcpy(dst + Whole, src + Whole, (SearchPositionSize - Whole) * sizeof(unsigned int));
}
const bool HasWideMoves = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
inline void CopyPosition(unsigned int* dst, const unsigned int* src) {
    if (HasWideMoves)
        CopyPositionWide(dst, src);
    else
        CopyBlocks<16>(dst, src);
}
#else
inline void CopyPosition(unsigned int* dst, const unsigned int* src) {
    CopyBlocks<16>(dst, src);
}
#endif

// Replaces the entry 'from' of a piece list by 'to'.
inline void MoveInList(unsigned int* pos, int list, unsigned int from, unsigned int to) {
    for (unsigned int i = pos[list]; i >= 1; --i)
        if (pos[list + i] == from) {
            pos[list + i] = to;
            return;
        }
}

// Drops the entry 'square' from a piece list; the last entry takes its place.
inline void RemoveFromList(unsigned int* pos, int list, unsigned int square) {
    unsigned int count = pos[list];
    for (unsigned int i = 1; i <= count; ++i)
        if (pos[list + i] == square) {
            pos[list + i] = pos[list + count];
            pos[list] = count - 1;
            return;
        }
}

inline void AddToList(unsigned int* pos, int list, unsigned int square) {
    pos[list + ++pos[list]] = square;
}

// The moved cell of the rook home square a move starts from or arrives on (0 for other squares).
struct TRookHomes {
    std::int8_t Cell[89] = {};
    constexpr TRookHomes() {
        Cell[11] = WhiteQueenRookMoved;
        Cell[81] = WhiteKingRookMoved;
        Cell[18] = BlackQueenRookMoved;
        Cell[88] = BlackKingRookMoved;
    }
};
constexpr TRookHomes RookHomes{};

inline void SetMovedCell(unsigned int* pos, int square) {
    if (int cell = RookHomes.Cell[square]) pos[cell] = 1;
}

} // namespace

int TSearcher::MakeMove(unsigned int* dst, TMove& move, const unsigned int* src) {
    ++Statistics.MakeMoveCalls;
    TTickTimer timer(Statistics.MakeMoveTimer, Mode.Logs.PrintInfo != 0);
    return PlayMove(dst, move, src);
}

int TSearcher::PlayMove(unsigned int* dst, TMove& move, const unsigned int* src) {
    const int f = move.From;
    const int t = move.To;
    const bool white = src[SideToMove] == 0;
    // Only a man of the side to move, going to a square, can be played.
    if (!OnBoard(f) || !OnBoard(t)) return 0;
    const unsigned int p = src[f];
    if (white ? p >= Empty : (p <= Empty || p > BKing)) return 0;
    CopyPosition(dst, src);
    const unsigned int v = src[t];
    // The hash index and the lock follow each man that comes or goes.
    unsigned int h = src[HashIndexCell];
    std::uint32_t lock = src[HashLockCell];
    auto toggle = [this, &h, &lock](int square, unsigned int code) {
        const int column = KeyColumn(static_cast<int>(code));
        h ^= HashIndexKeys[square][column];
        lock ^= HashLockKeys[square][column];
    };
    toggle(f, p);
    move.Captured = static_cast<std::int8_t>(v);
    if (v != Empty) {
        toggle(t, v);
        RemoveFromList(dst, ListCellOf(static_cast<int>(v)), static_cast<unsigned int>(t));
    }
    dst[t] = p;
    dst[f] = Empty;
    toggle(t, p);
    const unsigned int colour = white ? 0 : BlackOffset;
    const int type = static_cast<int>(p - colour);
    if (type == WKing) {
        dst[white ? WhiteKingSquare : BlackKingSquare] = static_cast<unsigned int>(t);
        dst[white ? WhiteKingMoved : BlackKingMoved] = 1;
        const int home = white ? 51 : 58;
        const unsigned int rook = WRook + colour;
        // Castling carries the rook over the king, provided the rook is there.
        int rookFrom = f == home && t == home - 20 ? home - 40 : f == home && t == home + 20 ? home + 30 : 0;
        if (rookFrom != 0 && dst[rookFrom] == rook) {
            int rookTo = (f + t) / 2;
            dst[rookTo] = rook;
            dst[rookFrom] = Empty;
            toggle(rookFrom, rook);
            toggle(rookTo, rook);
            MoveInList(dst, ListCellOf(static_cast<int>(rook)), static_cast<unsigned int>(rookFrom),
                       static_cast<unsigned int>(rookTo));
            dst[white ? WhiteCastled : BlackCastled] = 1;
        }
    }
    dst[EnPassantFile] = 0;
    if (type == WPawn) {
        const int pawnList = ListCellOf(static_cast<int>(p));
        const int lastRank = white ? 8 : 1;
        const int step = t - f;
        if (t % 10 == lastRank) {
            // Kings are allowed too: a variant promotes to one.
            int promote = move.Promote >= WKnight && move.Promote <= WKing ? int{move.Promote} : int{WQueen};
            unsigned int piece = static_cast<unsigned int>(promote) + colour;
            dst[t] = piece;
            toggle(t, p);
            toggle(t, piece);
            RemoveFromList(dst, pawnList, static_cast<unsigned int>(f));
            AddToList(dst, ListCellOf(static_cast<int>(piece)), static_cast<unsigned int>(t));
        } else {
            MoveInList(dst, pawnList, static_cast<unsigned int>(f), static_cast<unsigned int>(t));
            const int behind = white ? t - 1 : t + 1;
            const unsigned int enemyPawn = white ? BPawn : WPawn;
            bool diagonal = white ? (step == 11 || step == -9) : (step == -11 || step == 9);
            if (diagonal && v == Empty && dst[behind] == enemyPawn) {
                dst[behind] = Empty;
                toggle(behind, enemyPawn);
                move.Captured = static_cast<std::int8_t>(enemyPawn);
                RemoveFromList(dst, ListCellOf(static_cast<int>(enemyPawn)),
                               static_cast<unsigned int>(behind));
            }
            if (step == 2 || step == -2) dst[EnPassantFile] = static_cast<unsigned int>(t / 10);
        }
    } else {
        MoveInList(dst, ListCellOf(static_cast<int>(p)), static_cast<unsigned int>(f),
                   static_cast<unsigned int>(t));
    }
    SetMovedCell(dst, f);
    SetMovedCell(dst, t);
    dst[HashIndexCell] = h ^ HashIndexKeys[0][0] ^ HashIndexKeys[0][1];
    if (IsCheck(dst)) return 0;
    dst[SideToMove] ^= 1u;
    dst[LastToSquare] = static_cast<unsigned int>(t);
    for (int cell = 0; cell <= EnPassantFile; ++cell)
        if (dst[cell] != src[cell]) lock ^= HashLockKeys[cell][src[cell]] ^ HashLockKeys[cell][dst[cell]];
    dst[HashLockCell] = lock;
    return 1;
}

namespace {

// Step from one square towards another on the same rank, file or diagonal; 0 when they share no line.
// How one square sees another: the step along their shared line (0 when none), whether that line is a rank
// or file or a diagonal, and whether a knight or a king on one attacks the other.
struct TLines {
    std::int8_t Step[89][89] = {};
    std::uint8_t Kind[89][89] = {};
    static constexpr std::uint8_t Straight = 1, Diagonal = 2, KnightJump = 4, KingStep = 8;
    constexpr TLines() {
        for (int a = 11; a <= 88; ++a)
            for (int b = 11; b <= 88; ++b) {
                if (a == b || !OnBoard(a) || !OnBoard(b)) continue;
                int df = b / 10 - a / 10, dr = b % 10 - a % 10;
                int sf = df > 0 ? 1 : df < 0 ? -1 : 0, sr = dr > 0 ? 1 : dr < 0 ? -1 : 0;
                int adf = df < 0 ? -df : df, adr = dr < 0 ? -dr : dr;
                std::uint8_t kind = 0;
                if (df == 0 || dr == 0)
                    kind |= Straight;
                else if (adf == adr)
                    kind |= Diagonal;
                if (kind) Step[a][b] = static_cast<std::int8_t>(10 * sf + sr);
                if ((adf == 1 && adr == 2) || (adf == 2 && adr == 1)) kind |= KnightJump;
                if (adf <= 1 && adr <= 1) kind |= KingStep;
                Kind[a][b] = kind;
            }
    }
};
constexpr TLines Lines{};

// Looks from each enemy man towards the king rather than along every ray from the king: the same answer
// with far fewer squares read.
template <bool White> bool KingAttacked(const unsigned int* pos) {
    const int k = static_cast<int>(pos[White ? WhiteKingSquare : BlackKingSquare]);
    constexpr unsigned int colour = White ? BlackOffset : 0; // the attacker's codes
    const std::uint8_t* kind = Lines.Kind[k];
    if (White ? k % 10 < 8 : k % 10 > 1) {
        // A pawn attacks from the squares diagonally in front of the king; kind tells that they are on the
        // board.
        const int lower = White ? k - 9 : k - 11;
        const int higher = White ? k + 11 : k + 9;
        if (lower >= 11 && (kind[lower] & TLines::Diagonal) && pos[lower] == WPawn + colour) return true;
        if (higher <= 88 && (kind[higher] & TLines::Diagonal) && pos[higher] == WPawn + colour) return true;
    }
    if (kind[pos[White ? BlackKingSquare : WhiteKingSquare]] & TLines::KingStep) return true;
    const int knights = ListCellOf(WKnight + colour);
    for (unsigned int i = 1; i <= pos[knights]; ++i)
        if (kind[pos[knights + i]] & TLines::KnightJump) return true;
    auto reaches = [pos, k, kind](unsigned int from, std::uint8_t lines) {
        if (!(kind[from] & lines)) return false;
        const int step = Lines.Step[k][from];
        int s = k + step;
        while (s != static_cast<int>(from) && pos[s] == Empty) s += step;
        return s == static_cast<int>(from);
    };
    auto anyReaches = [pos, &reaches](int code, std::uint8_t lines) {
        const int list = ListCellOf(code);
        for (unsigned int i = 1; i <= pos[list]; ++i)
            if (reaches(pos[list + i], lines)) return true;
        return false;
    };
    return anyReaches(WRook + colour, TLines::Straight) || anyReaches(WBishop + colour, TLines::Diagonal) ||
           anyReaches(WQueen + colour, TLines::Straight | TLines::Diagonal);
}

// The man on 'from' can reach 'to' by its own kind of move; pawns by their four shapes.
bool MoveShapeFits(const unsigned int* pos, int from, int to, bool white) {
    const int type = PieceType(static_cast<int>(pos[from]));
    const int d = to - from;
    const int ad = std::abs(d);
    auto mine = [&](int square) { return white ? pos[square] < Empty : pos[square] > Empty; };
    auto reaches = [&](std::initializer_list<int> steps) {
        for (int step : steps)
            for (int s = from + step; OnBoard(s) && !mine(s); s += step)
                if (s == to) return true;
        return false;
    };
    switch (type) {
    case WPawn: {
        const int forward = white ? d : -d;
        return forward == 1 || (forward == 2 && from % 10 == (white ? 2 : 7)) || d == (white ? 11 : 9) ||
               d == (white ? -9 : -11);
    }
    case WKnight: return ad == 8 || ad == 12 || ad == 19 || ad == 21;
    case WBishop: return reaches({11, -11, 9, -9});
    case WRook: return reaches({10, -10, 1, -1});
    case WQueen: return reaches({10, -10, 1, -1, 11, -11, 9, -9});
    case WKing: {
        const int home = white ? 51 : 58;
        return ad == 1 || ad == 9 || ad == 10 || ad == 11 ||
               (from == home && (to == home - 20 || to == home + 20));
    }
    default: return false;
    }
}

} // namespace

int TSearcher::IsCheck(unsigned int* pos) {
    return (pos[SideToMove] == 0 ? KingAttacked<true>(pos) : KingAttacked<false>(pos)) ? 1 : 0;
}

int TSearcher::VerifyMove(unsigned int* pos, TMove move) {
    const int f = move.From;
    const int t = move.To;
    const bool white = pos[SideToMove] == 0;
    if (!OnBoard(f) || !OnBoard(t)) return 0;
    const unsigned int p = pos[f];
    if (white ? p >= Empty : (p <= Empty || p > BKing)) return 0;
    if (white ? pos[t] < Empty : pos[t] > Empty) return 0;
    if (PieceType(static_cast<int>(p)) == WPawn && t % 10 == (white ? 8 : 1) && move.Promote == Empty)
        return 0;
    if (!MoveShapeFits(pos, f, t, white)) return 0;
    // Played on a copy the same way as in the search; MakeMove then answers whether the king is safe.
    unsigned int copy[SearchPositionSize];
    TMove trial = move;
    return PlayMove(copy, trial, pos);
}
