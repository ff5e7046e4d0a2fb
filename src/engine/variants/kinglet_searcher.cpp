/*
 * Searches a chess variant in which pawns decide the game and kings are ordinary men: pawns
 * promote to kings, check does not exist, and a side without pawns has no moves. The two list
 * methods pick a generator by the side to move and return an empty list once that side's pawns are
 * gone; WinnerWhenNoMoves then tells that ending from a mere lack of moves. Evaluate scores both
 * sides from the piece lists kept in the position and takes the difference for the side to move.
 */
#include "engine/variants/kinglet_searcher.h"

#include "engine/move_writers.h"
#include "engine/variants/piece_values.h"
#include "engine/variants/unchecked_castling.h"
#include "game/variants/kinglet_board.h"

#include <algorithm>

using namespace movegen;

namespace {

// Every single push and every diagonal capture carries a king as its promotion; only the last rank reads it.
struct TKingPromotion {
    static constexpr bool DoubleStep = true;
    static void Add(TOrderedWriter& out, int from, int to, int pawn, bool) { out.Add(from, to, pawn, WKing); }
};

// The first cell of a piece list holds its length, so no square has to be looked at.
bool MoverHasPawns(const unsigned int* pos) {
    return pos[pos[SideToMove] == 0 ? WhitePawnList : BlackPawnList] != 0;
}

template <bool White> int GenerateAll(const TSearcher& searcher, const unsigned int* pos, TMove* list) {
    TOrderedWriter out(searcher, pos, list);
    ForEachOwnSquare<White>(pos, [&](int s, int piece) {
        switch (PieceType(piece)) {
        case WPawn: AddPawnMoves<White, TKingPromotion>(out, pos, s); break;
        case WKnight: AddKnightSteps<White>(out, pos, s, piece); break;
        case WBishop: AddDiagonalRays<White>(out, pos, s, piece); break;
        case WRook: AddStraightRays<White>(out, pos, s, piece); break;
        case WQueen:
            AddStraightRays<White>(out, pos, s, piece);
            AddDiagonalRays<White>(out, pos, s, piece);
            break;
        case WKing:
            AddKingSteps<White>(out, pos, s, piece);
            AddUncheckedCastling<White>(out, pos, s);
            break;
        default: break;
        }
    });
    return out.Count();
}

// The writer is not given the searcher, unlike the one in GenerateAll, so the captures are ordered
// in a pass of their own once the list is complete.
template <bool White> int GenerateCaptures(const TSearcher& searcher, const unsigned int* pos, TMove* list) {
    TCaptureWriter<White> out(pos, list);
    ForEachListed(pos, TSide<White>::Pawn,
                  [&](int s) { AddPawnCapturesAndLatePush<White, WKing>(out, pos, s); });
    AddPieceCaptures<White>(out, pos);
    OrderCaptures(searcher, pos, list, out.N);
    return out.N;
}

// Material and placement of one side in thousandths of a pawn. Pawns standing far up are worth less: a pawn
// that promotes is a pawn lost.
int SideScore(const TSearcher& searcher, const unsigned int* pos, bool white) {
    const int c = white ? 0 : BlackOffset;
    const int* pawnPlacement = white ? searcher.WhitePawnTable : searcher.BlackPawnTable;
    auto count = [pos, c](int type) { return static_cast<int>(pos[ListCellOf(type + c)]); };
    int score = 250 * count(WKing) + 1000 * count(WPawn) + 5000 * count(WRook) + 9000 * count(WQueen) +
                3000 * (count(WKnight) + count(WBishop));
    ForEachListed(pos, WPawn + c, [&](int s) { score -= pawnPlacement[s]; });
    // White's bishops and Black's knights are the minor pieces placed by the table.
    ForEachListed(pos, white ? WBishop : BKnight, [&](int s) { score += TSearcher::MinorTable(s); });
    return score;
}

} // namespace

TKingletSearcher::TKingletSearcher(int hashSizeK, const TLogSettings& logs) : TSearcher(hashSizeK, logs) {
    Variant = KingletVariant;
    GeneratePieceValues();
    SetPieceValues(*this, {100, 325, 335, 500, 900, 250});
    SetupTropism();
}

void TKingletSearcher::SetEvaluationParameters(const int* params) {
    // The caller's array must hold at least seven values.
    std::copy(params, params + 7, KingletParameters);
}

int TKingletSearcher::SetInitialPosition(const TChessBoard& board) {
    return SetRoot(board, false);
}

// A king may stand attacked or be taken, so no position counts as check.
int TKingletSearcher::IsCheck(unsigned int*) {
    return 0;
}

int TKingletSearcher::GetMoveList(unsigned int* pos, TMove* list) {
    TTickTimer timer(Statistics.GetMoveListTimer, Mode.Logs.PrintInfo != 0);
    int n = 0;
    // This is what ends the game inside the search: without the test, a side that has lost its
    // last pawn would go on moving its pieces.
    if (MoverHasPawns(pos))
        n = pos[SideToMove] == 0 ? GenerateAll<true>(*this, pos, list) : GenerateAll<false>(*this, pos, list);
    return CountFullList(*this, n);
}

int TKingletSearcher::GetQuickMoveList(unsigned int* pos, TMove* list) {
    TTickTimer timer(Statistics.GetQuickMoveListTimer, Mode.Logs.PrintInfo != 0);
    int n = 0;
    // The same test as in GetMoveList, so that a capture search does not play on past the end of
    // the game either.
    if (MoverHasPawns(pos))
        n = pos[SideToMove] == 0 ? GenerateCaptures<true>(*this, pos, list)
                                 : GenerateCaptures<false>(*this, pos, list);
    return CountQuickList(*this, n);
}

int TKingletSearcher::Evaluate(unsigned int* pos, int, int) {
    PollHost();
    const int white = SideScore(*this, pos, true);
    const int black = SideScore(*this, pos, false);
    // Thousandths become hundredths of a pawn: a lead of 4000 for White gives 400 with White to
    // move and -400 with Black. Dividing after the subtraction rounds towards zero, so the two
    // views stay exact opposites.
    return (pos[SideToMove] == 0 ? white - black : black - white) / 10;
}

int TKingletSearcher::WinnerWhenNoMoves(unsigned int* pos) {
    // With pawns on both sides the mover is only out of moves, and the answer is 0.
    return pos[WhitePawnList] == 0 || pos[BlackPawnList] == 0 ? -1 : 0;
}

std::unique_ptr<TChessBoard> TKingletSearcher::NewBoard(const TPosition& position) const {
    return std::make_unique<TKingletBoard>(position);
}
