// The verbs the front ends drive the game with, on the controller alone: what each leaves behind.
#include "control/board_factory.h"
#include "support/game_harness.h"

#include <cstdlib>
#include <memory>

namespace {

class FrontEndVerbs : public TGameTest {
  protected:
    // Black is taken from the computer, so moves made here get no reply. The text in more is
    // appended to the option line and can add settings such as Ponder.
    TGameController& StartTwoPlayers(const std::string& more = "") {
        return StartGame(
            "HashTableSize(K) 64 SearchMethod 0 Level 1 Openings Off AutoSave Off ComputerBlack Off " + more);
    }
    // Squares are numbered file times ten plus rank: "e4" gives 5 * 10 + 4 = 54. The name is not
    // checked.
    static int Square(const char* name) { return (name[0] - 'a' + 1) * 10 + (name[1] - '0'); }
};

TEST_F(FrontEndVerbs, SetupBeginsFromTheGameAndIsAbortedWithTheClocksFromNow) {
    StartTwoPlayers();
    Game->MakeMove(Move("e2e4"));
    // Selected only so that there is something for BeginSetup to clear.
    Game->SelectSquare(Square("d7"));
    Game->BeginSetup();
    EXPECT_TRUE(Game->InSetup());
    EXPECT_EQ(Game->SetupBoard(), Game->Board().GetPosition());
    EXPECT_EQ(Game->Selection().From, 0) << "a square of the game means nothing in the setup";
    Game->PutOnSetupBoard(Square("e4"), Empty);
    EXPECT_EQ(Game->SetupBoard()[Square("e4")], Empty);
    EXPECT_EQ(Game->Board().GetSquare(Square("e4")), WPawn) << "the game's board is left alone";

    // Five seconds pass on the platform's clock during setup. After e2e4 it is Black's turn, so
    // without a fresh start in AbortSetup the next tick would charge them to Black.
    Platform.Now += 5000;
    const long whiteClock = Game->Board().GetWhiteClock();
    const long blackClock = Game->Board().GetBlackClock();
    Game->AbortSetup();
    EXPECT_FALSE(Game->InSetup());
    EXPECT_EQ(Game->Board().TotalMovesMade(), 1);
    Game->EvTimer(1);
    EXPECT_EQ(Game->Board().GetWhiteClock(), whiteClock);
    EXPECT_LT(std::abs(Game->Board().GetBlackClock() - blackClock), 1000)
        << "the time spent in setup is nobody's";
}

TEST_F(FrontEndVerbs, PositionsAndLoadedGamesReplaceTheGame) {
    StartTwoPlayers();
    TPosition position = Game->SetupBoard();
    ASSERT_EQ(TChessBoard::TranslateFenToBoard("4k3/8/8/8/8/8/4P3/4K3 b - - 0 1", position), 1);
    Game->StartFromPosition(position);
    EXPECT_FALSE(Game->InSetup());
    EXPECT_EQ(Game->Board().GetPosition(), position);
    // The side to move travels inside the position: the b in the FEN makes the mover 1, Black.
    EXPECT_EQ(Game->Board().GetMover(), 1);

    const int number = Game->CurrentGameNumber();
    std::unique_ptr<TChessBoard> loaded = NewBoard(3);
    loaded->MakeMove(Move("e2e3"), 1);
    // The address is taken before ownership moves to the controller. It can be compared afterwards
    // because the controller installs this very board and not a copy.
    const TChessBoard* installed = loaded.get();
    Game->SelectSquare(Square("e1"));
    Game->InstallLoadedGame(std::move(loaded), 3);
    EXPECT_EQ(&Game->Board(), installed);
    EXPECT_EQ(Game->Settings.Variant, 3);
    EXPECT_EQ(Game->CurrentGameNumber(), number + 1) << "a loaded game is a new game";
    EXPECT_EQ(Game->Selection().From, 0);
}

TEST_F(FrontEndVerbs, TheUsersMoveIsMadeFromTheSelection) {
    StartTwoPlayers();
    Game->SelectSquare(Square("g1"));
    Game->PlaySelectionTo(Square("f3"));
    EXPECT_EQ(Game->Board().TotalMovesMade(), 1);
    EXPECT_EQ(Game->Board().GetSquare(Square("f3")), WKnight);
    EXPECT_EQ(Game->Selection().From, 0);
}

TEST_F(FrontEndVerbs, GoWaitsForTheTickOnlyWhilePonderingIsOn) {
    struct Case {
        const char* Ponder;
        bool Due;
        int Moves;
    };
    for (const Case& c : {Case{"Ponder On", true, 0}, Case{"Ponder Off", false, 1}}) {
        StartTwoPlayers(c.Ponder);
        // Set after the start, so that Go is what sets the computer moving.
        Game->Settings.ComputerWhite = 1;
        Game->Go();
        // With pondering on, Go only marks the move as due and the board still has 0 moves; with
        // it off, the move is made before Go returns.
        EXPECT_EQ(Game->ComputerMoveDue(), c.Due) << c.Ponder;
        EXPECT_EQ(Game->Board().TotalMovesMade(), c.Moves) << c.Ponder;
        Game->Settings.ComputerWhite = 0;
    }
}

TEST_F(FrontEndVerbs, ShowingTheResultAgainLearnsNothing) {
    StartTwoPlayers("OpeningLearning On");
    StartFromFen("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1");
    // Setting up a finished position already shows its result once, so the count is taken after
    // that.
    const std::size_t shown = Platform.Messages.size();
    EXPECT_EQ(Game->ShowResultAgain(), 1);
    EXPECT_EQ(Platform.Messages.size(), shown + 1);
    EXPECT_EQ(Platform.Messages.back().Text, "StaleMate");
    EXPECT_EQ(Game->Settings.OpeningLearning, 1) << "the setting is as it was";
}

} // namespace
