/*
 * Generates the moves of a game in which pieces may also land on men of their own side.
 * GetMoveList turns the side to move into a template argument, GenerateAll walks that side's
 * squares through one TOrderedWriter, and the writer's count goes on to CountFullList. The capture
 * rule travels as a Target type given to the knight, ray and king helpers.
 */
#include "engine/variants/self_take_searcher.h"

#include "engine/move_writers.h"
#include "engine/variants/unchecked_castling.h"
#include "game/variants/self_take_board.h"

using namespace movegen;

namespace {

// Any occupied square may be taken except the one of the mover's own king.
template <bool White> struct TTakesAllButOwnKing {
    // The enemy king and Empty pass this test too, so a true result alone does not mean a capture.
    static bool Takes(unsigned int code) { return code != static_cast<unsigned int>(TSide<White>::King); }
};

template <bool White> int GenerateAll(const TSearcher& searcher, const unsigned int* pos, TMove* list) {
    using Target = TTakesAllButOwnKing<White>;
    TOrderedWriter out(searcher, pos, list);
    ForEachOwnSquare<White>(pos, [&](int s, int piece) {
        switch (PieceType(piece)) {
        case WPawn: AddPawnMoves<White>(out, pos, s); break;
        case WKnight: AddKnightSteps<White, Target>(out, pos, s, piece); break;
        case WBishop: AddDiagonalRays<White, Target>(out, pos, s, piece); break;
        case WRook: AddStraightRays<White, Target>(out, pos, s, piece); break;
        case WQueen:
            AddStraightRays<White, Target>(out, pos, s, piece);
            AddDiagonalRays<White, Target>(out, pos, s, piece);
            break;
        case WKing:
            AddKingSteps<White, Target>(out, pos, s, piece);
            AddUncheckedCastling<White>(out, pos, s);
            break;
        default: break;
        }
    });
    return out.Count();
}

} // namespace

TSelfTakeSearcher::TSelfTakeSearcher(int hashSizeK, const TLogSettings& logs) : TSearcher(hashSizeK, logs) {
    Variant = SelfTakeVariant;
    GeneratePieceValues();
    SetupTropism();
}

// A side in check may have a quiet move as its one way out, which a list of captures would lack,
// so the check test itself is the answer.
int TSelfTakeSearcher::UseAllMovesOnQuiesce(unsigned int* pos) {
    return IsCheck(pos);
}

int TSelfTakeSearcher::GetMoveList(unsigned int* pos, TMove* list) {
    TTickTimer timer(Statistics.GetMoveListTimer, Mode.Logs.PrintInfo != 0);
    int n = pos[SideToMove] == 0 ? GenerateAll<true>(*this, pos, list) : GenerateAll<false>(*this, pos, list);
    return CountFullList(*this, n);
}

std::unique_ptr<TChessBoard> TSelfTakeSearcher::NewBoard(const TPosition& position) const {
    return std::make_unique<TSelfTakeBoard>(position);
}
