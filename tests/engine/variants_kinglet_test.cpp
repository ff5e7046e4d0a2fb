/*
 * Holds the Kinglet searcher to the moves of the Kinglet board, to published perft counts and to
 * results worked out by hand. A test sets up a searcher from a FEN, lets it generate into
 * PlyMoves[0], whose entries count from 1, and compares moves as text or as From and To. Squares
 * are ten times the file plus the rank, so 51 is e1 and 12 is a2. The polling tests count what the
 * searcher asks of its host while it evaluates.
 */
#include "engine/search_host.h"
#include "engine/variants/kinglet_searcher.h"
#include "game/variants/kinglet_board.h"
#include "variants_test_support.h"

namespace {

constexpr const char* KingletStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

std::unique_ptr<TKingletSearcher> KingletAt(const char* fen) {
    return SearcherAt<TKingletSearcher>(fen);
}

// The board ends the game as soon as either side has no pawn; the searcher stops only a side to move without
// pawns and lets the other side play on.
bool EitherSideWithoutPawns(const unsigned int* pos) {
    // The first slot of a piece list holds its length and the squares follow, so 0 means no pawn
    // of that colour.
    return pos[WhitePawnList] == 0 || pos[BlackPawnList] == 0;
}

const char* const Positions[] = {
    KingletStart,
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b KQkq - 0 1",
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQ1BNR w kq - 0 1", // White has lost its king
    "rnbq1bnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQ1BNR w - - 0 1",  // no kings at all
    "4k3/8/8/8/8/8/PPK5/4K3 w - - 0 1",                       // two White kings
    "4k3/P7/8/8/8/8/7p/4K3 w - - 0 1",                        // both sides about to promote
    "4k3/P7/8/8/8/8/7p/4K3 b - - 0 1",
    "8/p7/8/8/8/8/P2kK3/8 w - - 0 1",      // a king next to a king
    "5r1k/p7/8/8/8/8/P7/R3K2R w KQ - 0 1", // castling across an attacked square
    "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",   // en passant
    "4k3/8/8/8/p7/P7/8/8 w - - 0 1",       // blocked pawns, nothing else
    "4k3/p7/8/8/8/8/8/4K3 w - - 0 1",      // White has no pawn
};

// Perft to depth 3, with the game ended wherever the board ends it.
TEST(KingletSearcherMoves, AcceptsTheBoardsMovesAndPerftAgrees) {
    for (const char* fen : Positions) {
        auto searcher = KingletAt(fen);
        auto board = VariantBoard<TKingletBoard>(fen);
        TSquareSet expected = BoardMoves(board);
        // SearcherMoves takes no stop rule, so it is applied here; the last position therefore
        // compares two empty sets.
        TSquareSet searched = EitherSideWithoutPawns(searcher->RootPosition)
                                  ? TSquareSet{}
                                  : SearcherMoves(*searcher, searcher->RootPosition);
        EXPECT_EQ(searched, expected) << fen;
        for (int depth = 2; depth <= 3; ++depth)
            EXPECT_EQ(SearcherPerft(*searcher, searcher->RootPosition, depth, 0, EitherSideWithoutPawns),
                      BoardPerft(board, depth, {WKing}))
                << fen << " depth " << depth;
    }
}

// Black has no pawn and White, to move, has one on a2. The board lists nothing because the game is
// over, while the searcher still gives two pushes from 12 and five king moves from 51.
TEST(KingletSearcherMoves, SideWithPawnsPlaysOnWhenTheOtherHasNone) {
    const char* fen = "4k3/8/8/8/8/8/P7/4K3 w - - 0 1";
    auto searcher = KingletAt(fen);
    auto board = VariantBoard<TKingletBoard>(fen);
    EXPECT_TRUE(BoardMoves(board).empty());
    EXPECT_EQ(SearcherMoves(*searcher, searcher->RootPosition),
              (TSquareSet{{12, 13}, {12, 14}, {51, 41}, {51, 61}, {51, 52}, {51, 42}, {51, 62}}));
}

// No stop rule is needed: in five plies a side makes at most three captures, too few to take eight
// pawns. The counts equal those of chess up to depth 3 and part at depth 4, 197742 against 197281,
// because a king may stay under attack here.
TEST(KingletSearcherMoves, StartPositionReproducesThePublishedCounts) {
    const uint64_t published[] = {20, 400, 8902, 197742, 4897256};
    auto searcher = KingletAt(KingletStart);
    auto board = VariantBoard<TKingletBoard>(KingletStart);
    for (int depth = 1; depth <= 5; ++depth) {
        EXPECT_EQ(SearcherPerft(*searcher, searcher->RootPosition, depth, 0), published[depth - 1])
            << "depth " << depth;
        EXPECT_EQ(BoardPerft(board, depth, {WKing}), published[depth - 1]) << "board, depth " << depth;
    }
}

TEST(KingletSearcherMoves, SinglePushesScoreAKingAndComeFirst) {
    auto searcher = KingletAt(KingletStart);
    auto moves = ScoredList(*searcher, searcher->RootPosition);
    const std::vector<std::pair<std::string, int>> expected = {
        {"a2a3", 250}, {"b2b3", 250}, {"c2c3", 250}, {"d2d3", 250}, {"e2e3", 250},
        {"f2f3", 250}, {"g2g3", 250}, {"h2h3", 250}, {"a2a4", 0},   {"b1a3", 0},
        {"b1c3", 0},   {"b2b4", 0},   {"c2c4", 0},   {"d2d4", 0},   {"e2e4", 0},
        {"f2f4", 0},   {"g1f3", 0},   {"g1h3", 0},   {"g2g4", 0},   {"h2h4", 0}};
    EXPECT_EQ(moves, expected);
    int n = searcher->GetMoveList(searcher->RootPosition, searcher->PlyMoves[0]);
    // ScoredList drops Promote, so the list is built again to read it. The single pushes carry
    // WKing although they end on the third rank: a set Promote alone does not mean that a move
    // promotes.
    for (int i = 1; i <= n; ++i)
        EXPECT_EQ(searcher->PlyMoves[0][i].Promote, i <= 8 ? WKing : Empty)
            << MoveText(searcher->PlyMoves[0][i]);
}

TEST(KingletSearcherMoves, PawnOnTheLastRankBecomesAnotherKing) {
    auto searcher = KingletAt("8/4P3/8/8/8/8/p7/4K3 w - - 0 1");
    unsigned int* root = searcher->RootPosition;
    ASSERT_EQ(searcher->GetQuickMoveList(root, searcher->PlyMoves[0]), 1);
    EXPECT_EQ(MoveText(searcher->PlyMoves[0][1]), "e7e8");
    EXPECT_EQ(searcher->PlyMoves[0][1].Promote, WKing);
    // Both generators write to PlyMoves[0], so the quick list has to be checked before this call
    // replaces it.
    int n = searcher->GetMoveList(root, searcher->PlyMoves[0]);
    ASSERT_GE(n, 1);
    TMove push = searcher->PlyMoves[0][1];
    ASSERT_EQ(MoveText(push), "e7e8");
    EXPECT_EQ(push.Promote, WKing);
    unsigned int after[SearchPositionSize];
    ASSERT_EQ(searcher->MakeMove(after, push, root), 1);
    EXPECT_EQ(after[58], static_cast<unsigned>(WKing));
    EXPECT_EQ(after[WhitePawnList], 0u);
    EXPECT_EQ(after[WhiteKingList], 2u);
}

// A king can be taken like any other piece, and MakeMove returns 1 even when it was Black's last.
// It also writes the taken piece into the move passed to it.
TEST(KingletSearcherMoves, KingTakesKingAndLeavesItsListShorter) {
    auto searcher = KingletAt("8/p7/8/8/8/8/P2kK3/8 w - - 0 1");
    unsigned int* root = searcher->RootPosition;
    TMove capture = MoveOf("e2d2");
    capture.Promote = Empty;
    unsigned int after[SearchPositionSize];
    ASSERT_EQ(searcher->MakeMove(after, capture, root), 1);
    EXPECT_EQ(capture.Captured, BKing);
    EXPECT_EQ(after[BlackKingList], 0u);
    EXPECT_EQ(after[WhiteKingList], 1u);
    EXPECT_EQ(after[WhiteKingList + 1], 42u);
}

// The rook on f8 attacks f1, which would forbid e1g1 in chess. Here the attack does not matter, so
// 51 to 71 stays in the set beside 51 to 31.
TEST(KingletSearcherMoves, CastlesThroughAttackOnlyFromTheHomeSquare) {
    auto searcher = KingletAt("5r1k/p7/8/8/8/8/P7/R3K2R w KQ - 0 1");
    auto moves = SearcherMoves(*searcher, searcher->RootPosition);
    EXPECT_EQ(moves.count({51, 71}), 1u);
    EXPECT_EQ(moves.count({51, 31}), 1u);
    // A White king promoted on e8 has rooks beside it but no castling.
    auto promoted = KingletAt("R3K2R/p7/8/8/8/8/P7/4k3 w KQ - 0 1");
    // The FEN still grants KQ, so castling rights alone must not produce steps from 58 to 78 or
    // 38.
    auto promotedMoves = SearcherMoves(*promoted, promoted->RootPosition);
    EXPECT_EQ(promotedMoves.count({58, 78}), 0u);
    EXPECT_EQ(promotedMoves.count({58, 38}), 0u);
}

// Quiet pushes are listed only when they reach the last two ranks: b6b7 is in and c5c6 is out, and
// for Black c3c2 is in and b4b3 is out. Quiet king moves are left out.
TEST(KingletSearcherMoves, QuickListHoldsCapturesOfEveryKingAndPushesNearTheLastRank) {
    struct Case {
        const char* Fen;
        std::vector<std::pair<std::string, int>> Moves; // text and Promote
    };
    // WKing stands for a promotion of either colour, as Black's b2b1 shows. Pawn captures carry it
    // in mid-board too, as e3d4 does, while the quiet push b6b7 has Empty.
    const Case cases[] = {
        {"4k3/P7/1P6/2P5/8/8/p7/4K3 w - - 0 1", {{"a7a8", WKing}, {"b6b7", Empty}}},
        {"4k3/p7/8/8/1p6/2p5/P7/4K3 b - - 0 1", {{"c3c2", Empty}}},
        {"4k3/p7/8/8/8/8/1p6/4K3 b - - 0 1", {{"b2b1", WKing}}},
        {"8/p7/8/8/3p4/4P3/8/K5K1 w - - 0 1", {{"e3d4", WKing}}},
        {"8/p7/8/8/8/1n6/Pr4r1/K5K1 w - - 0 1", {{"a1b2", Empty}, {"g1g2", Empty}, {"a2b3", WKing}}},
    };
    for (const Case& c : cases) {
        auto searcher = KingletAt(c.Fen);
        int n = searcher->GetQuickMoveList(searcher->RootPosition, searcher->PlyMoves[0]);
        std::vector<std::pair<std::string, int>> moves;
        for (int i = 1; i <= n; ++i)
            moves.emplace_back(MoveText(searcher->PlyMoves[0][i]), searcher->PlyMoves[0][i].Promote);
        EXPECT_EQ(moves, c.Moves) << c.Fen;
    }
}

TEST(KingletSearcherVerdict, SideWithoutPawnsHasLostBlockedSideDraws) {
    struct Case {
        const char* Fen;
        int Winner;
    };
    const Case cases[] = {
        {"4k3/p7/8/8/8/8/8/4K3 w - - 0 1", -1}, // White to move has no pawn
        {"4k3/8/8/8/p7/P7/8/8 w - - 0 1", 0},   // blocked, both have pawns
        {"8/8/8/8/p7/P7/8/8 b - - 0 1", 0},
        {"4k3/8/8/8/8/P7/8/8 b - - 0 1", -1}, // Black to move has no pawn
    };
    for (const Case& c : cases) {
        auto searcher = KingletAt(c.Fen);
        EXPECT_EQ(searcher->WinnerWhenNoMoves(searcher->RootPosition), c.Winner) << c.Fen;
        EXPECT_EQ(searcher->IsCheck(searcher->RootPosition), 0) << c.Fen;
    }
    // The king on e1 has free squares, yet both generators return 0 because White has no pawn. An
    // empty list thus covers a lost side and a blocked one, and WinnerWhenNoMoves tells them
    // apart.
    auto lost = KingletAt("4k3/p7/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(lost->GetMoveList(lost->RootPosition, lost->PlyMoves[0]), 0);
    EXPECT_EQ(lost->GetQuickMoveList(lost->RootPosition, lost->PlyMoves[0]), 0);
}

// After a2b3 Black has no pawn, so its move list is empty and its verdict is a loss, which reaches
// the root as a win for White.
TEST(KingletSearcherSearch, TakingTheLastPawnWins) {
    auto searcher = KingletAt("4k3/8/8/8/8/1p6/P7/4K3 w - - 0 1");
    searcher->SetMaxDepth(3);
    TPath path = searcher->Search();
    EXPECT_EQ(MoveText(path.moves[0]), "a2b3");
    EXPECT_GT(path.value, 9000);
}

// Material and pawn placement in thousandths of a pawn, a tenth returned for the side to move.
TEST(KingletSearcherEvaluate, BothColoursScorePawnsAlike) {
    struct Case {
        const char* Fen;
        int Score;
    };
    // In the first case a king at 250 and a pawn at 1000, less 120 for its square and 250 for
    // Black's king, make 880, and a tenth is 88. The White bishop case makes 1936, which integer
    // division cuts to 193.
    const Case cases[] = {
        {"4k3/8/8/8/4P3/8/8/4K3 w - - 0 1", (250 + 1000 - 120 - 250) / 10},
        {"4k3/8/8/4p3/8/8/8/4K3 b - - 0 1", (250 + 1000 - 120 - 250) / 10},
        {"4k3/8/8/4p3/8/8/8/4K3 w - - 0 1", -(250 + 1000 - 120 - 250) / 10},
        {"4k3/p7/8/8/8/8/8/R3K3 w - - 0 1", (5250 - 1250) / 10},       // a pawn at home stands at 0
        {"4k3/p7/8/8/8/8/8/2B1K3 w - - 0 1", (3250 - 64 - 1250) / 10}, // White's bishops are placed
        {"2b1k3/p7/8/8/8/8/8/4K3 b - - 0 1", (4250 - 250) / 10},       // Black's are not
        {"2n1k3/p7/8/8/8/8/8/4K3 b - - 0 1", (4250 - 64 - 250) / 10},  // Black's knights are
        {"4k3/p7/8/8/8/8/8/2N1K3 w - - 0 1", (3250 - 1250) / 10},      // White's are not
    };
    for (const Case& c : cases) {
        auto searcher = KingletAt(c.Fen);
        EXPECT_EQ(searcher->Evaluate(searcher->RootPosition, -32000, 32000), c.Score) << c.Fen;
    }
}

// Waiting input and dispatched messages, as the window or the engine-mode host would see them.
class TCountingHost : public TSearchHost {
  public:
    bool KeepsOwnTime() const override { return Engine; }
    void PumpOneMessage() override { ++Pumps; }
    // Input waits at all times, so whether a search stops depends on the searcher's mode and
    // polling alone.
    bool InputWaiting() override { return true; }
    bool Engine = false;
    int Pumps = 0;
};

class KingletPollingTest : public ::testing::Test {
  protected:
    // The searcher looks out through the test's host, the window's or an engine host's.
    std::unique_ptr<TKingletSearcher> HostedKingletAt(const char* fen, bool engine) {
        auto searcher = KingletAt(fen);
        Host.Engine = engine;
        searcher->SetHost(&Host);
        return searcher;
    }
    // Returns the number, counted from 1, of the evaluation that set StopFlag, or 0 if it is still
    // clear after limit calls.
    int EvaluationsUntilStop(TSearcher& searcher, int limit) {
        for (int i = 1; i <= limit; ++i) {
            searcher.Evaluate(searcher.RootPosition, -32000, 32000);
            if (searcher.StopFlag) return i;
        }
        return 0;
    }
    TCountingHost Host;
};

// A thousand evaluations make two polls. The host reports waiting input throughout, and StopFlag
// must stay 0 all the same.
TEST_F(KingletPollingTest, GraphicalModePumpsOneMessageEveryFiveHundredEvaluations) {
    auto searcher = HostedKingletAt(KingletStart, false);
    EXPECT_EQ(EvaluationsUntilStop(*searcher, 1000), 0);
    EXPECT_EQ(Host.Pumps, 2);
}

// Engine mode keeps its duties in this variant too: a waiting command ends the pondering search.
TEST_F(KingletPollingTest, EngineModePonderingStopsWhenInputWaits) {
    auto searcher = HostedKingletAt(KingletStart, true);
    searcher->IterationDepth = 3;
    searcher->PrincipalPath.moves[0] = MoveOf("e2e4");
    searcher->SetMode(EngineModeOf(1, 0));
    // Which evaluation notices the input is left open, as long as it is among the first 500.
    EXPECT_GT(EvaluationsUntilStop(*searcher, 500), 0);
    EXPECT_EQ(searcher->StopFlag, 2);
    EXPECT_EQ(Host.Pumps, 0);
}

TEST(KingletSearcherSetup, PieceValuesAndVariant) {
    auto searcher = NewSearcher<TKingletSearcher>();
    EXPECT_EQ(searcher->Variant, 2);
    const int values[] = {100, 325, 335, 500, 900, 250};
    for (int type = 1; type <= 6; ++type) {
        EXPECT_EQ(searcher->PieceValue[type], values[type - 1]);
        // Tenths are cut, not rounded: 325 gives 32 and 335 gives 33.
        EXPECT_EQ(searcher->PieceValueTenth[type + BlackOffset], values[type - 1] / 10);
    }
    const int params[7] = {1, 2, 3, 4, 5, 6, 7};
    searcher->SetEvaluationParameters(params);
    EXPECT_EQ(searcher->KingletParameters[6], 7);
    EXPECT_EQ(searcher->EvaluationParameters[0], 0);
}

// White has two kings and eight pawns, so promotions could give it ten kings, one more than from
// the start position. The FEN itself translates, so the refusal is the searcher's own.
TEST(KingletSearcherSetup, RefusesARootWhosePromotionsCouldOverflowTheKingList) {
    auto searcher = NewSearcher<TKingletSearcher>();
    TPosition position{};
    ASSERT_EQ(TChessBoard::TranslateFenToBoard("4k3/PPPPPPPP/8/8/8/8/p7/3KK3 w - - 0 1", position), 1);
    EXPECT_EQ(searcher->SetInitialPosition(TKingletBoard(position)), 0);
    // Without an accepted root Search returns no move: From is 0, and real squares start at 11 for
    // a1.
    EXPECT_EQ(searcher->Search().moves[0].From, 0);
}

TEST(KingletSearcherSearch, FromTheStartToDepthFiveReturnsALegalMove) {
    auto searcher = KingletAt(KingletStart);
    searcher->SetMaxDepth(5);
    TPath path = searcher->Search();
    auto board = VariantBoard<TKingletBoard>(KingletStart);
    EXPECT_EQ(board.VerifyMove(path.moves[0]), 0) << MoveText(path.moves[0]);
}

} // namespace
