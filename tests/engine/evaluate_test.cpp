#include "engine/search_host.h"
#include "searcher_fixture.h"

#include <cctype>
#include <sstream>

namespace {

int EvaluateFen(const char* fen, int alpha = -32000, int beta = 32000) {
    auto searcher = SearcherAt(fen);
    return searcher->Evaluate(searcher->RootPosition, alpha, beta);
}

// The same position with the colours exchanged and the board turned over.
std::string MirrorFen(const std::string& fen) {
    std::istringstream in(fen);
    std::string placement, side, castling, passant;
    in >> placement >> side >> castling >> passant;
    std::vector<std::string> ranks;
    std::stringstream rows(placement);
    for (std::string rank; std::getline(rows, rank, '/');) ranks.insert(ranks.begin(), rank);
    std::string mirrored;
    for (const std::string& rank : ranks) {
        if (!mirrored.empty()) mirrored += '/';
        for (char c : rank) mirrored += std::isalpha(c) ? static_cast<char>(c ^ 0x20) : c;
    }
    std::string rights;
    for (char c : castling) rights += c == '-' ? c : static_cast<char>(c ^ 0x20);
    std::string square =
        passant == "-" ? passant : std::string{passant[0], static_cast<char>('9' - passant[1] + '0')};
    return mirrored + (side == "w" ? " b " : " w ") + rights + " " + square + " 0 1";
}

TEST(Evaluate, StartPositionIsLevel) {
    EXPECT_EQ(EvaluateFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"), 0);
}

// A position and its mirror image are worth the same to the side to move.
TEST(Evaluate, MirroredPositionsScoreAlike) {
    const char* fens[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
        "2q1rr1k/3bbnnp/p2p1pp1/2pPp3/PpP1P1P1/1P2BNNP/2BQ1PRK/7R b - - 0 1",
        "rnbqkb1r/p3pppp/1p6/2ppP3/3N4/2P5/PPP1QPPP/R1B1KB1R w KQkq - 0 1",
        "1k1r4/pp1b1R2/3q2pp/4p3/2B5/4Q3/PPP2B2/2K5 b - - 0 1",
        "6k1/5ppp/8/8/8/8/5PPP/2R3K1 w - - 0 1",
        "4k3/8/8/4p3/2P1P3/3P4/8/4K3 w - - 0 1",
        "6k1/5ppp/8/6NQ/8/8/8/6K1 w - - 0 1",
        "r1bq1rk1/pp3ppp/2n1p3/3pP3/3N4/2PB4/P4PPP/R2QK2R b KQ - 0 1",
        "4k3/8/8/3b4/8/2PPP3/8/2B1K3 w - - 0 1",
    };
    for (const char* fen : fens) {
        std::string mirror = MirrorFen(fen);
        EXPECT_EQ(EvaluateFen(fen), EvaluateFen(mirror.c_str())) << fen << " / " << mirror;
    }
}

struct LoneKingCase {
    const char* Fen;
    int Expected;
};

TEST(LoneKing, SpecialEndingsScoreAsKnown) {
    const LoneKingCase cases[] = {
        {"8/8/8/4k3/8/8/8/2N1K1N1 w - - 0 1", 100}, // two knights: no win, whoever moves
        {"8/8/8/4k3/8/8/8/2N1K1N1 b - - 0 1", 100},
        {"8/8/8/4k3/8/8/8/2B1K3 w - - 0 1", 0}, // a lone minor cannot mate
        {"8/8/8/4k3/8/8/8/4K1N1 b - - 0 1", 0},
        {"8/8/8/4k3/8/8/8/4K3 w - - 0 1", 0},
    };
    for (const LoneKingCase& c : cases) EXPECT_EQ(EvaluateFen(c.Fen), c.Expected) << c.Fen;
}

TEST(LoneKing, QueenSideScoresAtLeastTheQueen) {
    int toMove = EvaluateFen("8/8/8/4k3/8/8/8/3QK3 w - - 0 1");
    int other = EvaluateFen("8/8/8/4k3/8/8/8/3QK3 b - - 0 1");
    EXPECT_GE(toMove, 900);
    EXPECT_EQ(other, -toMove);
}

TEST(LoneKing, BishopAndKnightDriveToTheBishopsCorners) {
    // Dark-squared bishop on c1: a1 and h8 are its corners.
    int a1 = EvaluateFen("8/8/8/8/8/3K4/8/k1B3N1 w - - 0 1");
    int h8 = EvaluateFen("7k/8/8/8/8/3K4/8/2B3N1 w - - 0 1");
    int a8 = EvaluateFen("k7/8/8/8/8/3K4/8/2B3N1 w - - 0 1");
    int h1 = EvaluateFen("8/8/8/8/8/3K4/8/2B3Nk w - - 0 1");
    EXPECT_GT(a1, a8);
    EXPECT_GT(a1, h1);
    EXPECT_GT(h8, a8);
    EXPECT_GT(h8, h1);
}

// The strong king is drawn towards the bare one: standing on the same file far away is worth less than a
// knight's distance off the file.
TEST(LoneKing, StrongKingNearerScoresHigher) {
    int sameFileFar = EvaluateFen("8/8/8/8/4k3/8/8/R3K3 w - - 0 1");
    int near = EvaluateFen("8/8/8/8/4k3/8/3K4/R7 w - - 0 1");
    int opposition = EvaluateFen("8/8/8/8/4k3/8/4K3/R7 w - - 0 1");
    EXPECT_GT(near, sameFileFar);
    EXPECT_EQ(opposition, near);
}

TEST(Evaluate, LazyExitAnswersTheWindowEdge) {
    // White is a rook up with pieces on both sides: the balance alone settles a narrow window.
    EXPECT_EQ(EvaluateFen("r3k3/8/8/8/8/8/8/R2RK3 w - - 0 1", -50, 50), 50);
    EXPECT_EQ(EvaluateFen("r3k3/8/8/8/8/8/8/R2RK3 b - - 0 1", -50, 50), -50);
    // A pawn on its seventh rank can be worth more than the margin: the full evaluation answers where
    // the balance alone (6 pawns) would pass the usual margin of 1.8 pawns over the window.
    EXPECT_GT(EvaluateFen("r3k3/2P5/8/8/8/8/8/R2RK3 w - - 0 1", 400, 410), 410);
}

// Inside a search the evaluation keeps what it computed; an answer from the cache is the one a fresh
// evaluation gives, whatever the windows (the tapered terms are left out far outside one), and a new
// search forgets the old weights.
TEST(EvalCache, CachedAnswersEqualFreshOnes) {
    const char* fen = "r1bq1rk1/pp3ppp/2n1p3/3pP3/3N4/2PB4/P4PPP/R2QK2R b KQ - 0 1";
    auto searcher = SearcherAt(fen);
    unsigned int* pos = searcher->RootPosition;
    const int wide = searcher->Evaluate(pos, -32000, 32000);
    const int far = searcher->Evaluate(pos, 600, 700);
    ASSERT_NE(wide, far) << "the tapered terms count only near the window";
    {
        const TEvalCache::TScope scope(searcher->EvalCache);
        EXPECT_EQ(searcher->Evaluate(pos, 600, 700), far);
        EXPECT_EQ(searcher->Evaluate(pos, -32000, 32000), wide);
        EXPECT_EQ(searcher->Evaluate(pos, 600, 700), far);
        EXPECT_EQ(searcher->Evaluate(pos, -32000, 32000), wide);
    }
    searcher->EvalWeights.CentreOccupied += 500;
    const int changed = searcher->Evaluate(pos, -32000, 32000);
    ASSERT_NE(changed, wide);
    const TEvalCache::TScope scope(searcher->EvalCache);
    EXPECT_EQ(searcher->Evaluate(pos, -32000, 32000), changed);
}

TEST(KingSafety, CastledShelterWithKnight) {
    auto searcher = NewSearcher();
    unsigned int region[SearchPositionSize];
    std::fill(region, region + SearchPositionSize, static_cast<unsigned>(Empty));
    region[SideToMove] = 0;
    region[WhiteQueenList] = region[BlackQueenList] = 1;
    region[62] = region[72] = region[82] = WPawn;
    region[63] = WKnight;
    EXPECT_EQ(searcher->KingSafety(region), 25 * 4 + 300 + 60);
    region[63] = Empty;
    region[72] = Empty;
    region[73] = WPawn;
    EXPECT_EQ(searcher->KingSafety(region), 25 * 3); // f2 g3 h2 with both queens on
    region[BlackQueenList] = 0;
    EXPECT_EQ(searcher->KingSafety(region), 25 * 3 + 60); // ... and the opponent without a queen
}

// A host that reports waiting input and remembers the progress reports; the window's unless told.
class TRecordingHost : public TSearchHost {
  public:
    bool KeepsOwnTime() const override { return Engine; }
    void PumpOneMessage() override { ++Pumps; }
    bool InputWaiting() override { return Waiting; }
    void ReportProgress(const TSearchProgress& progress) override { Reports.push_back(progress); }
    bool Engine = false;
    int Pumps = 0;
    bool Waiting = true;
    std::vector<TSearchProgress> Reports;
};

class PollingTest : public ::testing::Test {
  protected:
    // The searcher looks out through the test's host.
    std::unique_ptr<TChessSearcher> HostedSearcherAt(const char* fen, bool engine) {
        auto searcher = SearcherAt(fen);
        Host.Engine = engine;
        searcher->SetHost(&Host);
        return searcher;
    }
    // Evaluations until the searcher stops, at most 'limit'.
    static int EvaluationsUntilStop(TSearcher& searcher, int limit) {
        for (int i = 1; i <= limit; ++i) {
            searcher.Evaluate(searcher.RootPosition, -32000, 32000);
            if (searcher.StopFlag) return i;
        }
        return 0;
    }
    TRecordingHost Host;
};

TEST_F(PollingTest, PonderingStopsEveryFiveHundredEvaluationsWhenInputWaits) {
    auto searcher = HostedSearcherAt("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", true);
    searcher->IterationDepth = 3;
    searcher->PrincipalPath.moves[0] = MoveOf("e2e4");
    searcher->SetMode(EngineModeOf(1, 0));
    int first = EvaluationsUntilStop(*searcher, 500);
    ASSERT_GT(first, 0);
    EXPECT_EQ(searcher->StopFlag, 2);
    searcher->StopFlag = 0;
    EXPECT_EQ(EvaluationsUntilStop(*searcher, 1000), 500);
    searcher->StopFlag = 0;
    Host.Waiting = false;
    EXPECT_EQ(EvaluationsUntilStop(*searcher, 1000), 0);
    EXPECT_EQ(Host.Pumps, 0); // engine mode dispatches no window messages
}

TEST_F(PollingTest, GraphicalModePumpsOneMessageEveryFiveHundredEvaluations) {
    auto searcher = HostedSearcherAt("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", false);
    EvaluationsUntilStop(*searcher, 1000);
    EXPECT_EQ(Host.Pumps, 2);
    searcher->StopFlag = 1;
    EvaluationsUntilStop(*searcher, 1000);
    EXPECT_EQ(Host.Pumps, 2); // nothing is dispatched once a stop is asked for
}

TEST_F(PollingTest, ProgressShowsDepthScoreTimeNodesAndLine) {
    auto searcher = HostedSearcherAt("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", true);
    Host.Waiting = false;
    searcher->SetMode(EngineModeOf(0, 1));
    TSearchLimits limits;
    limits.StartTick = GetTickCount();
    searcher->SetLimits(limits);
    searcher->PrincipalPath.depth = 4;
    searcher->PrincipalPath.value = -23;
    searcher->PrincipalPath.moves[0] = MoveOf("e2e4");
    searcher->PrincipalPath.moves[1] = MoveOf("e7e5");
    searcher->NodeCount = 0;
    for (int i = 0; i < 500; ++i) searcher->Evaluate(searcher->RootPosition, -32000, 32000);
    ASSERT_EQ(Host.Reports.size(), 1u);
    const TSearchProgress& progress = Host.Reports[0];
    EXPECT_EQ(progress.Depth, 4);
    EXPECT_EQ(progress.Score, -23);
    EXPECT_GE(progress.Milliseconds, 0);
    EXPECT_GT(progress.Nodes, 0);
    ASSERT_EQ(progress.Line.size(), 2u);
    EXPECT_EQ(MoveText(progress.Line[0]), "e2e4");
    EXPECT_EQ(MoveText(progress.Line[1]), "e7e5");
}

} // namespace
