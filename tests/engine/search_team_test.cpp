// A search over several threads sharing one table: the main searcher's answer, helpers that end with it,
// and table entries that a write from another thread cannot turn into another position's.
#include "engine/search_team.h"
#include "searcher_fixture.h"

#include <chrono>
#include <set>
#include <thread>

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

// A chess searcher that notes each root move it searches below (the move whose line is evaluated).
class TRootRecorder : public TChessSearcher {
  public:
    using TChessSearcher::TChessSearcher;
    int Evaluate(unsigned int* pos, int alpha, int beta) override {
        if (CurrentRootMove.From != 0) Searched.insert(MoveText(CurrentRootMove));
        return TChessSearcher::Evaluate(pos, alpha, beta);
    }
    std::set<std::string> Searched;
};

// Notes, at the end of each iteration, the nodes the progress tells and the searcher's own. With helpers
// it gives them up to 10 s to have told some, so that a busy machine does not decide the outcome.
class TNodeRecorder : public TSearchHost {
  public:
    explicit TNodeRecorder(bool helpers) : Helpers(helpers) {}
    bool KeepsOwnTime() const override { return false; }
    void IterationFinished(const TSearcher& searcher) override {
        Own = searcher.GetCurrentPathNodes();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Helpers && searcher.Progress().Nodes == Own && std::chrono::steady_clock::now() < end)
            std::this_thread::yield();
        Told = searcher.Progress().Nodes;
    }
    bool Helpers;
    std::int64_t Told = 0;
    std::int64_t Own = 0;
};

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

// A host's list of root moves holds for the main searcher and for every helper: the move, the line and
// every root move searched are among them. The best moves of the position are not.
TEST(SearchTeam, EveryThreadSearchesOnlyTheListedRootMoves) {
    const TChessBoard board = BoardFromFen(Middlegame);
    const std::set<std::string> listed = {"a2a3", "g2g4"};
    for (int threads : {1, 3}) {
        std::vector<TRootRecorder*> searchers;
        auto main = SearcherAt<TRootRecorder>(Middlegame, 1024);
        searchers.push_back(main.get());
        main->SetMaxDepth(5);
        main->SetRootMoves({MoveOf("a2a3"), MoveOf("g2g4")});
        TSearchTeam team([&searchers] {
            auto helper = std::make_unique<TRootRecorder>(0);
            searchers.push_back(helper.get());
            return helper;
        });
        const TPath path = team.Search(*main, board, threads);
        ASSERT_EQ(searchers.size(), static_cast<std::size_t>(threads));
        EXPECT_EQ(listed.count(MoveText(path.moves[0])), 1u) << threads << " " << MoveText(path.moves[0]);
        EXPECT_EQ(main->IterationDepth, 6) << "a list of two moves is searched to the depth asked";
        for (const TRootRecorder* searcher : searchers) {
            EXPECT_FALSE(searcher->Searched.empty()) << threads;
            for (const std::string& move : searcher->Searched) EXPECT_EQ(listed.count(move), 1u) << move;
        }
    }
}

// With one move listed the search still deepens; a position with one legal move plays it at once.
TEST(SearchTeam, OneListedMoveIsSearchedDeepAndOneLegalMoveIsPlayedAtOnce) {
    auto searcher = SearcherAt(Middlegame);
    searcher->SetMaxDepth(4);
    searcher->SetRootMoves({MoveOf("e1g1")});
    EXPECT_EQ(MoveText(searcher->Search().moves[0]), "e1g1");
    EXPECT_EQ(searcher->IterationDepth, 5);
    auto forced = SearcherAt("7k/8/8/8/8/8/6q1/7K w - - 0 1");
    forced->SetMaxDepth(4);
    EXPECT_EQ(MoveText(forced->Search().moves[0]), "h1g2");
    EXPECT_EQ(forced->IterationDepth, 1);
}

// A listed move that is no root move leaves every move to the search; a move without a promotion piece
// matches on its squares, a promotion also on its piece, and a variant's only piece is no choice.
TEST(SearchTeam, RootMovesMatchOnSquaresAndThePromotionChosen) {
    const struct {
        TMove Listed;
        TMove Root;
        bool Matches;
    } rows[] = {
        {MoveOf("e2e4"), MoveOf("e2e4", Empty), true},
        {MoveOf("e2e4"), MoveOf("e2e3", Empty), false},
        {MoveOf("a7a8", WQueen), MoveOf("a7a8", WQueen), true},
        {MoveOf("a7a8", WKnight), MoveOf("a7a8", WQueen), false},
        {MoveOf("a2a1", WRook), MoveOf("a2a1", WRook), true},
        {MoveOf("a7a8", WQueen), MoveOf("a7a8", WKing), true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ListsMove({row.Listed}, row.Root), row.Matches)
            << MoveText(row.Listed) << int{row.Listed.Promote} << " " << int{row.Root.Promote};
    auto searcher = SearcherAt(Middlegame);
    searcher->SetMaxDepth(3);
    searcher->SetRootMoves({MoveOf("a1a8")});
    EXPECT_NE(searcher->Search().moves[0].From, 0);
    EXPECT_GT(searcher->RootMoveCount, 40);
}

// The progress of a search on several threads counts the helpers' nodes too; on one thread its own.
TEST(SearchTeam, ProgressCountsTheNodesOfEveryThread) {
    const TChessBoard board = BoardFromFen(Middlegame);
    TSearchTeam team = ChessTeam();
    for (int threads : {3, 1}) {
        auto searcher = SearcherAt(Middlegame, 1024);
        searcher->SetMaxDepth(5);
        TNodeRecorder host(threads > 1);
        searcher->SetHost(&host);
        team.Search(*searcher, board, threads);
        if (threads == 1) {
            EXPECT_EQ(host.Told, host.Own);
            EXPECT_EQ(searcher->Progress().Nodes, searcher->GetCurrentPathNodes());
        } else {
            EXPECT_GT(host.Told, host.Own);
            EXPECT_GT(searcher->Progress().Nodes, searcher->GetCurrentPathNodes()) << "after the search too";
        }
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
