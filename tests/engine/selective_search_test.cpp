#include "engine/static_exchange.h"
#include "probe_searcher.h"

namespace {

// The switches that change the tree of a middlegame: all but mate-distance pruning, which needs a mate.
constexpr bool TSearchFeatures::*Switches[] = {&TSearchFeatures::PrincipalVariation,
                                               &TSearchFeatures::AdaptiveNullMove,
                                               &TSearchFeatures::ReverseFutility,
                                               &TSearchFeatures::Razoring,
                                               &TSearchFeatures::Futility,
                                               &TSearchFeatures::LateMovePruning,
                                               &TSearchFeatures::GradedReductions,
                                               &TSearchFeatures::StaticExchange,
                                               &TSearchFeatures::QuietHistory,
                                               &TSearchFeatures::CounterMoves,
                                               &TSearchFeatures::ContinuationHistory,
                                               &TSearchFeatures::InternalIterativeReduction};

TSearchFeatures AllOn() {
    TSearchFeatures features;
    for (bool TSearchFeatures::*on : Switches) features.*on = true;
    features.MateDistancePruning = true;
    return features;
}

struct ExchangeCase {
    const char* Fen;
    const char* Move;
    int Gain;
};

TEST(StaticExchange, WinsWhatBothSidesTakeOnTheSquare) {
    const ExchangeCase cases[] = {
        // A pawn takes an undefended pawn, and a defended one.
        {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", 100},
        {"4k3/8/2p5/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", 0},
        // A queen takes a pawn a pawn defends.
        {"4k3/8/2p5/3p4/8/8/3Q4/4K3 w - - 0 1", "d2d5", -800},
        // A rook takes a knight a pawn defends: 300 for 500.
        {"4k3/8/2p5/3n4/8/8/8/3RK3 w - - 0 1", "d1d5", -200},
        // The rook behind the first one joins the exchange through it: two rooks against a rook.
        {"3rk3/8/8/3p4/8/8/3R4/3RK3 w - - 0 1", "d2d5", 100},
        // The king may not take a defended man.
        {"4k3/8/8/8/8/5q2/4r3/4K3 w - - 0 1", "e1e2", -19500},
        // En passant wins the pawn.
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", 100},
        // Black takes with the cheapest man first: the pawn, not the queen.
        {"4k3/8/3q4/2p5/3P4/8/8/4K3 b - - 0 1", "c5d4", 100},
    };
    for (const ExchangeCase& c : cases) {
        auto searcher = SearcherAt(c.Fen);
        EXPECT_EQ(StaticExchange(searcher->RootPosition, MoveOf(c.Move)), c.Gain) << c.Fen << " " << c.Move;
    }
}

TEST(StaticExchange, LosingCapturesAreTriedAfterTheQuietMoves) {
    auto searcher = SearcherAt<TProbeSearcher>("4k3/8/2p5/3p4/8/8/3Q4/4K3 w - - 0 1");
    std::vector<std::string> plain = RootMoveTexts(*searcher);
    EXPECT_EQ(plain.front(), "d2d5") << "the generator puts captures first";
    searcher->PutLosingCapturesLast(searcher->RootPosition, searcher->PlyMoves[0],
                                    static_cast<int>(plain.size()));
    EXPECT_EQ(MoveText(searcher->PlyMoves[0][plain.size()]), "d2d5");
    EXPECT_EQ(MoveText(searcher->PlyMoves[0][1]), plain[1]);
}

TEST(MateDistance, ChildBoundsMoveMatesOnePly) {
    auto searcher = NewSearcher<TProbeSearcher>();
    searcher->SetFeatures(AllOn());
    EXPECT_EQ(searcher->ToChild(9995), -9996);
    EXPECT_EQ(searcher->ToChild(-9995), 9996);
    EXPECT_EQ(searcher->ToChild(150), -150);
    TSearchFeatures features = AllOn();
    features.MateDistancePruning = false;
    searcher->SetFeatures(features);
    EXPECT_EQ(searcher->ToChild(9995), -9995);
}

// Once a mate is known, lines that could only end in a longer one are cut: fewer nodes for the same mate.
TEST(MateDistance, AKnownMateShortensTheSearch) {
    auto nodes = [](bool mateDistance) {
        auto searcher = SearcherAt("7k/8/8/8/8/8/R7/1R5K w - - 0 1");
        TSearchFeatures features = AllOn();
        features.MateDistancePruning = mateDistance;
        searcher->SetFeatures(features);
        searcher->MinimumMate = 10000;
        searcher->SetMaxDepth(7);
        TPath path = searcher->Search();
        EXPECT_EQ(path.value, 9997);
        return searcher->GetCurrentPathNodes();
    };
    EXPECT_LT(nodes(true), nodes(false));
}

TEST(QuietHistory, RefutationsRankAboveTheMovesTriedBeforeThem) {
    auto searcher = SearcherAt<TProbeSearcher>("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    searcher->SetFeatures(AllOn());
    searcher->SetUseHistory(1);
    unsigned int* pos = searcher->RootPosition;
    const TMove tried[] = {MoveOf("a2a3"), MoveOf("h2h3")};
    searcher->RewardQuietMoves(pos, 0, 6, MoveOf("e2e4"), tried, 2);
    auto score = [&](const char* text) {
        TMove move = MoveOf(text);
        return searcher->QuietOrderScore(pos, -1, move.From, move.To, WPawn);
    };
    EXPECT_GT(score("e2e4"), score("d2d4"));
    EXPECT_LT(score("a2a3"), score("d2d4"));
    EXPECT_EQ(score("d2d4"), 800);
    std::vector<std::string> order = RootMoveTexts(*searcher);
    EXPECT_EQ(order.front(), "e2e4");
    // The moves tried in vain go last, in generation order (the pawn list is walked from its last entry).
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[order.size() - 2], "h2h3");
    EXPECT_EQ(order.back(), "a2a3");
    searcher->SetUseHistory(0);
    EXPECT_EQ(score("e2e4"), 0) << "no history without the History option";
}

TEST(QuietHistory, CounterMoveAnswersTheMoveItRefuted) {
    auto searcher = SearcherAt<TProbeSearcher>("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
    searcher->SetFeatures(AllOn());
    unsigned int* pos = searcher->RootPosition;
    searcher->CurrentPath[0] = MoveOf("e2e4");
    const int previous = searcher->PreviousMoveIndex(pos, 1);
    ASSERT_GE(previous, 0);
    searcher->RewardQuietMoves(pos, 1, 4, MoveOf("c7c5"), nullptr, 0);
    TMove reply = MoveOf("c7c5");
    EXPECT_TRUE(searcher->IsCounterMove(previous, reply.From, reply.To));
    TMove other = MoveOf("e7e5");
    EXPECT_FALSE(searcher->IsCounterMove(previous, other.From, other.To));
}

// Each switch changes what the search does: with it off the tree of a middlegame differs.
TEST(SearchFeatures, EverySwitchChangesTheTree) {
    const char* fen = "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10";
    auto nodes = [&](const TSearchFeatures& features) {
        auto searcher = SearcherAt(fen);
        searcher->SetUseNullMove(1);
        searcher->SetUseHistory(1);
        searcher->SetMaxDepth(7);
        searcher->SetFeatures(features);
        searcher->Search();
        return searcher->GetCurrentPathNodes();
    };
    const std::int64_t all = nodes(AllOn());
    for (std::size_t i = 0; i < std::size(Switches); ++i) {
        TSearchFeatures features = AllOn();
        features.*Switches[i] = false;
        EXPECT_NE(nodes(features), all) << "switch " << i;
    }
}

TEST(SearchFeatures, FindMatesWithEverySwitchOn) {
    auto searcher = SearcherAt("7k/8/8/8/8/8/R7/1R5K w - - 0 1");
    searcher->SetFeatures(AllOn());
    searcher->SetUseNullMove(1);
    searcher->SetUseHistory(1);
    TPath path = searcher->Search();
    EXPECT_EQ(path.value, 9997);
}

} // namespace
