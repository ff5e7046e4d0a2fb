#include "engine/variants/kinglet_searcher.h"
#include "engine/variants/self_take_searcher.h"
#include "engine/variants/shatranj_searcher.h"
#include "game/variants/kinglet_board.h"
#include "game/variants/self_take_board.h"
#include "game/variants/shatranj_board.h"
#include "variants_test_support.h"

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

// After both knights went out and back, the game's start position stands for the second time. Every
// searcher must list g1-f3 as a way back to an earlier position and score it as a repetition.
struct TRootRepetition {
    std::string repeatMove;
    int score = 0;
};

template <class Searcher, class Board> TRootRepetition RepetitionAtTheRoot(const char* startFen) {
    auto board = VariantBoard<Board>(startFen);
    PlayMoves(board, {"g1f3", "g8f6", "f3g1", "f6g8"});
    auto searcher = NewSearcher<Searcher>();
    searcher->SetContempt(37);
    searcher->SetMaxDepth(3);
    EXPECT_EQ(searcher->SetInitialPosition(board), 1);
    TRootRepetition seen{MoveText(searcher->RepeatMoves[0]), 0};
    searcher->Search();
    for (int i = 1; i <= searcher->RootMoveCount; ++i)
        if (MoveText(searcher->PlyMoves[0][i]) == "g1f3") seen.score = searcher->PlyMoves[0][i].Extra;
    return seen;
}

TEST(VariantSearcherSetup, EverySearcherSeesARepetitionAtTheRoot) {
    constexpr const char* chessStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    constexpr const char* shatranjStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1";
    const std::pair<const char*, TRootRepetition> cases[] = {
        {"chess", RepetitionAtTheRoot<TChessSearcher, TChessBoard>(chessStart)},
        {"Shatranj", RepetitionAtTheRoot<TShatranjSearcher, TShatranjBoard>(shatranjStart)},
        {"Kinglet", RepetitionAtTheRoot<TKingletSearcher, TKingletBoard>(chessStart)},
        {"Self-take", RepetitionAtTheRoot<TSelfTakeSearcher, TSelfTakeBoard>(chessStart)},
    };
    for (const auto& [variant, seen] : cases) {
        EXPECT_EQ(seen.repeatMove, "g1f3") << variant;
        EXPECT_EQ(seen.score, 37) << variant;
    }
}

} // namespace
