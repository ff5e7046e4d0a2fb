/*
 * Runs the program as a chess engine under a host: moves go out as lines on standard output,
 * commands come in through a token reader driven by timer 2, and a new game starts as chess
 * without asking anyone. The window tests rely on SetUp turning the engine flag on before
 * StartWindow is called. The other tests use the headless platform alone, checking its answers to
 * message boxes and its timer loop.
 */
#include "app/headless_platform.h"
#include "control/window_harness.h"

#include <filesystem>
#include <unistd.h>

class EngineMode : public TWindowTest {
  protected:
    void SetUp() override {
        TWindowTest::SetUp();
        WinBoard = 1;
    }
};

TEST_F(EngineMode, MovesAreSentInCoordinateForm) {
    StartWindow();
    struct Case {
        const char* Squares;
        int Promote;
        const char* Line;
    };
    // The promotion letter is lower case for both colours, so WQueen gives q and BKnight gives n.
    // Neither Empty nor 0 adds a letter.
    const Case cases[] = {
        {"e7e5", Empty, "move e7e5\n"},  {"e7e8", WQueen, "move e7e8q\n"},  {"a2a1", BKnight, "move a2a1n\n"},
        {"h7h8", WRook, "move h7h8r\n"}, {"b2b1", BBishop, "move b2b1b\n"}, {"g1f3", 0, "move g1f3\n"},
    };
    for (const Case& c : cases) {
        TMove move = Move(c.Squares);
        move.Promote = static_cast<std::int8_t>(c.Promote);
        testing::internal::CaptureStdout();
        // One call both prints the line and keeps it in MoveText, newline included.
        Window->SendXBoard(move);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.Line);
        EXPECT_EQ(Window->MoveText, c.Line);
    }
}

TEST_F(EngineMode, ComputerMoveIsSentToTheHost) {
    StartWindow("HashTableSize(K) 64 SearchMethod 0 Level 2 Openings Off");
    Window->MakeMove(Window->GameBoard.get(), Move("e2e4"));
    testing::internal::CaptureStdout();
    Window->ComputerMove();
    const std::string sent = testing::internal::GetCapturedStdout();
    const TMove played = Window->GameBoard->GetLastMoveDetails();
    // Five characters for the word and its space, four for the squares and one newline make 10; a
    // promotion letter would make 11. In "move e7e5" index 5 is the origin's file, 'e' giving 5,
    // and index 8 is the destination's rank, '5' giving 5.
    ASSERT_EQ(sent.size(), 10u) << sent;
    EXPECT_EQ(sent.substr(0, 5), "move ");
    EXPECT_EQ(sent[5] - 'a' + 1, FileOf(played.From));
    EXPECT_EQ(sent[8] - '0', RankOf(played.To));
}

// The game is chess whatever the options file says, and it is saved as chess; the file is not written.
TEST_F(EngineMode, NewGameIsChessWithTheEngineAsBlack) {
    const std::string options = "HashTableSize(K) 64 Variant 2 ComputerWhite On ComputerBlack Off";
    StartWindow(options);
    EXPECT_EQ(Window->GameBoard->VariantName(), "Kinglet");
    Window->CmNewGame();
    EXPECT_TRUE(Platform.DialogsShown.empty());
    EXPECT_EQ(Window->GameBoard->VariantName(), "Chess");
    EXPECT_EQ(Window->ComputerWhite, 0);
    EXPECT_EQ(Window->ComputerBlack, 1);
    EXPECT_EQ(Window->Variant, 1);
    Window->MakeMove(Window->GameBoard.get(), Move("e2e4"));
    // The new game has number 1, and the extension tells the variant: yar for chess, ykl for
    // Kinglet.
    EXPECT_TRUE(std::filesystem::exists(Directory.File("AutoSave1.yar")));
    EXPECT_FALSE(std::filesystem::exists(Directory.File("AutoSave1.ykl")));
    EXPECT_EQ(ReadWholeFile(OPTIONS), options);
}

TEST_F(EngineMode, TimerTwoDrivesTheProtocolReader) {
    StartWindow();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], "quit\n", 5), 5);
    // With the write end closed, a read past the line finds end of file instead of waiting for
    // more.
    close(fds[1]);
    Window->XBoardInput = TTokenReader(fds[0]);
    EXPECT_TRUE(Platform.TimerRunning(2));
    Platform.RunFor(1);
    EXPECT_TRUE(Window->IsClosed());
    close(fds[0]);
    EXPECT_EQ(Window->GameBoard->GetWhiteClock(), 0) << "the host keeps the clocks in engine mode";
}

// Nobody can answer in engine mode: a question that would stop the program ending is answered Yes.
TEST(HeadlessPlatform, MessageBoxesGetTheirDefaultAnswerAndGoToTheTrace) {
    TTempDirectory directory;
    Verbose = 1;
    VERBOSE = directory.File("verbose.txt");
    THeadlessPlatform platform;
    EXPECT_EQ(
        platform.MessageBox("Save Game?", "Quit Yarvo", TMessageButtons::YesNoCancel, TMessageIcon::Question),
        IdYes);
    EXPECT_EQ(platform.MessageBox("Do you wish to resign?", "Resign", TMessageButtons::YesNo,
                                  TMessageIcon::Question),
              IdNo);
    EXPECT_EQ(platform.MessageBox("StaleMate", "Game Over", TMessageButtons::Ok, TMessageIcon::Warning),
              IdOk);
    // These are globals, so they are put back before other tests run; otherwise later traces would
    // go to this test's directory.
    Verbose = 0;
    VERBOSE.clear();
    // The numbers are the values of IdYes, IdNo and IdOk. The trace puts the caption before the
    // text, the reverse of the call's arguments.
    EXPECT_EQ(ReadWholeFile(directory.File("verbose.txt")),
              "Quit Yarvo: Save Game?\nAnswered 6\nResign: Do you wish to resign?\nAnswered 7\n"
              "Game Over: StaleMate\nAnswered 1\n");
}

namespace {
// Counts ticks and closes the platform after a number of them.
struct TCountingClient : TTimerClient {
    explicit TCountingClient(THeadlessPlatform& platform) : Platform(platform) {}
    void EvTimer(unsigned int id) override {
        ++Ticks[id];
        // The close comes from inside a tick, and Run must return without delivering a
        // twenty-first.
        if (Ticks[2] == 20) Platform.CloseWindow();
    }
    THeadlessPlatform& Platform;
    // Indexed by timer id, so ids up to 2 fit.
    int Ticks[3] = {};
};
} // namespace

TEST(HeadlessPlatform, TimersRunAsAPlainLoopUntilClosed) {
    THeadlessPlatform platform;
    TCountingClient client(platform);
    platform.SetTimerClient(&client);
    platform.StartTimer(1, 500);
    platform.StartTimer(2, 1);
    platform.Run();
    EXPECT_EQ(client.Ticks[2], 20);
    // Twenty ticks at an interval of 1 are over before the first one at 500 is due.
    EXPECT_EQ(client.Ticks[1], 0);
}
