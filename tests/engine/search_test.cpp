#include "engine/search_host.h"
#include "probe_searcher.h"

namespace {

TMove FindRootMove(TSearcher& searcher, const char* text) {
    for (int i = 1; i <= searcher.RootMoveCount; ++i)
        if (MoveText(searcher.PlyMoves[0][i]) == text) return searcher.PlyMoves[0][i];
    ADD_FAILURE() << text << " is not a root move";
    return TMove{};
}

TEST(Search, SingleLegalMoveIsAnsweredAfterTheFirstPass) {
    auto searcher = SearcherAt("5r1k/8/8/8/8/8/r7/6K1 w - - 0 1");
    TPath path = searcher->Search();
    EXPECT_EQ(MoveText(path.moves[0]), "g1h1");
    EXPECT_EQ(searcher->IterationDepth, 1);
    EXPECT_EQ(path.depth, 1);
}

TEST(Search, NoLegalMoveAnswersAnEmptyPathWithoutNodes) {
    for (const char* fen : {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", "7k/5Q2/8/8/8/8/8/6K1 b - - 0 1"}) {
        auto searcher = SearcherAt(fen);
        TPath path = searcher->Search();
        EXPECT_EQ(path.moves[0].From, 0) << fen;
        EXPECT_EQ(path.nodes, 0) << fen;
    }
}

TEST(Search, MateInOneScores9999AndStopsAtTheThirdIteration) {
    auto searcher = SearcherAt("6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1");
    TPath path = searcher->Search();
    EXPECT_EQ(MoveText(path.moves[0]), "a1a8");
    EXPECT_EQ(path.value, 9999);
    EXPECT_EQ(searcher->IterationDepth, 3);
    EXPECT_EQ(searcher->StopFlag, 2);
    EXPECT_EQ(searcher->MinimumMate, 9999);
}

TEST(Search, MateInTwoScores9997) {
    // The rook ladder: 1. Rb7 Kg8 2. Ra8# or 1. Rg1 Kh7 2. Rh2#.
    auto searcher = SearcherAt("7k/8/8/8/8/8/R7/1R5K w - - 0 1");
    TPath path = searcher->Search();
    EXPECT_EQ(path.value, 9997);
    for (int ply = 0; ply < 3; ++ply) EXPECT_NE(path.moves[ply].From, 0) << "ply " << ply;
}

// A host that calls a stop routine at every dispatched message and notes the iteration it came in.
class TStoppingHost : public TSearchHost {
  public:
    TStoppingHost(TSearcher& searcher, bool withMove) : Searcher(searcher), WithMove(withMove) {}
    void PumpOneMessage() override {
        if (WithMove)
            Searcher.ExitWithMove();
        else
            Searcher.ExitWithoutMove();
        Calls.push_back({Searcher.IterationDepth, Searcher.StopFlag});
    }
    bool KeepsOwnTime() const override { return false; }
    TSearcher& Searcher;
    bool WithMove;
    std::vector<std::pair<int, int>> Calls; // iteration, stop flag after the call
};

using StopTest = ::testing::Test;

TEST_F(StopTest, ExitWithMoveIsIgnoredInTheFirstTwoIterations) {
    auto searcher = SearcherAt("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    searcher->SetMaxDepth(8);
    TStoppingHost host(*searcher, true);
    searcher->SetHost(&host);
    TPath path = searcher->Search();
    ASSERT_FALSE(host.Calls.empty());
    EXPECT_LE(host.Calls.front().first, 2) << "no message came in the early iterations";
    for (auto [iteration, flag] : host.Calls)
        EXPECT_EQ(flag, iteration > 2 ? 2 : 0) << "iteration " << iteration;
    EXPECT_NE(path.moves[0].From, 0);
    EXPECT_EQ(searcher->IterationDepth, 3);
}

TEST_F(StopTest, ExitWithoutMoveAnswersNoMove) {
    auto searcher = SearcherAt("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    searcher->SetMaxDepth(8);
    TStoppingHost host(*searcher, false);
    searcher->SetHost(&host);
    TPath path = searcher->Search();
    ASSERT_FALSE(host.Calls.empty());
    EXPECT_EQ(path.moves[0].From, 0);
    // A later request to keep the move does not bring it back.
    searcher->ExitWithMove();
    EXPECT_EQ(searcher->StopFlag, 1);
}

TEST(Search, StopMoveEndsTheSearchOnceItLeadsFromTheThirdIteration) {
    const char* fen = "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10";
    auto first = SearcherAt(fen);
    first->SetMaxDepth(3);
    TMove preferred = first->Search().moves[0];
    auto second = SearcherAt(fen);
    second->SetMaxDepth(7);
    second->SetStopMove(preferred);
    second->SetStopScore(-32000);
    TPath path = second->Search();
    EXPECT_EQ(MoveText(path.moves[0]), MoveText(preferred));
    EXPECT_EQ(second->IterationDepth, 3);
    EXPECT_EQ(second->StopFlag, 2);
}

TEST(Search, RepetitionAtTheRootScoresTheContempt) {
    TChessBoard board;
    PlayMoves(board, {"g1f3", "g8f6", "f3g1", "f6g8"});
    auto searcher = NewSearcher();
    searcher->SetContempt(37);
    searcher->SetMaxDepth(3);
    ASSERT_EQ(searcher->SetInitialPosition(board), 1);
    searcher->Search();
    EXPECT_EQ(FindRootMove(*searcher, "g1f3").Extra, 37);
}

TEST(Search, RepetitionByTheReplyScoresMinusTheContempt) {
    TChessBoard board;
    PlayMoves(board, {"g1f3", "g8f6"});
    auto searcher = NewSearcher<TProbeSearcher>();
    searcher->SetContempt(-3000);
    ASSERT_EQ(searcher->SetInitialPosition(board), 1);
    // Search the reply to f3-g1 by hand: Black's f6-g8 recreates the start position.
    TMove root = MoveOf("f3g1", Empty);
    ASSERT_EQ(searcher->MakeMove(searcher->PlyPositions[0], root, searcher->RootPosition), 1);
    searcher->CurrentRootMove = searcher->CurrentPath[0] = root;
    searcher->IterationDepth = 2;
    searcher->QuiesceDepth = 50;
    searcher->FirstBranch = 0;
    TPath path;
    searcher->Minimax(searcher->PlyPositions[0], 1, -32000, 32000, &path, 2);
    EXPECT_EQ(path.value, 3000);
    EXPECT_EQ(MoveText(path.moves[1]), "f6g8");
}

// White, a rook down for the queen, draws by checking from h5 and e8 for ever; with the draw worth 30 pawns
// to White the search must see the repetition deep inside the line, not only next to the root.
TEST(Search, PerpetualCheckInsideTheLineScoresTheContempt) {
    auto searcher = SearcherAt("8/6pk/5p2/8/8/1r6/r4PPP/3Q2K1 w - - 0 1");
    searcher->SetContempt(3000);
    searcher->SetMaxDepth(6);
    TPath path = searcher->Search();
    EXPECT_EQ(MoveText(path.moves[0]), "d1h5");
    EXPECT_EQ(path.value, 3000);
}

// The same checks, already given once in the game: 2 Qe8+ Kh7 3 Qh5+ comes back to the position after
// 1 Qh5+, three plies from the root, which only the game before the root shows.
TEST(Search, LineBackToAGamePositionIsADraw) {
    TChessBoard board = BoardFromFen("8/6pk/5p2/8/8/1r6/r4PPP/3Q2K1 w - - 0 1");
    PlayMoves(board, {"d1h5", "h7g8"});
    auto searcher = NewSearcher();
    ASSERT_EQ(searcher->SetInitialPosition(board), 1);
    searcher->SetContempt(3000);
    searcher->SetMaxDepth(4);
    searcher->SetUseCheckExtensions(0);
    searcher->SetUseFailHighReductions(0);
    TPath path = searcher->Search();
    EXPECT_EQ(MoveText(path.moves[0]), "h5e8");
    EXPECT_EQ(path.value, 3000);
}

TEST(History, CutOffsNearTheRootEarnPowersOfTwo) {
    auto searcher = NewSearcher<TProbeSearcher>();
    searcher->SetUseHistory(1);
    searcher->UpdateHistory(MoveOf("e2e4"), 2);
    EXPECT_EQ(searcher->History[52][54], 256u);
    searcher->UpdateHistory(MoveOf("e2e4"), 10);
    EXPECT_EQ(searcher->History[52][54], 257u);
    searcher->UpdateHistory(MoveOf("e2e4"), 11);
    EXPECT_EQ(searcher->History[52][54], 257u);
    // Passing 6000 halves the whole table.
    searcher->History[11][12] = 101;
    searcher->History[52][54] = 5900;
    searcher->UpdateHistory(MoveOf("e2e4"), 2);
    EXPECT_EQ(searcher->History[52][54], 3078u);
    EXPECT_EQ(searcher->History[11][12], 50u);
    searcher->SetUseHistory(0);
    searcher->UpdateHistory(MoveOf("e2e4"), 0);
    EXPECT_EQ(searcher->History[52][54], 3078u);
}

// The move the last iteration chose falls below the window: the score counts as unsteady at once, so that
// the clock gives the search its longer time, even before another move is found.
TEST(Search, ChosenMoveFailingLowMakesTheScoreUnsteady) {
    auto searcher = SearcherAt<TProbeSearcher>("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    searcher->SetMaxDepth(3);
    searcher->Search();
    ASSERT_EQ(searcher->StopFlag, 0);
    searcher->ScoreStable = 1;
    searcher->IterationDepth = 3;
    TPath path;
    searcher->MinimaxZero(searcher->RootPosition, 0, 5000, 5001, &path, 0);
    EXPECT_EQ(searcher->ScoreStable, 0);
}

// A quiet move that refuted a line is tried at its ply right after the captures, the newer of the two
// killers first; captures and promotions are never kept as killers.
TEST(Killers, QuietRefutationsFollowTheCaptures) {
    auto searcher = SearcherAt<TProbeSearcher>("4k3/8/8/3p4/4P3/8/8/R3K3 w - - 0 1");
    // As the search has them after making them: what stood on the arrival square, no promotion.
    auto played = [](const char* text, int captured) {
        TMove move = MoveOf(text, Empty);
        move.Captured = static_cast<std::int8_t>(captured);
        return move;
    };
    searcher->StoreKiller(played("e4d5", BPawn), 3);
    searcher->StoreKiller(played("a1a7", Empty), 3);
    searcher->StoreKiller(played("e1f2", Empty), 3);
    searcher->CurrentPly = 3;
    TMove list[MaxMoveListSize];
    const int n = searcher->GetMoveList(searcher->RootPosition, list);
    ASSERT_GE(n, 4);
    EXPECT_EQ(MoveText(list[1]), "e4d5");
    EXPECT_EQ(MoveText(list[2]), "e1f2");
    EXPECT_EQ(MoveText(list[3]), "a1a7");
    searcher->CurrentPly = 2;
    searcher->GetMoveList(searcher->RootPosition, list);
    EXPECT_NE(MoveText(list[2]), "e1f2") << "killers belong to their own ply";
}

class ExtensionTest : public ::testing::Test {
  protected:
    // Plays coordinate moves from the root through the ply positions, as the search does.
    unsigned int* Play(std::initializer_list<const char*> moves) {
        unsigned int* pos = Searcher->RootPosition;
        int ply = 0;
        for (const char* text : moves) {
            TMove move = MoveOf(text, Empty);
            EXPECT_EQ(Searcher->MakeMove(Searcher->PlyPositions[ply], move, pos), 1) << text;
            Searcher->CurrentPath[ply] = move;
            pos = Searcher->PlyPositions[ply++];
        }
        Searcher->RootMaterial = TSearcher::MaterialBalance(Searcher->RootPosition);
        return pos;
    }
    std::unique_ptr<TProbeSearcher> Searcher =
        SearcherAt<TProbeSearcher>("4k3/8/2p5/3p1p2/4P3/5N2/8/4K3 w - - 0 1");
};

TEST_F(ExtensionTest, RecaptureThatRestoresTheBalanceExtends) {
    unsigned int* pos = Play({"e4d5", "c6d5"});
    EXPECT_EQ(Searcher->ExtensionsHere(pos, 2, 0, Searcher->IsCheck(pos) != 0), 1);
    Searcher->SetUseRecaptureExtensions(0);
    EXPECT_EQ(Searcher->ExtensionsHere(pos, 2, 0, Searcher->IsCheck(pos) != 0), 0);
    Searcher->SetUseRecaptureExtensions(1);
    Searcher->SetMaxExtensions(1);
    EXPECT_EQ(Searcher->ExtensionsHere(pos, 2, 1, Searcher->IsCheck(pos) != 0), 1);
}

TEST_F(ExtensionTest, CapturesOnDifferentSquaresOrAnUnevenBalanceDoNotExtend) {
    unsigned int* elsewhere = Play({"e4d5", "f5f4"});
    EXPECT_EQ(Searcher->ExtensionsHere(elsewhere, 2, 0, Searcher->IsCheck(elsewhere) != 0), 0);
    unsigned int* uneven = Play({"f3d4", "f5e4"}); // no capture first
    EXPECT_EQ(Searcher->ExtensionsHere(uneven, 2, 0, Searcher->IsCheck(uneven) != 0), 0);
}

TEST_F(ExtensionTest, UnevenRecaptureDoesNotExtend) {
    // White wins a pawn with the first capture and Black takes back a knight: the balance moved.
    Searcher = SearcherAt<TProbeSearcher>("4k3/8/8/3p4/8/4N3/8/4K3 b - - 0 1");
    unsigned int* pos = Play({"d5d4", "e3f5"});
    EXPECT_EQ(Searcher->ExtensionsHere(pos, 2, 0, Searcher->IsCheck(pos) != 0), 0);
}

// However deep the iteration, the extensions and the quiescence search are set, no node reaches ply 100.
TEST(Search, NoNodeLiesBeyondTheLastPly) {
    auto searcher = SearcherAt<TProbeSearcher>("6k1/5ppp/8/3q4/3Q4/8/5PPP/6K1 w - - 0 1");
    searcher->SetMaxExtensions(1000);
    searcher->MaxQuiesceDepth = 1000;
    searcher->IterationDepth = 97;
    searcher->QuiesceDepth = 1000;
    searcher->FirstBranch = 0;
    // The lines that reach the last plies here take defended men with the queen, which the quiescence
    // search leaves out when it judges captures by the exchange.
    TSearchFeatures features;
    features.StaticExchange = false;
    searcher->SetFeatures(features);
    TPath path;
    searcher->Minimax(searcher->RootPosition, 95, -32000, 32000, &path, 97);
    EXPECT_GE(searcher->DeepestPly, 97);
    EXPECT_LT(searcher->DeepestPly, MaxPly - 1);
}

TEST(Search, DeepIterationLimitIsClamped) {
    auto searcher = SearcherAt<TProbeSearcher>("7k/8/8/8/8/8/R7/1R5K w - - 0 1");
    searcher->MaxDepth = 500;
    searcher->MaxQuiesceDepth = 500;
    searcher->SetMaxExtensions(500);
    searcher->SetNullMoveReduceDepth(-5);
    searcher->SetUseNullMove(1);
    TPath path = searcher->Search();
    EXPECT_NE(path.moves[0].From, 0);
    EXPECT_LT(searcher->DeepestPly, MaxPly - 1);
}

TEST(Search, CraftedPositionsWithNineQueensSearchSafely) {
    auto searcher = SearcherAt<TProbeSearcher>("k7/qqqqqqqq/q7/8/8/Q7/QQQQQQQQ/7K w - - 0 1");
    searcher->SetMaxDepth(2);
    TPath path = searcher->Search();
    EXPECT_NE(path.moves[0].From, 0);
}

TEST(Search, WithNullMoveHistoryAndRandomOrderStillFindsTheMate) {
    auto searcher = SearcherAt("6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1");
    searcher->SetUseNullMove(1);
    searcher->SetUseHistory(1);
    searcher->SetUsePawnPushExtensions(1);
    TPath path = searcher->Search();
    EXPECT_EQ(MoveText(path.moves[0]), "a1a8");
    auto random = SearcherAt("6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1");
    random->SetRandomMoveOrder(1);
    EXPECT_EQ(random->Search().value, 9999);
}

} // namespace

// Two searchers side by side keep their own profiles: the second search leaves the first one's counts
// alone, and the same search counts the same work in either.
TEST(Statistics, EachSearcherCountsItsOwnWork) {
    auto first = SearcherAt("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    auto second = SearcherAt("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    for (TSearcher* searcher : {first.get(), second.get()}) {
        searcher->SetMaxDepth(4);
        searcher->Statistics.Reset();
    }
    first->Search();
    const TSearchStatistics counted = first->Statistics;
    EXPECT_GT(counted.EvaluateCalls, 1);
    EXPECT_GT(counted.MakeMoveCalls, 1);
    second->Search();
    EXPECT_EQ(first->Statistics.EvaluateCalls, counted.EvaluateCalls);
    EXPECT_EQ(first->Statistics.HashCalls, counted.HashCalls);
    EXPECT_EQ(second->Statistics.EvaluateCalls, counted.EvaluateCalls);
    EXPECT_EQ(second->Statistics.GMLCalls, counted.GMLCalls);
}
