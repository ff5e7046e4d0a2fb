#include "gfx/board_texts.h"

#include "support/positions.h"

#include <gtest/gtest.h>

namespace {

// The move box of a chess game, collected on a scratch board of its own.
TMoveBoxView MoveBoxOf(const TChessBoard& board) {
    TChessBoard scratch;
    return CollectMoveBox(board, scratch);
}

// Plays the moves given as text on the board, each recorded in its history.
void Play(TChessBoard& board, const std::vector<std::string>& moves) {
    for (const std::string& text : moves) {
        TMove move;
        ASSERT_EQ(board.TranslateAlgebraicMove(text, move), 0) << text;
        board.MakeMove(move, 1);
    }
}

TEST(CollectMoveBox, ShowsTheLastMovesOfTheRecord) {
    struct Case {
        std::vector<std::string> Played;
        int TakenBack;
        std::vector<std::string> Shown;
    };
    const std::vector<Case> cases{
        {{}, 0, {}},
        {{"e4"}, 0, {"e4"}},
        {{"e4", "e5", "Nf3"}, 0, {"e4", "e5", "Nf3"}},
        {{"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Ba4"}, 0, {"Nf3", "Nc6", "Bb5", "a6", "Ba4"}},
        {{"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Ba4"}, 2, {"e4", "e5", "Nf3", "Nc6", "Bb5"}},
    };
    for (const Case& c : cases) {
        TChessBoard board;
        Play(board, c.Played);
        for (int k = 0; k < c.TakenBack; ++k) board.TakeBackMove();
        const TMoveBoxView view = MoveBoxOf(board);
        EXPECT_EQ(view.LastMoveMade, static_cast<int>(c.Played.size()) - c.TakenBack);
        EXPECT_FALSE(view.BlackBegan);
        EXPECT_EQ(view.Texts, c.Shown) << c.Played.size();
    }
}

TEST(CollectMoveBox, LeavesBoardAndClocksWhereTheyWere) {
    TChessBoard board;
    Play(board, {"d4", "d5", "c4", "e6", "Nc3", "Nf6", "Bg5"});
    board.TakeBackMove();
    board.SetWhiteClock(61000);
    board.SetBlackClock(59000);
    const TPosition before = board.GetPosition();
    MoveBoxOf(board);
    EXPECT_EQ(board.GetPosition(), before);
    EXPECT_EQ(board.LastMoveMade(), 6);
    EXPECT_EQ(board.TotalMovesMade(), 7);
    EXPECT_EQ(board.GetWhiteClock(), 61000);
    EXPECT_EQ(board.GetBlackClock(), 59000);
}

TEST(CollectMoveBox, GameBegunByBlackStartsInTheRightColumn) {
    TChessBoard board = BoardFromFen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
    Play(board, {"e5", "Nf3", "Nc6", "Bc4", "Bc5", "c3"});
    const TMoveBoxView view = MoveBoxOf(board);
    EXPECT_TRUE(view.BlackBegan);
    EXPECT_EQ(view.LastMoveMade, 6);
    EXPECT_EQ(view.Texts, (std::vector<std::string>{"Nf3", "Nc6", "Bc4", "Bc5", "c3"}));
}

TEST(LineMoveTexts, WritesEachMoveInThePositionBeforeItAndStopsAtAnEmptyMove) {
    TChessBoard scratch;
    const std::vector<TMove> line{MoveOf("e2e4"), MoveOf("e7e5"), MoveOf("g1f3"), TMove{}, MoveOf("b8c6")};
    EXPECT_EQ(LineMoveTexts(scratch, line), (std::vector<std::string>{"e4", "e5", "Nf3"}));
    EXPECT_EQ(scratch.GetSquare(63), WKnight);
    EXPECT_EQ(scratch.GetSquare(28), BKnight); // the move after the end marker is not made
}

// A line taken from the transposition table after a key collision can hold a move the position does not
// allow: the line is shown up to it, and neither it nor anything after it is played.
TEST(LineMoveTexts, StopsAtTheFirstMoveThePositionDoesNotAllow) {
    struct Case {
        const char* Fault;
        std::vector<const char*> Line;
        std::vector<std::string> Shown;
        int UntouchedSquare, Holds;
    };
    const Case cases[] = {
        {"pawn blocked", {"e2e4", "e7e5", "e4e5", "g1f3"}, {"e4", "e5"}, 71, WKnight},
        {"empty square", {"e2e4", "e2e3", "e7e5"}, {"e4"}, 57, BPawn},
        {"side not to move", {"e2e4", "d2d4", "e7e5"}, {"e4"}, 42, WPawn},
        {"own man taken", {"g1e2"}, {}, 71, WKnight},
        {"mover left in check", {"e2e4", "e7e5", "d1h5", "f7f6"}, {"e4", "e5", "Qh5"}, 67, BPawn},
    };
    for (const Case& c : cases) {
        TChessBoard scratch;
        std::vector<TMove> line;
        for (const char* text : c.Line) line.push_back(MoveOf(text));
        line.push_back(TMove{});
        EXPECT_EQ(LineMoveTexts(scratch, line), c.Shown) << c.Fault;
        EXPECT_EQ(scratch.GetSquare(c.UntouchedSquare), c.Holds) << c.Fault;
    }
}

} // namespace
