/*
 * Checks the Self-take searcher against the board of the same variant, which serves as the
 * reference for its moves. The tests build a searcher from a FEN, then look at its generated
 * lists, at the position MakeMove writes, or at the result of a search. The two sides differ on
 * pawns taking their own men, so such board moves are filtered out before lists or perft counts
 * are compared. Squares are numbered file times ten plus rank: e2 is 52 and d3 is 43.
 */
#include "engine/variants/self_take_searcher.h"
#include "game/variants/self_take_board.h"
#include "variants_test_support.h"

#include <algorithm>

namespace {

constexpr const char* SelfTakeStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

std::unique_ptr<TSelfTakeSearcher> SelfTakeAt(const char* fen) {
    return SearcherAt<TSelfTakeSearcher>(fen);
}

// The searcher's pawns take only enemy men; the board's may take their own side's too.
bool PawnTakesOwnMan(const TChessBoard& board, const TMove& move) {
    int piece = board.GetSquare(move.From);
    int target = board.GetSquare(move.To);
    // The empty target is ruled out before the colours are compared, because an empty square
    // belongs to neither side and a plain push must not count as a capture.
    return PieceType(piece) == WPawn && target != Empty && IsBlackPiece(piece) == IsBlackPiece(target);
}

// Pairs of From and To go into a set, so several promotions on the same squares count as one
// entry, just as they do in SearcherMoves.
TSquareSet WithoutPawnSelfCaptures(TChessBoard& board) {
    TMoveList list;
    board.GetMoveList(list);
    TSquareSet moves;
    for (int i = 1; i <= list.GetCount(); ++i)
        if (!PawnTakesOwnMan(board, list.Get(i))) moves.emplace(list.Get(i).From, list.Get(i).To);
    return moves;
}

// The board supplies the expected result for each entry, so a new position needs no counts written
// down.
const char* const Positions[] = {
    SelfTakeStart,
    "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", // promotions, own men around
    "4k3/8/8/8/8/3N4/4P3/4K3 w - - 0 1",                         // pawn beside its own knight
    "4k3/8/8/8/8/3N4/8/4K3 w - - 0 1",                           // knight a jump from its own king
    "4r1k1/8/8/8/8/8/8/4K2R w K - 0 1",                          // castling out of check
    "4k3/8/8/8/8/8/6r1/4K2R w K - 0 1",                          // g1 attacked: castling refused
    "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",                         // en passant
    "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
    "1n2k3/P1P5/8/8/8/8/8/4K3 w - - 0 1", // promotions beside an own pawn
    "4k3/8/8/8/8/8/4q3/4K3 w - - 0 1",    // in check, the king must take
};

// The square sets cover depth 1 and show which move differs; perft then gives only totals for
// depths 2 and 3. BoardPerft gets the pawn rule as its skip test, so a skipped move is cut out
// with its whole subtree at each level. Four promotion pieces are passed because the perft count,
// unlike the set, tells promotions apart.
TEST(SelfTakeSearcherMoves, AcceptsTheBoardsMovesButPawnSelfCapturesAndPerftAgrees) {
    for (const char* fen : Positions) {
        auto searcher = SelfTakeAt(fen);
        auto board = VariantBoard<TSelfTakeBoard>(fen);
        EXPECT_EQ(SearcherMoves(*searcher, searcher->RootPosition), WithoutPawnSelfCaptures(board)) << fen;
        for (int depth = 2; depth <= 3; ++depth)
            EXPECT_EQ(SearcherPerft(*searcher, searcher->RootPosition, depth, 0),
                      BoardPerft(board, depth, {WQueen, WRook, WBishop, WKnight}, PawnTakesOwnMan))
                << fen << " depth " << depth;
    }
}

TEST(SelfTakeSearcherMoves, PawnNeverTakesItsOwnSide) {
    const char* fen = "4k3/8/8/8/8/3N4/4P3/4K3 w - - 0 1";
    auto board = VariantBoard<TSelfTakeBoard>(fen);
    EXPECT_EQ(BoardMoves(board).count({52, 43}), 1u);
    auto searcher = SelfTakeAt(fen);
    EXPECT_EQ(SearcherMoves(*searcher, searcher->RootPosition).count({52, 43}), 0u);
}

// The list is 19 captures of own men followed by the 20 ordinary opening moves, which score 0. The
// capture scores fit 2000 plus the taken man's value less a tenth of the taker's: a1b1 is 2000 +
// 300 - 50 = 2250. The vectors are compared in order, so a change in how ties are sorted also
// fails here.
TEST(SelfTakeSearcherMoves, StartPositionListsThirtyNineMovesBestFirst) {
    auto searcher = SelfTakeAt(SelfTakeStart);
    const std::vector<std::pair<std::string, int>> expected = {
        {"e1d1", 2900}, {"e1f1", 2300}, {"a1b1", 2250}, {"h1g1", 2250}, {"d1c1", 2210}, {"e1e2", 2100},
        {"e1f2", 2100}, {"e1d2", 2100}, {"b1d2", 2070}, {"c1d2", 2070}, {"c1b2", 2070}, {"f1g2", 2070},
        {"f1e2", 2070}, {"g1e2", 2070}, {"a1a2", 2050}, {"h1h2", 2050}, {"d1d2", 2010}, {"d1e2", 2010},
        {"d1c2", 2010}, {"a2a3", 0},    {"a2a4", 0},    {"b1a3", 0},    {"b1c3", 0},    {"b2b3", 0},
        {"b2b4", 0},    {"c2c3", 0},    {"c2c4", 0},    {"d2d3", 0},    {"d2d4", 0},    {"e2e3", 0},
        {"e2e4", 0},    {"f2f3", 0},    {"f2f4", 0},    {"g1f3", 0},    {"g1h3", 0},    {"g2g3", 0},
        {"g2g4", 0},    {"h2h3", 0},    {"h2h4", 0}};
    EXPECT_EQ(ScoredList(*searcher, searcher->RootPosition), expected);
    EXPECT_EQ(searcher->GeneratedCount, 39);
}

TEST(SelfTakeSearcherMoves, KnightNeverTakesItsOwnKing) {
    auto searcher = SelfTakeAt("4k3/8/8/8/8/3N4/8/4K3 w - - 0 1");
    auto texts = RootMoveTexts(*searcher);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "d3e1"), 0);
    // The own pawnless square f2 is still reachable, which shows that the knight's moves were
    // generated and only the king's square was left out.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "d3f2"), 1);
}

TEST(SelfTakeSearcherMoves, CastlesOutOfCheckWhenTheDestinationIsSafe) {
    auto searcher = SelfTakeAt("4r1k1/8/8/8/8/8/8/4K2R w K - 0 1");
    unsigned int* root = searcher->RootPosition;
    EXPECT_EQ(searcher->UseAllMovesOnQuiesce(root), 1);
    auto texts = RootMoveTexts(*searcher);
    ASSERT_EQ(std::count(texts.begin(), texts.end(), "e1g1"), 1);
    TMove castle = MoveOf("e1g1");
    castle.Promote = Empty;
    unsigned int after[SearchPositionSize];
    ASSERT_EQ(searcher->MakeMove(after, castle, root), 1);
    // Cell 61 is f1, where the rook must land when the king goes from e1 to g1.
    EXPECT_EQ(after[61], static_cast<unsigned>(WRook));
    EXPECT_EQ(after[WhiteCastled], 1u);

    auto quiet = SelfTakeAt(SelfTakeStart);
    EXPECT_EQ(quiet->UseAllMovesOnQuiesce(quiet->RootPosition), 0);
}

TEST(SelfTakeSearcherMoves, TakingAnOwnManRemovesItFromItsList) {
    auto searcher = SelfTakeAt(SelfTakeStart);
    TMove take = MoveOf("a1a2");
    take.Promote = Empty;
    unsigned int after[SearchPositionSize];
    ASSERT_EQ(searcher->MakeMove(after, take, searcher->RootPosition), 1);
    // MakeMove fills in Captured on the move it is given, since the text a1a2 says nothing about
    // what stands on a2.
    EXPECT_EQ(take.Captured, WPawn);
    // The first cell of a piece list is its count, so losing one of eight pawns leaves 7.
    EXPECT_EQ(after[WhitePawnList], 7u);
    EXPECT_EQ(after[WhiteQueenRookMoved], 1u);
    // The key carried along by MakeMove must equal one computed afresh from the resulting
    // position; a captured own man left in the key would show up here.
    EXPECT_EQ(static_cast<unsigned>(searcher->ComputeHashKey(after)), after[HashIndexCell]);
}

TEST(SelfTakeSearcherSearch, FromTheStartToDepthFiveReturnsALegalMove) {
    auto searcher = SelfTakeAt(SelfTakeStart);
    searcher->SetMaxDepth(5);
    EXPECT_EQ(searcher->Variant, 4);
    TPath path = searcher->Search();
    auto board = VariantBoard<TSelfTakeBoard>(SelfTakeStart);
    // VerifyMove returns 0 for a move the board accepts. The board also accepts pawn
    // self-captures, so this check alone would not notice one; the comparison of move lists does.
    EXPECT_EQ(board.VerifyMove(path.moves[0]), 0) << MoveText(path.moves[0]);
}

} // namespace
