#pragma once
// Walks along a line from a square up to the first man, answered from boards of bits instead of square by
// square: the evaluation and the exchange evaluation take many of them at every node.
#include "engine/eval_parts.h"

#include <bit>
#include <cstdint>

// Every man on the board.
inline std::uint64_t Occupancy(const unsigned int* pos) {
    std::uint64_t men = 0;
    for (int list :
         {WhitePawnList, WhiteKnightList, WhiteBishopList, WhiteRookList, WhiteQueenList, WhiteKingList,
          BlackPawnList, BlackKnightList, BlackBishopList, BlackRookList, BlackQueenList, BlackKingList})
        for (unsigned int i = 1; i <= pos[list]; ++i) men |= SquareBits.Of[pos[list + i]];
    return men;
}

// The eight steps of the lines; a step of the squares moves the bits by Shift (file 8, rank 1).
constexpr int RaySteps[8] = {10, 1, 11, 9, -10, -1, -11, -9};
constexpr int RayIndexOf(int step) {
    for (int i = 0; i < 8; ++i)
        if (RaySteps[i] == step) return i;
    return -1;
}

// By direction and square, the squares beyond it to the edge and how many they are; the square of each bit.
struct TRayBits {
    std::uint64_t Beyond[8][PositionSize] = {};
    int Length[8][PositionSize] = {};
    int SquareOfBit[64] = {};
    constexpr TRayBits() {
        for (int file = 1; file <= 8; ++file)
            for (int rank = 1; rank <= 8; ++rank) SquareOfBit[(file - 1) * 8 + rank - 1] = file * 10 + rank;
        for (int d = 0; d < 8; ++d)
            for (int s = 11; s <= 88; ++s) {
                if (!OnBoard(s)) continue;
                for (int t = s + RaySteps[d]; OnBoard(t); t += RaySteps[d]) {
                    Beyond[d][s] |= SquareBits.Of[t];
                    ++Length[d][s];
                }
            }
    }
};
inline constexpr TRayBits RayBits{};

// The square of the first man from 'from' along direction d (an index of RaySteps), 0 at the edge. The
// steps that go up the files or ranks raise the bit number, so their first man is the lowest bit; the
// others the highest.
inline int FirstMan(int d, int from, std::uint64_t occupied) {
    const std::uint64_t men = RayBits.Beyond[d][from] & occupied;
    if (men == 0) return 0;
    return RayBits.SquareOfBit[RaySteps[d] > 0 ? std::countr_zero(men) : 63 - std::countl_zero(men)];
}

// From 'from' along Step: the empty squares before the first man or the edge, and that man's square (0 at
// the edge).
struct TRayScan {
    int Open;
    int Stop;
};
template <int Step> inline TRayScan ScanRay(int from, std::uint64_t occupied) {
    constexpr int d = RayIndexOf(Step);
    static_assert(d >= 0);
    const int stop = FirstMan(d, from, occupied);
    if (stop == 0) return {RayBits.Length[d][from], 0};
    return {RayBits.Length[d][from] - RayBits.Length[d][stop] - 1, stop};
}
