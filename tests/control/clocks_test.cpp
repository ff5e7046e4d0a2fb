#include "control/window_harness.h"
#include "game/native_file.h"

#include <functional>

class Clocks : public TWindowTest {
  protected:
    // Both sides played by people, so no search runs unless a test asks for one.
    TYarvoWindow& StartTwoPlayers(const std::string& timeControl) {
        return StartWindow("HashTableSize(K) 64 ComputerBlack Off AutoSave Off " + timeControl);
    }
    void Play(const char* move) { Window->MakeMove(Window->GameBoard.get(), Move(move)); }
    long White() const { return Window->GameBoard->GetWhiteClock(); }
    long Black() const { return Window->GameBoard->GetBlackClock(); }
};

TEST_F(Clocks, CountUpOnlyAfterMoreThanHalfASecond) {
    StartTwoPlayers("SearchMethod 1");
    Platform.RunFor(500);
    EXPECT_EQ(White(), 0) << "a tick 500 ms after the last update changes no clock";
    Platform.RunFor(500);
    EXPECT_EQ(White(), 1000);
    EXPECT_EQ(Black(), 0);
    Play("e2e4");
    Platform.RunFor(1000);
    EXPECT_EQ(White(), 1000);
    EXPECT_EQ(Black(), 1000);
}

TEST_F(Clocks, CountDownStopsAtZeroAndFlagsOnceAfterTheFirstMove) {
    StartTwoPlayers("SearchMethod 3 BaseMinutes 1 Increment 0");
    EXPECT_EQ(White(), 60000);
    EXPECT_EQ(Black(), 60000);
    Platform.RunFor(61000);
    EXPECT_EQ(White(), 0);
    EXPECT_EQ(Window->WhiteFlagged, 0) << "no flag before the first move";

    Play("e2e4");
    Platform.RunFor(59000);
    EXPECT_EQ(Window->BlackFlagged, 0);
    EXPECT_GT(Black(), 0);
    Platform.RunFor(2000);
    EXPECT_EQ(Black(), 0);
    EXPECT_EQ(Window->BlackFlagged, 1);
    EXPECT_TRUE(Platform.TimerRunning(1)) << "the timer restarts and the game goes on";
    Platform.RunFor(5000);
    EXPECT_EQ(Black(), 0);
    EXPECT_EQ(Window->GameBoard->GameStatus(), 0) << "a fallen flag decides nothing";

    Play("e7e5");
    EXPECT_EQ(Window->BlackFlagged, 0) << "every move clears the flags";
}

TEST_F(Clocks, AutoFlagOffLeavesFlagsDown) {
    StartTwoPlayers("SearchMethod 2 ChampionshipTime 10 ChampionshipMoves 40");
    Window->AutoFlag = 0;
    Play("e2e4");
    Platform.RunFor(20000);
    EXPECT_EQ(Black(), 0);
    EXPECT_EQ(Window->BlackFlagged, 0);
}

TEST_F(Clocks, IncrementIsAddedBeforeEachMove) {
    StartTwoPlayers("SearchMethod 3 BaseMinutes 2 Increment 12");
    Play("e2e4");
    EXPECT_EQ(White(), 132000);
    EXPECT_EQ(Window->GameBoard->GetWhiteClockHistory(1), 132000) << "the move is recorded with its bonus";
    Platform.RunFor(3000);
    const long blackBefore = Black();
    EXPECT_LT(blackBefore, 120000);
    Play("e7e5");
    EXPECT_EQ(Black(), blackBefore + 12000);
}

TEST_F(Clocks, ChampionshipRefillsBothClocksEveryPeriod) {
    StartTwoPlayers("SearchMethod 2 ChampionshipTime 7200 ChampionshipMoves 40");
    const char* shuffle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
    for (int halfMove = 1; halfMove <= 79; ++halfMove) Play(shuffle[(halfMove - 1) % 4]);
    EXPECT_EQ(White(), 7200000);
    EXPECT_EQ(Black(), 7200000);
    Play(shuffle[79 % 4]);
    EXPECT_EQ(White(), 14400000);
    EXPECT_EQ(Black(), 14400000);
}

TEST_F(Clocks, StandStillInSetupModeAndAfterTheGame) {
    StartTwoPlayers("SearchMethod 1");
    Window->SetupMode = 1;
    Platform.RunFor(3000);
    EXPECT_EQ(White(), 0);
    Window->SetupMode = 0;
    StartFromFen("7k/6Q1/6K1/8/8/8/8/8 b - - 0 1"); // Black is mated
    Platform.RunFor(3000);
    EXPECT_EQ(Black(), 0);
}

// The time that passes while a game is over is nobody's: the clock that runs next, in a new game, a loaded
// one or the one a take-back reopens, runs from the moment that game starts.
TEST_F(Clocks, AFinishedGamesIdleTimeIsChargedToNoGame) {
    struct Case {
        const char* How;
        std::function<void()> End;
        std::function<void()> Reopen;
    };
    const auto foolsMate = [this] {
        for (const char* move : {"f2f3", "e7e5", "g2g4", "d8h4"}) Play(move);
    };
    const auto resign = [this] {
        Play("e2e4");
        Platform.Answers = {IdYes};
        Window->CmResign();
    };
    const auto newGame = [this] {
        Platform.DialogScripts.push_back([](TDialog&) { return IdOk; });
        Window->CmNewGame();
    };
    const auto loadGame = [this] {
        TChessBoard saved;
        saved.SetWhiteStart(90000);
        saved.SetBlackStart(90000);
        saved.MakeMove(Move("d2d4"), 1);
        saved.MakeMove(Move("d7d5"), 1);
        ASSERT_TRUE(SaveGame(saved, Directory.File("saved.yar")));
        Platform.Files.push_back(Directory.File("saved.yar"));
        Window->CmLoadGame();
    };
    const Case cases[] = {
        {"mate, then New Game", foolsMate, newGame},
        {"resignation, then New Game", resign, newGame},
        {"mate, then Load Game", foolsMate, loadGame},
        {"mate, then Take Back", foolsMate, [this] { Window->CmTakeBackOneMove(); }},
        {"resignation, then Take Back", resign, [this] { Window->CmTakeBackOneMove(); }},
    };
    for (const Case& c : cases) {
        StartTwoPlayers("SearchMethod 3 BaseMinutes 2 Increment 12 OpeningLearning Off");
        c.End();
        ASSERT_NE(Window->GameBoard->GameStatus(), 0) << c.How;
        Platform.RunFor(45000);
        c.Reopen();
        ASSERT_EQ(Window->GameBoard->GameStatus(), 0) << c.How;
        const bool white = Window->GameBoard->GetMover() == 0;
        const long before = white ? White() : Black();
        Platform.RunFor(1000);
        const long after = white ? White() : Black();
        EXPECT_GT(before - after, 500) << c.How << ": the clock runs";
        EXPECT_LE(before - after, 1000) << c.How;
    }
}

TEST_F(Clocks, TimePerMoveStopsTheSearchAtItsBudget) {
    StartWindow("HashTableSize(K) 256 SearchMethod 1 Time(permove) 2 AutoSave Off Openings Off");
    Window->VerifyAndMake(Move("e2e4"));
    ASSERT_EQ(Window->GameBoard->TotalMovesMade(), 2) << "the computer answered";
    const long searched = Platform.Now - Window->SearchStartTick;
    EXPECT_GE(searched, 1500) << "2 s less the 500 ms margin";
    EXPECT_LT(searched, 1500 + 1000 + Platform.PumpStepMs) << "stopped within the resolution of the timer";
    EXPECT_GE(Black(), 1500) << "the computer's clock ran while it searched";
    EXPECT_EQ(White(), 0);
}

TEST_F(Clocks, ComputerMoveStartsFromTheRecordedClock) {
    StartWindow("HashTableSize(K) 64 SearchMethod 0 Level 1 AutoSave Off Openings Off");
    Window->ComputerBlack = 0;
    Window->VerifyAndMake(Move("e2e4"));
    Window->GameBoard->SetBlackClock(99999);
    Window->ComputerBlack = 1;
    Window->ComputerMove();
    EXPECT_LT(Window->GameBoard->GetBlackClockHistory(2), 1000) << "the stray clock value was replaced";
}
