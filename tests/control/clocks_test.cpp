/*
 * Checks how the game controller runs both players' clocks under the different time controls. Each
 * test starts a game from an options string, lets virtual time pass with Platform.RunFor and reads
 * the clocks in milliseconds from the board. Moves made through Play take no virtual time, so the
 * clocks change only by the time a test lets pass and by what the time control adds.
 */
#include "game/native_file.h"
#include "support/controller_seam.h"
#include "support/game_harness.h"

#include <functional>

class Clocks : public TGameTest {
  protected:
    // Both sides played by people, so no search runs unless a test asks for one.
    TGameController& StartTwoPlayers(const std::string& timeControl) {
        return StartGame("HashTableSize(K) 64 ComputerBlack Off AutoSave Off " + timeControl);
    }
    void Play(const char* move) { Game->MakeMove(Move(move)); }
    long White() const { return Game->Board().GetWhiteClock(); }
    long Black() const { return Game->Board().GetBlackClock(); }
};

TEST_F(Clocks, CountUpOnlyAfterMoreThanHalfASecond) {
    StartTwoPlayers("SearchMethod 1");
    Platform.RunFor(500);
    EXPECT_EQ(White(), 0) << "a tick 500 ms after the last update changes no clock";
    // The first 500 ms are not lost: the clock was not updated then, so this tick counts the whole
    // 1000 ms since the last update.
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
    EXPECT_EQ(TControllerSeam(*Game).WhiteFlagged, 0) << "no flag before the first move";

    Play("e2e4");
    // Black has 60000 ms, so 59 seconds leave a little and the 2 seconds after them pass zero.
    Platform.RunFor(59000);
    EXPECT_EQ(TControllerSeam(*Game).BlackFlagged, 0);
    EXPECT_GT(Black(), 0);
    Platform.RunFor(2000);
    EXPECT_EQ(Black(), 0);
    EXPECT_EQ(TControllerSeam(*Game).BlackFlagged, 1);
    EXPECT_TRUE(Platform.TimerRunning(1)) << "the timer restarts and the game goes on";
    Platform.RunFor(5000);
    EXPECT_EQ(Black(), 0);
    EXPECT_EQ(Game->BoardStatus(), 0) << "a fallen flag decides nothing";

    Play("e7e5");
    EXPECT_EQ(TControllerSeam(*Game).BlackFlagged, 0) << "every move clears the flags";
}

TEST_F(Clocks, AutoFlagOffLeavesFlagsDown) {
    // The championship time is in seconds: 10 gives 10000 ms, which the 20 seconds below use up.
    StartTwoPlayers("SearchMethod 2 ChampionshipTime 10 ChampionshipMoves 40");
    Game->AutoFlag = 0;
    Play("e2e4");
    Platform.RunFor(20000);
    EXPECT_EQ(Black(), 0);
    EXPECT_EQ(TControllerSeam(*Game).BlackFlagged, 0);
}

TEST_F(Clocks, IncrementIsAddedBeforeEachMove) {
    StartTwoPlayers("SearchMethod 3 BaseMinutes 2 Increment 12");
    // Two minutes are 120000 ms and the increment adds 12000, which makes 132000 because no time
    // passes before the move.
    Play("e2e4");
    EXPECT_EQ(White(), 132000);
    EXPECT_EQ(Game->Board().GetWhiteClockHistory(1), 132000) << "the move is recorded with its bonus";
    Platform.RunFor(3000);
    const long blackBefore = Black();
    EXPECT_LT(blackBefore, 120000);
    Play("e7e5");
    EXPECT_EQ(Black(), blackBefore + 12000);
}

TEST_F(Clocks, ChampionshipRefillsBothClocksEveryPeriod) {
    StartTwoPlayers("SearchMethod 2 ChampionshipTime 7200 ChampionshipMoves 40");
    const char* shuffle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
    // The four knight moves lead back to the starting position, so they can be repeated for as
    // long as needed. Forty moves a side are 80 half-moves: after 79 neither clock has been
    // refilled, and the 80th adds 7200000 ms to both.
    for (int halfMove = 1; halfMove <= 79; ++halfMove) Play(shuffle[(halfMove - 1) % 4]);
    EXPECT_EQ(White(), 7200000);
    EXPECT_EQ(Black(), 7200000);
    Play(shuffle[79 % 4]);
    EXPECT_EQ(White(), 14400000);
    EXPECT_EQ(Black(), 14400000);
}

TEST_F(Clocks, StandStillInSetupModeAndAfterTheGame) {
    StartTwoPlayers("SearchMethod 1");
    TControllerSeam(*Game).SetupMode = 1;
    Platform.RunFor(3000);
    EXPECT_EQ(White(), 0);
    TControllerSeam(*Game).SetupMode = 0;
    StartFromFen("7k/6Q1/6K1/8/8/8/8/8 b - - 0 1"); // Black is mated
    Platform.RunFor(3000);
    EXPECT_EQ(Black(), 0);
}

TEST_F(Clocks, TimePerMoveStopsTheSearchAtItsBudget) {
    StartGame("HashTableSize(K) 256 SearchMethod 1 Time(permove) 2 AutoSave Off Openings Off");
    Game->VerifyAndMake(Move("e2e4"));
    ASSERT_EQ(Game->Board().TotalMovesMade(), 2) << "the computer answered";
    const long searched = Platform.Now - Game->SearchStart();
    EXPECT_GE(searched, 1500) << "2 s less the 500 ms margin";
    EXPECT_LT(searched, 1500 + 1000 + Platform.PumpStepMs) << "stopped within the resolution of the timer";
    EXPECT_GE(Black(), 1500) << "the computer's clock ran while it searched";
    EXPECT_EQ(White(), 0);
}

TEST_F(Clocks, ComputerMoveStartsFromTheRecordedClock) {
    StartGame("HashTableSize(K) 64 SearchMethod 0 Level 1 AutoSave Off Openings Off");
    // With Black given to the user no reply follows e2e4, which leaves a gap to plant a wrong
    // clock value before the computer moves.
    Game->Settings.ComputerBlack = 0;
    Game->VerifyAndMake(Move("e2e4"));
    TControllerSeam(*Game).GameBoard->SetBlackClock(99999);
    Game->Settings.ComputerBlack = 1;
    Game->ComputerMove();
    EXPECT_LT(Game->Board().GetBlackClockHistory(2), 1000) << "the stray clock value was replaced";
}
