#include "gfx/window_drawing_adapter.h"
#include "support/controller_seam.h"
#include "support/game_harness.h"

class BoardMarksView : public TGameTest {
  protected:
    TGameController& Start() { return StartGame("HashTableSize(K) 64\nComputerBlack Off\nAutoSave Off\n"); }
    std::pair<int, int> LastMove() const {
        const TViewState view = ViewOf(*Game);
        return {view.LastMoveFrom, view.LastMoveTo};
    }
};

// The mark follows the move now last on the board: after take-back and replay too; a new game, a game
// taken back to its start and the setup mode have none.
TEST_F(BoardMarksView, FollowsTheMoveLastMadeOnTheBoard) {
    Start();
    EXPECT_EQ(LastMove(), std::make_pair(0, 0)) << "at the start";
    Game->MakeMove(Move("e2e4"));
    Game->MakeMove(Move("e7e5"));
    EXPECT_EQ(LastMove(), std::make_pair(57, 55));
    Game->CmTakeBackOneMove();
    EXPECT_EQ(LastMove(), std::make_pair(52, 54)) << "after a take-back";
    Game->CmReplayOneMove();
    EXPECT_EQ(LastMove(), std::make_pair(57, 55)) << "after a replay";
    Game->CmTakeBackAllMoves();
    EXPECT_EQ(LastMove(), std::make_pair(0, 0)) << "all taken back";
    Game->CmReplayAllMoves();
    EXPECT_EQ(LastMove(), std::make_pair(57, 55)) << "all replayed";
    TControllerSeam(*Game).SetupMode = 1;
    EXPECT_EQ(LastMove(), std::make_pair(0, 0)) << "in setup mode";
    TControllerSeam(*Game).SetupMode = 0;
    Platform.DialogScripts.push_back([](TDialog&) { return IdOk; });
    Game->CmNewGame();
    EXPECT_EQ(LastMove(), std::make_pair(0, 0)) << "after a new game";
}

// Castling marks the king's two squares.
TEST_F(BoardMarksView, CastlingMarksTheKingsSquares) {
    Start();
    StartFromFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    Game->MakeMove(Move("e1g1"));
    EXPECT_EQ(LastMove(), std::make_pair(51, 71));
}

// The window's drawing takes the controller's marks at each refresh: switched off, the picture is the
// classic one again; switched on, the coordinates come back with the background.
TEST_F(BoardMarksView, DrawingFollowsTheSwitchesOfTheController) {
    Start();
    Game->MakeMove(Move("e2e4"));
    Game->SelectSquare(72);
    TWindowDrawingAdapter drawing(*Game);
    Game->SetView(&drawing);
    const TSurface marked = drawing.Painter().Composition();

    Game->Marks = NoBoardMarks;
    Game->UpdateAllGraphics(1);
    TBoardPainter classic(Game->Settings.Display);
    classic.UpdateAllGraphics(ViewOf(*Game), true);
    EXPECT_EQ(drawing.Painter().Composition(), classic.Composition());
    EXPECT_FALSE(drawing.Painter().Composition() == marked);

    Game->Marks = TBoardMarks{};
    Game->UpdateAllGraphics(1);
    EXPECT_EQ(drawing.Painter().Composition(), marked);
    Game->SetView(nullptr);
}
