/*
 * Builds move lists for the side to move: a full one, and a quick one of captures and pawn pushes
 * that promote. Both entry points choose a template instance by the colour in SideToMove, walk the
 * piece lists rather than the 64 squares, and pass the count found through a counting function.
 * Only the full list then has the principal move brought to its front, which has to wait until the
 * list is complete.
 */
#include "engine/move_writers.h"

namespace {

using namespace movegen;

template <bool White> void AddCastling(TSearcher& searcher, TOrderedWriter& out, unsigned int* pos) {
    using Side = TSide<White>;
    const int home = White ? 51 : 58;
    const int kingCell = White ? WhiteKingSquare : BlackKingSquare;
    // A king in check may not castle; the cheap moved flag is read first, so most of the work is
    // skipped once the king has left home.
    if (pos[White ? WhiteKingMoved : BlackKingMoved] != 0 || searcher.IsCheck(pos)) return;
    // The king may not pass over an attacked square: stand it there and ask.
    auto safeOn = [&](int via) {
        // IsCheck finds the king through kingCell, so that cell must move along with the board.
        // Home is emptied because a king left there would block a rook's line along the rank. The
        // square is reset to Empty afterwards, so callers must test that it is vacant first.
        pos[via] = Side::King;
        pos[home] = Empty;
        pos[kingCell] = static_cast<unsigned int>(via);
        bool safe = searcher.IsCheck(pos) == 0;
        pos[via] = Empty;
        pos[home] = Side::King;
        pos[kingCell] = static_cast<unsigned int>(home);
        return safe;
    };
    // No rook is looked for: PlayMove sets the flag when anything leaves or reaches the corner,
    // captures included. For White the king passes 61 and lands on 71; the landing square is left
    // to PlayMove, which returns 0 if it is attacked.
    if (pos[White ? WhiteKingRookMoved : BlackKingRookMoved] == 0 && pos[home + 10] == Empty &&
        pos[home + 20] == Empty && safeOn(home + 10))
        out.Add(home, home + 20, Side::King);
    // Square 21 must be empty for the rook to pass but may be attacked, since the king only
    // crosses 41.
    if (pos[White ? WhiteQueenRookMoved : BlackQueenRookMoved] == 0 && pos[home - 10] == Empty &&
        pos[home - 20] == Empty && pos[home - 30] == Empty && safeOn(home - 10))
        out.Add(home, home - 20, Side::King);
}

template <bool White> int GenerateAll(TSearcher& searcher, unsigned int* pos, TMove* list) {
    using Side = TSide<White>;
    TOrderedWriter out(searcher, pos, list);
    auto each = [pos](int code, auto&& visit) {
        int cell = ListCellOf(code);
        for (int i = static_cast<int>(pos[cell]); i >= 1; --i) visit(static_cast<int>(pos[cell + i]));
    };
    each(Side::Pawn, [&](int s) { AddPawnMoves<White>(out, pos, s); });
    each(Side::Knight, [&](int s) { AddKnightSteps<White>(out, pos, s, Side::Knight); });
    each(Side::Bishop, [&](int s) { AddDiagonalRays<White>(out, pos, s, Side::Bishop); });
    each(Side::Rook, [&](int s) { AddStraightRays<White>(out, pos, s, Side::Rook); });
    each(Side::Queen, [&](int s) {
        AddStraightRays<White>(out, pos, s, Side::Queen);
        AddDiagonalRays<White>(out, pos, s, Side::Queen);
    });
    each(Side::King, [&](int s) { AddKingSteps<White>(out, pos, s, Side::King); });
    AddCastling<White>(searcher, out, pos);
    return out.Count();
}

// The principal variation's move at this ply goes first while the search is still on its first branch.
void PutPrincipalMoveFirst(const TSearcher& searcher, TMove* list, int n) {
    if (!searcher.FirstBranch || searcher.CurrentPly < 0 || searcher.CurrentPly >= searcher.PrincipalLength)
        return;
    const TMove& principal = searcher.PrincipalPath.moves[searcher.CurrentPly];
    for (int i = 2; i <= n; ++i) {
        if (!list[i].SameSquares(principal)) continue;
        TMove move = list[i];
        // Shifting instead of swapping keeps the others in order: a match at 4 moves entries 1 to
        // 3 to 2 to 4.
        for (int j = i; j > 1; --j) list[j] = list[j - 1];
        list[1] = move;
        return;
    }
}

template <bool White> void AddPawnCaptures(TCaptureWriter<White>& out, const unsigned int* pos, int s) {
    using Side = TSide<White>;
    int file = s / 10;
    if (s % 10 == Side::LastRankBefore) {
        // A push that promotes changes material like a capture, so it belongs here although it
        // takes nothing; only the queen is offered.
        if (pos[s + Side::Forward] == Empty) out.Add(s, s + Side::Forward, WQueen);
        if (file < 8) out.Capture(s, s + Side::HigherCapture, WQueen);
        if (file > 1) out.Capture(s, s + Side::LowerCapture, WQueen);
        return;
    }
    if (file < 8) out.Capture(s, s + Side::HigherCapture);
    if (file > 1) out.Capture(s, s + Side::LowerCapture);
    AddPassantCaptures<White>(out, pos, s);
}

template <bool White> int GenerateCaptures(const TSearcher& searcher, const unsigned int* pos, TMove* list) {
    TCaptureWriter<White> out(pos, list);
    ForEachListed(pos, TSide<White>::Pawn, [&](int s) { AddPawnCaptures<White>(out, pos, s); });
    AddPieceCaptures<White>(out, pos);
    OrderCaptures(searcher, pos, list, out.N);
    return out.N;
}

} // namespace

int TSearcher::GetMoveList(unsigned int* pos, TMove* list) {
    TTickTimer timer(Statistics.GetMoveListTimer, Mode.Logs.PrintInfo != 0);
    int n = pos[SideToMove] == 0 ? GenerateAll<true>(*this, pos, list) : GenerateAll<false>(*this, pos, list);
    PutPrincipalMoveFirst(*this, list, n);
    return CountFullList(*this, n);
}

int TSearcher::GetQuickMoveList(unsigned int* pos, TMove* list) {
    TTickTimer timer(Statistics.GetQuickMoveListTimer, Mode.Logs.PrintInfo != 0);
    int n = pos[SideToMove] == 0 ? GenerateCaptures<true>(*this, pos, list)
                                 : GenerateCaptures<false>(*this, pos, list);
    return CountQuickList(*this, n);
}
