#include "engine/static_exchange.h"

#include "engine/search_position.h"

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
constexpr int Diagonals[] = {11, -11, 9, -9};
constexpr int Straights[] = {1, -1, 10, -10};

bool IsWhite(unsigned int code) {
    return code < Empty;
}

// The first man met from 'to' along a step, 0 when the edge comes first.
inline int FirstAlong(const unsigned int* board, int to, int step) {
    int from = to + step;
    while (OnBoard(from) && board[from] == Empty) from += step;
    return OnBoard(from) ? from : 0;
}

// The square of the cheapest man of the side (white or not) that attacks 'to' on the board, 0 when none.
// Men are looked for from the cheapest kind up, so the first one found is the answer.
int CheapestAttacker(const unsigned int* board, int to, bool white) {
    const unsigned int offset = white ? 0 : BlackOffset;
    // A white pawn takes towards the higher rank: it stands one rank below the square.
    const int pawnSteps[2] = {white ? -11 : 11, white ? 9 : -9};
    for (int step : pawnSteps)
        if (OnBoard(to + step) && board[to + step] == WPawn + offset) return to + step;
    for (int step : KnightSteps)
        if (OnBoard(to + step) && board[to + step] == WKnight + offset) return to + step;
    int queen = 0;
    auto slide = [&](const int* steps, unsigned int piece) {
        for (int i = 0; i < 4; ++i) {
            const int from = FirstAlong(board, to, steps[i]);
            if (from == 0) continue;
            if (board[from] == piece + offset) return from;
            if (board[from] == WQueen + offset) queen = from;
        }
        return 0;
    };
    if (int bishop = slide(Diagonals, WBishop)) return bishop;
    if (int rook = slide(Straights, WRook)) return rook;
    if (queen) return queen;
    for (int step : KingSteps)
        if (OnBoard(to + step) && board[to + step] == WKing + offset) return to + step;
    return 0;
}

} // namespace

int StaticExchange(const unsigned int* pos, const TMove& move) {
    unsigned int board[PositionSize];
    std::copy(pos, pos + PositionSize, board);
    const int to = move.To;
    const unsigned int mover = board[move.From];
    // Swap list: gain[d] is what the side making capture d has won if the exchange stops after it; each
    // side then chooses between taking and stopping, from the last capture back.
    int gain[32];
    gain[0] = board[to] == Empty ? ExchangeValue(WPawn) : ExchangeValue(board[to]);
    int onSquare = ExchangeValue(mover);
    board[to] = mover;
    board[move.From] = Empty;
    bool white = !IsWhite(mover);
    int d = 0;
    while (d + 1 < static_cast<int>(std::size(gain))) {
        const int from = CheapestAttacker(board, to, white);
        if (from == 0) break;
        ++d;
        gain[d] = onSquare - gain[d - 1];
        onSquare = ExchangeValue(board[from]);
        board[to] = board[from];
        board[from] = Empty;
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
