#include "engine/static_exchange.h"

#include "engine/square_rays.h"

#include <algorithm>
#include <iterator>

namespace {

// What each man is worth in an exchange; the king more than everything else together, so that it takes
// last and never into a defended square.
constexpr int ExchangeValue(unsigned int code) {
    switch (code % 100) {
    case WPawn: return 100;
    case WKnight:
    case WBishop: return 300;
    case WRook: return 500;
    case WQueen: return 900;
    case WKing: return 20000;
    default: return 0;
    }
}

constexpr int KnightSteps[] = {8, -8, 12, -12, 19, -19, 21, -21};
constexpr int KingSteps[] = {1, -1, 10, -10, 9, -9, 11, -11};
// The lines by their index in RaySteps: 11, -11, 9, -9 and 1, -1, 10, -10.
constexpr int Diagonals[] = {RayIndexOf(11), RayIndexOf(-11), RayIndexOf(9), RayIndexOf(-9)};
constexpr int Straights[] = {RayIndexOf(1), RayIndexOf(-1), RayIndexOf(10), RayIndexOf(-10)};

// The men on the board's squares as bits, read square by square without a branch.
std::uint64_t MenOnSquares(const unsigned int* pos) {
    std::uint64_t men = 0;
    for (int file = 0; file < 8; ++file)
        for (int rank = 0; rank < 8; ++rank)
            men |= static_cast<std::uint64_t>(pos[file * 10 + rank + 11] != Empty) << (file * 8 + rank);
    return men;
}

bool IsWhite(unsigned int code) {
    return code < Empty;
}

// The position during an exchange: the men that have taken on the square leave their own squares, so a
// square holds its man while its bit is still on the board; the square taken on is never looked at.
struct TExchangeBoard {
    const unsigned int* Pos;
    std::uint64_t Occupied;
    bool Holds(int square, unsigned int code) const {
        return OnBoard(square) && Pos[square] == code && (Occupied & SquareBits.Of[square]) != 0;
    }
};

// The square of the cheapest man of the side (white or not) that attacks 'to' on the board, 0 when none.
// Men are looked for from the cheapest kind up, so the first one found is the answer.
int CheapestAttacker(const TExchangeBoard& board, int to, bool white) {
    const unsigned int offset = white ? 0 : BlackOffset;
    // A white pawn takes towards the higher rank: it stands one rank below the square.
    const int pawnSteps[2] = {white ? -11 : 11, white ? 9 : -9};
    for (int step : pawnSteps)
        if (board.Holds(to + step, WPawn + offset)) return to + step;
    for (int step : KnightSteps)
        if (board.Holds(to + step, WKnight + offset)) return to + step;
    int queen = 0;
    auto slide = [&](const int* lines, unsigned int piece) {
        for (int i = 0; i < 4; ++i) {
            const int from = FirstMan(lines[i], to, board.Occupied);
            if (from == 0) continue;
            if (board.Pos[from] == piece + offset) return from;
            if (board.Pos[from] == WQueen + offset) queen = from;
        }
        return 0;
    };
    if (int bishop = slide(Diagonals, WBishop)) return bishop;
    if (int rook = slide(Straights, WRook)) return rook;
    if (queen) return queen;
    for (int step : KingSteps)
        if (board.Holds(to + step, WKing + offset)) return to + step;
    return 0;
}

} // namespace

int StaticExchange(const unsigned int* pos, const TMove& move) {
    const int to = move.To;
    const unsigned int mover = pos[move.From];
    TExchangeBoard board{pos, MenOnSquares(pos) & ~SquareBits.Of[move.From]};
    // Swap list: gain[d] is what the side making capture d has won if the exchange stops after it; each
    // side then chooses between taking and stopping, from the last capture back.
    int gain[32];
    gain[0] = pos[to] == Empty ? ExchangeValue(WPawn) : ExchangeValue(pos[to]);
    int onSquare = ExchangeValue(mover);
    bool white = !IsWhite(mover);
    int d = 0;
    while (d + 1 < static_cast<int>(std::size(gain))) {
        const int from = CheapestAttacker(board, to, white);
        if (from == 0) break;
        ++d;
        gain[d] = onSquare - gain[d - 1];
        onSquare = ExchangeValue(pos[from]);
        board.Occupied &= ~SquareBits.Of[from];
        white = !white;
    }
    for (; d > 0; --d) gain[d - 1] = -std::max(-gain[d - 1], gain[d]);
    return gain[0];
}

bool MayLoseMaterial(const unsigned int* pos, const TMove& move) {
    const unsigned int victim = pos[move.To];
    const int taken = victim == Empty ? ExchangeValue(WPawn) : ExchangeValue(victim);
    return ExchangeValue(pos[move.From]) > taken;
}
