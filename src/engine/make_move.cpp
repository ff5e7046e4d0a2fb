#include "engine/globals.h"
#include "engine/searcher.h"

#include <algorithm>
#include <cstdlib>

namespace {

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

inline void SetMovedCell(unsigned int* pos, int square) {
    switch (square) {
    case 11: pos[WhiteQueenRookMoved] = 1; break;
    case 81: pos[WhiteKingRookMoved] = 1; break;
    case 18: pos[BlackQueenRookMoved] = 1; break;
    case 88: pos[BlackKingRookMoved] = 1; break;
    default: break;
    }
}

} // namespace

int TSearcher::MakeMove(unsigned int* dst, TMove& move, const unsigned int* src) {
    ++MakeMoveCalls;
    TTickTimer timer(MakeMoveTimer);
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
    std::copy(src, src + SearchPositionSize, dst);
    const unsigned int v = src[t];
    auto key = [this](int square, unsigned int code) {
        return HashIndexKeys[square][KeyColumn(static_cast<int>(code))];
    };
    unsigned int h = src[HashIndexCell] ^ key(f, p);
    move.Captured = static_cast<std::int8_t>(v);
    if (v != Empty) {
        h ^= key(t, v);
        RemoveFromList(dst, ListCellOf(static_cast<int>(v)), static_cast<unsigned int>(t));
    }
    dst[t] = p;
    dst[f] = Empty;
    h ^= key(t, p);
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
            h ^= key(rookFrom, rook) ^ key(rookTo, rook);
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
            h ^= key(t, p) ^ key(t, piece);
            RemoveFromList(dst, pawnList, static_cast<unsigned int>(f));
            AddToList(dst, ListCellOf(static_cast<int>(piece)), static_cast<unsigned int>(t));
        } else {
            MoveInList(dst, pawnList, static_cast<unsigned int>(f), static_cast<unsigned int>(t));
            const int behind = white ? t - 1 : t + 1;
            const unsigned int enemyPawn = white ? BPawn : WPawn;
            bool diagonal = white ? (step == 11 || step == -9) : (step == -11 || step == 9);
            if (diagonal && v == Empty && dst[behind] == enemyPawn) {
                dst[behind] = Empty;
                h ^= key(behind, enemyPawn);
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
    return 1;
}

namespace {

template <bool White> bool KingAttacked(const unsigned int* pos) {
    const int k = static_cast<int>(pos[White ? WhiteKingSquare : BlackKingSquare]);
    const unsigned int colour = White ? BlackOffset : 0; // the attacker's codes
    const unsigned int knight = WKnight + colour, bishop = WBishop + colour, rook = WRook + colour,
                       queen = WQueen + colour, pawn = WPawn + colour;
    const int kf = k / 10;
    const int kr = k % 10;
    if (pos[ListCellOf(static_cast<int>(knight))] != 0)
        for (int step : {-21, -19, -12, -8, 21, 19, 12, 8})
            if (OnBoard(k + step) && pos[k + step] == knight) return true;
    if (White ? kr < 8 : kr > 1) {
        const int lower = White ? k - 9 : k - 11;
        const int higher = White ? k + 11 : k + 9;
        if (kf > 1 && pos[lower] == pawn) return true;
        if (kf < 8 && pos[higher] == pawn) return true;
    }
    auto slider = [&](int step, unsigned int piece) {
        int s = k + step;
        while (OnBoard(s) && pos[s] == Empty) s += step;
        return OnBoard(s) && (pos[s] == piece || pos[s] == queen);
    };
    const bool queens = pos[ListCellOf(static_cast<int>(queen))] != 0;
    if (queens || pos[ListCellOf(static_cast<int>(rook))] != 0)
        if (slider(1, rook) || slider(-1, rook) || slider(10, rook) || slider(-10, rook)) return true;
    if (queens || pos[ListCellOf(static_cast<int>(bishop))] != 0)
        if (slider(11, bishop) || slider(-11, bishop) || slider(9, bishop) || slider(-9, bishop)) return true;
    const int apart = k - static_cast<int>(pos[White ? BlackKingSquare : WhiteKingSquare]);
    return apart == 1 || apart == -1 || apart == 9 || apart == -9 || apart == 10 || apart == -10 ||
           apart == 11 || apart == -11;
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
