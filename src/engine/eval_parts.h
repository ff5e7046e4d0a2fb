#pragma once
// What the parts of the chess evaluation share: material counts, the pawns by file, the squares the pawns
// attack, the game phase and the terms scored for the middle game and the ending apart.
#include "engine/eval_weights.h"
#include "engine/search_position.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

class TSearcher;

// Material of one side in thousandths of a pawn, split as the evaluation needs it.
struct TMaterial {
    int Pawns, Knights, Bishops, Rooks, Queens;
    int Pieces() const { return 5000 * Rooks + 9000 * Queens + 3000 * (Knights + Bishops); }
    int Count() const { return Knights + Bishops + Rooks + Queens; }
};

inline TMaterial MaterialOf(const unsigned int* pos, bool white) {
    auto count = [pos](int cell) { return static_cast<int>(pos[cell]); };
    if (white)
        return {count(WhitePawnList), count(WhiteKnightList), count(WhiteBishopList), count(WhiteRookList),
                count(WhiteQueenList)};
    return {count(BlackPawnList), count(BlackKnightList), count(BlackBishopList), count(BlackRookList),
            count(BlackQueenList)};
}

// Highest and lowest rank of a side's pawns on each file; 0 and 9 for a file without one (files 0 and 9 stay
// empty, so neighbours of the edge files read as empty).
struct TPawnFiles {
    int High[10];
    int Low[10];
    TPawnFiles() {
        std::fill(High, High + 10, 0);
        std::fill(Low, Low + 10, 9);
    }
    void Add(int square) {
        int file = square / 10, rank = square % 10;
        High[file] = std::max(High[file], rank);
        Low[file] = std::min(Low[file], rank);
    }
    bool On(int file) const { return High[file] != 0; }
};

// One bit per square, file by file (a1 bit 0, a2 bit 1, ..., h8 bit 63); 0 off the board.
struct TSquareBits {
    std::uint64_t Of[PositionSize] = {};
    constexpr TSquareBits() {
        for (int file = 1; file <= 8; ++file)
            for (int rank = 1; rank <= 8; ++rank)
                Of[file * 10 + rank] = std::uint64_t{1} << ((file - 1) * 8 + rank - 1);
    }
};
inline constexpr TSquareBits SquareBits{};

// The squares each side's pawns attack. A step to the next file is 8 bits, to the next rank 1, and no pawn
// stands on its own last rank, so the shifts never wrap to another file's far end.
struct TPawnAttacks {
    std::uint64_t WhitePawns = 0;
    std::uint64_t BlackPawns = 0;
    std::uint64_t White = 0;
    std::uint64_t Black = 0;
    explicit TPawnAttacks(const unsigned int* pos) {
        for (unsigned int i = 1; i <= pos[WhitePawnList]; ++i)
            WhitePawns |= SquareBits.Of[pos[WhitePawnList + i]];
        for (unsigned int i = 1; i <= pos[BlackPawnList]; ++i)
            BlackPawns |= SquareBits.Of[pos[BlackPawnList + i]];
        White = (WhitePawns << 9) | (WhitePawns >> 7);
        Black = (BlackPawns << 7) | (BlackPawns >> 9);
    }
    std::uint64_t By(bool white) const { return white ? White : Black; }
    bool By(bool white, int square) const { return (By(white) & SquareBits.Of[square]) != 0; }
    std::uint64_t PawnsOf(bool white) const { return white ? WhitePawns : BlackPawns; }
};

// A term scored for the middle game and for the ending; the phase blends the two.
struct TTapered {
    int Mg = 0;
    int Eg = 0;
    void Add(const TTaperedWeight& w, int times) {
        Mg += w.Mg * times;
        Eg += w.Eg * times;
    }
};

// 24 with every piece on the board, 0 with pawns and kings alone: a minor counts 1, a rook 2, a queen 4.
constexpr int FullPhase = 24;
inline int GamePhase(const TMaterial& wm, const TMaterial& bm) {
    const int phase = wm.Knights + wm.Bishops + bm.Knights + bm.Bishops + 2 * (wm.Rooks + bm.Rooks) +
                      4 * (wm.Queens + bm.Queens);
    return std::min(phase, FullPhase);
}

inline int Blend(const TTapered& t, int phase) {
    return (t.Mg * phase + t.Eg * (FullPhase - phase)) / FullPhase;
}

// King moves between two squares.
inline int KingDistance(int a, int b) {
    return std::max(std::abs(a / 10 - b / 10), std::abs(a % 10 - b % 10));
}

// Mobility, king attack and outposts of both sides, White minus Black, for the middle game and the ending;
// 'occupied' holds every man (Occupancy).
TTapered ActivityBalance(const TSearcher& searcher, const unsigned int* pos, const TPawnFiles& whitePawns,
                         const TPawnFiles& blackPawns, const TPawnAttacks& pawnAttacks,
                         std::uint64_t occupied);

// Enemy pawns storming each side's king on a wing, White's gain minus Black's, for the middle game.
int PawnStormBalance(const TEvalWeights& w, const unsigned int* pos, const TPawnFiles& whitePawns,
                     const TPawnFiles& blackPawns);

// Backward and candidate pawns, White minus Black.
TTapered PawnFormBalance(const TSearcher& searcher, const TPawnFiles& whitePawns,
                         const TPawnFiles& blackPawns, const TPawnAttacks& pawnAttacks);

// A passed pawn the enemy king cannot catch on its way to promotion (the rule of the square).
bool OutrunsKing(int pawn, int enemyKing, bool white, bool pawnToMove);

// The score White minus Black cut down where the material cannot win: no pawns and too little more than the
// other side, opposite-coloured bishops alone, king and pawn against a king standing in the pawn's way.
int ScaleForDrawnMaterial(const unsigned int* pos, const TMaterial& wm, const TMaterial& bm, int score);
