#include "engine/variants/kinglet_searcher.h"
#include "engine/variants/self_take_searcher.h"
#include "engine/variants/shatranj_searcher.h"
#include "searcher_fixture.h"

namespace {

// Shatranj and Kinglet keep no remembered mate from one search to the next; Self-take keeps the chess rule,
// under which a remembered mate lasts exactly one move of each side.
TEST(VariantSearcherSetup, OnlySelfTakeKeepsTheMinimumMateBookkeeping) {
    std::unique_ptr<TSearcher> searchers[] = {
        NewSearcher<TShatranjSearcher>(), NewSearcher<TKingletSearcher>(), NewSearcher<TSelfTakeSearcher>()};
    const bool keeps[] = {false, false, true};
    TChessBoard board = BoardFromFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1");
    for (int i = 0; i < 3; ++i) {
        TSearcher& searcher = *searchers[i];
        searcher.MinimumMate = 9995;
        searcher.LastMoveSeen = 7;
        ASSERT_EQ(searcher.SetInitialPosition(board), 1) << searcher.Variant;
        EXPECT_EQ(searcher.MinimumMate, keeps[i] ? 9000 : 9995) << searcher.Variant;
        EXPECT_EQ(searcher.LastMoveSeen, keeps[i] ? 0 : 7) << searcher.Variant;
    }
}

} // namespace
