// A search over several threads sharing one table: the main searcher's answer, helpers that end with it,
// and table entries that a write from another thread cannot turn into another position's.
#include "engine/search_team.h"
#include "searcher_fixture.h"

namespace {

constexpr const char* Middlegame = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

// Ends the main search once it has reached an iteration; the helpers search on to depth 50 unless the
// main searcher's end stops them.
class TStopAtDepth : public TSearchHost {
  public:
    TStopAtDepth(TSearcher& searcher, int depth) : Searcher(searcher), Depth(depth) {}
    bool KeepsOwnTime() const override { return false; }
    void PumpOneMessage() override {
        if (Searcher.IterationDepth >= Depth) Searcher.ExitWithMove();
    }
    TSearcher& Searcher;
    int Depth;
};

TSearchTeam ChessTeam() {
    return TSearchTeam([] { return std::make_unique<TChessSearcher>(0); });
}

TEST(SearchTeam, HelpersEndWithTheMainSearchWhichGivesTheMove) {
    const TChessBoard board = BoardFromFen(Middlegame);
    for (int threads : {1, 2, 4}) {
        auto searcher = SearcherAt(Middlegame, 1024);
        searcher->SetMaxDepth(50);
        searcher->SetUseHistory(1);
        searcher->SetUseNullMove(1);
        TStopAtDepth host(*searcher, 5);
        searcher->SetHost(&host);
        TSearchTeam team = ChessTeam();
        const TPath path = team.Search(*searcher, board, threads);
        TChessBoard game = board;
        ASSERT_NE(path.moves[0].From, 0) << threads;
        EXPECT_EQ(game.VerifyMove(path.moves[0]), 0) << threads << " " << MoveText(path.moves[0]);
        EXPECT_TRUE(path.moves[0].SameSquares(searcher->GetPrincipalPath().moves[0])) << threads;
        EXPECT_GE(searcher->IterationDepth, 5) << threads;
    }
}

// The same team serves one search after another, the table each time the main searcher's.
TEST(SearchTeam, SearchesAgainAfterTheTableWasReplaced) {
    const TChessBoard board = BoardFromFen(Middlegame);
    TSearchTeam team = ChessTeam();
    for (int hashSizeK : {256, 2048}) {
        auto searcher = SearcherAt(Middlegame, hashSizeK);
        searcher->SetMaxDepth(5);
        const TPath path = team.Search(*searcher, board, 3);
        EXPECT_NE(path.moves[0].From, 0) << hashSizeK;
        EXPECT_GT(searcher->HashFullPermille(), 0) << hashSizeK;
    }
}

TEST(HashEntry, ATornWriteReadsAsAnotherPosition) {
    THashSlot first;
    first.Lock = 0x12345678u;
    first.Value = -250;
    first.From = 52;
    first.To = 54;
    first.Depth = 7;
    first.Bound = 1;
    first.Generation = 3;
    THashSlot second = first;
    second.Lock = 0x0badf00du;
    second.Value = 31;
    second.To = 34;
    THashEntry entry{};
    WriteSlot(entry, first);
    const THashSlot read = ReadSlot(entry);
    EXPECT_EQ(read.Lock, first.Lock);
    EXPECT_EQ(read.Value, -250);
    EXPECT_EQ(read.From, 52);
    EXPECT_EQ(read.To, 54);
    EXPECT_EQ(read.Depth, 7);
    EXPECT_EQ(read.Bound, 1);
    EXPECT_EQ(read.Generation, 3);
    // Another thread's write of the second position lands between the reads of the two words.
    THashEntry other{};
    WriteSlot(other, second);
    entry.Data = other.Data;
    const std::uint32_t torn = ReadSlot(entry).Lock;
    EXPECT_NE(torn, first.Lock);
    EXPECT_NE(torn, second.Lock);
}

} // namespace
