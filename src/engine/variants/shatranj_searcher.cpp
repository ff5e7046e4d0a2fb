/*
 * Generates moves and detects check for a game whose elephants leap, whose generals step one
 * square and whose bare king is lost. Both list methods first ask BareKing; a bare king gets no
 * moves, and WinnerWhenNoMoves then scores the position. GenerateAll goes by square,
 * GenerateCaptures by piece list. IsCheck looks outward from the king with the same patterns, so a
 * change to how a piece moves has to be made in all three.
 */
#include "engine/variants/shatranj_searcher.h"

#include "engine/move_writers.h"
#include "engine/variants/piece_values.h"
#include "game/variants/shatranj_board.h"

#include <cstdlib>

using namespace movegen;

namespace {

// A pawn reaching the last rank becomes a general; there is no double step.
struct TGeneralPromotion {
    static constexpr bool DoubleStep = false;
    // Both colours pass the colourless type WQueen as the promotion piece, and a move that does
    // not promote passes Empty. One call adds one move, as there is no choice of piece.
    static void Add(TOrderedWriter& out, int from, int to, int pawn, bool promotes) {
        out.Add(from, to, pawn, promotes ? WQueen : Empty);
    }
};

template <bool White> void AddGeneralSteps(TOrderedWriter& out, const unsigned int* pos, int s, int piece) {
    AddStep<White, -11>(out, pos, s, piece);
    AddStep<White, 11>(out, pos, s, piece);
    AddStep<White, -9>(out, pos, s, piece);
    AddStep<White, 9>(out, pos, s, piece);
}

// Two squares diagonally, whatever stands between.
template <bool White> void AddElephantLeaps(TOrderedWriter& out, const unsigned int* pos, int s, int piece) {
    // Squares are file times ten plus rank, so 22 is two files and two ranks up. From 31 the leaps
    // reach 53 and 13; the other two sums, 9 and 49, are off the board.
    AddStep<White, 22>(out, pos, s, piece);
    AddStep<White, -22>(out, pos, s, piece);
    AddStep<White, -18>(out, pos, s, piece);
    AddStep<White, 18>(out, pos, s, piece);
}

// Every man in ascending square order, each with its own pattern.
template <bool White> int GenerateAll(const TSearcher& searcher, const unsigned int* pos, TMove* list) {
    TOrderedWriter out(searcher, pos, list);
    ForEachOwnSquare<White>(pos, [&](int s, int piece) {
        switch (PieceType(piece)) {
        case WPawn: AddPawnMoves<White, TGeneralPromotion>(out, pos, s); break;
        case WQueen: AddGeneralSteps<White>(out, pos, s, piece); break;
        case WKing: AddKingSteps<White>(out, pos, s, piece); break;
        case WKnight: AddKnightSteps<White>(out, pos, s, piece); break;
        case WBishop: AddElephantLeaps<White>(out, pos, s, piece); break;
        case WRook: AddStraightRays<White>(out, pos, s, piece); break;
        default: break;
        }
    });
    return out.Count();
}

template <bool White> int GenerateCaptures(const TSearcher& searcher, const unsigned int* pos, TMove* list) {
    using Side = TSide<White>;
    TCaptureWriter<White> out(pos, list);
    ForEachListed(pos, Side::Pawn, [&](int s) { AddPawnCapturesAndLatePush<White, WQueen>(out, pos, s); });
    AddKnightKingRookCaptures<White>(out, pos);
    ForEachListed(pos, Side::Bishop, [&](int s) {
        for (int step : {22, -22, -18, 18}) out.Capture(s, s + step);
    });
    ForEachListed(pos, Side::Queen, [&](int s) {
        for (int step : {11, -11, -9, 9}) out.Capture(s, s + step);
    });
    // Has to come last, since it is given the number of captures written so far.
    OrderCaptures(searcher, pos, list, out.N);
    return out.N;
}

// On the board a difference of squares names the leap: 18 and 22 two squares diagonally, 9 and 11 one.
bool AnyListedAt(const unsigned int* pos, int code, int king, std::initializer_list<int> distances) {
    // The cell holds the count and the squares follow it. One difference is enough to name a step
    // because ranks differ by at most 7: 8 can be one file and two ranks, but not eight ranks.
    int list = ListCellOf(code);
    for (unsigned int i = 1; i <= pos[list]; ++i) {
        int d = std::abs(king - static_cast<int>(pos[list + i]));
        for (int distance : distances)
            if (d == distance) return true;
    }
    return false;
}

template <bool White> bool KingAttacked(const unsigned int* pos) {
    using Enemy = TSide<!White>;
    const int k = static_cast<int>(pos[White ? WhiteKingSquare : BlackKingSquare]);
    const int kf = k / 10;
    const int kr = k % 10;
    // Enemy pawns strike from the rank in front of the king: a white king on 51 is hit from 42 and
    // 62. The rank and file tests keep those squares on the board.
    if (White ? kr < 8 : kr > 1) {
        if (kf > 1 && pos[k - Enemy::HigherCapture] == Enemy::Pawn) return true;
        if (kf < 8 && pos[k - Enemy::LowerCapture] == Enemy::Pawn) return true;
    }
    if (AnyListedAt(pos, Enemy::King, k, {1, 9, 10, 11}) ||
        AnyListedAt(pos, Enemy::Knight, k, {8, 12, 19, 21}) || AnyListedAt(pos, Enemy::Bishop, k, {18, 22}) ||
        AnyListedAt(pos, Enemy::Queen, k, {9, 11}))
        return true;
    // Without an enemy rook no line can give check, so the walks are skipped. Otherwise each walk
    // runs to the first man or the edge, testing OnBoard before it reads the square.
    if (pos[ListCellOf(Enemy::Rook)] == 0) return false;
    for (int step : {1, -1, 10, -10}) {
        int s = k + step;
        while (OnBoard(s) && pos[s] == Empty) s += step;
        if (OnBoard(s) && pos[s] == static_cast<unsigned int>(Enemy::Rook)) return true;
    }
    return false;
}

} // namespace

TShatranjSearcher::TShatranjSearcher(int hashSizeK, const TLogSettings& logs) : TSearcher(hashSizeK, logs) {
    Variant = ShatranjVariant;
    GeneratePieceValues();
    SetupTropism();
    // Comes after GeneratePieceValues so that these five values stand. The list runs from pawn to
    // queen, so the king's entry is left as it was.
    SetPieceValues(*this, {100, 325, 335, 500, 900});
    // Rooks are the only long-range men here, so their closeness to the enemy king weighs double.
    for (int i = 0; i < 89; ++i)
        for (int j = 0; j < 89; ++j) RookTropism[i][j] = 2 * BishopTropism[i][j];
}

int TShatranjSearcher::SetInitialPosition(const TChessBoard& board) {
    return SetRoot(board);
}

int TShatranjSearcher::UseAllMovesOnQuiesce(unsigned int* pos) {
    return IsCheck(pos);
}

bool TShatranjSearcher::BareKing(const unsigned int* pos) {
    const int colour = pos[SideToMove] == 0 ? 0 : BlackOffset;
    for (int type = WPawn; type <= WQueen; ++type)
        if (pos[ListCellOf(type + colour)] != 0) return false;
    return true;
}

int TShatranjSearcher::IsCheck(unsigned int* pos) {
    return (pos[SideToMove] == 0 ? KingAttacked<true>(pos) : KingAttacked<false>(pos)) ? 1 : 0;
}

int TShatranjSearcher::GetMoveList(unsigned int* pos, TMove* list) {
    TTickTimer timer(Statistics.GetMoveListTimer, Mode.Logs.PrintInfo != 0);
    int n = 0;
    if (!BareKing(pos))
        n = pos[SideToMove] == 0 ? GenerateAll<true>(*this, pos, list) : GenerateAll<false>(*this, pos, list);
    return CountFullList(*this, n);
}

// A bare king gets an empty list here too, even when it could take a man.
int TShatranjSearcher::GetQuickMoveList(unsigned int* pos, TMove* list) {
    TTickTimer timer(Statistics.GetQuickMoveListTimer, Mode.Logs.PrintInfo != 0);
    int n = 0;
    if (!BareKing(pos))
        n = pos[SideToMove] == 0 ? GenerateCaptures<true>(*this, pos, list)
                                 : GenerateCaptures<false>(*this, pos, list);
    return CountQuickList(*this, n);
}

// -1 is a loss for the side to move, by bare king or by mate; 0 is left for a side that has other
// men and is not in check.
int TShatranjSearcher::WinnerWhenNoMoves(unsigned int* pos) {
    return BareKing(pos) || IsCheck(pos) ? -1 : 0;
}

std::unique_ptr<TChessBoard> TShatranjSearcher::NewBoard(const TPosition& position) const {
    return std::make_unique<TShatranjBoard>(position);
}
