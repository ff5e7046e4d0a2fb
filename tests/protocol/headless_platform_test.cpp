/*
 * Checks the platform used when there is no window: message boxes get a fixed answer and are
 * traced, and Run drives the timers. The first test reads back the trace file named in its
 * TLogSettings. In the second, TCountingClient gets the ticks through EvTimer and ends the loop
 * from inside by calling CloseWindow.
 */
#include "protocol/headless_platform.h"
#include "support/game_harness.h"

// Nobody can answer in engine mode: a question that would stop the program ending is answered Yes.
TEST(HeadlessPlatform, MessageBoxesGetTheirDefaultAnswerAndGoToTheTrace) {
    TTempDirectory directory;
    TLogSettings logs;
    logs.Verbose = 1;
    logs.VerbosePath = directory.File("verbose.txt");
    THeadlessPlatform platform(logs);
    EXPECT_EQ(
        platform.MessageBox("Save Game?", "Quit Yarvo", TMessageButtons::YesNoCancel, TMessageIcon::Question),
        IdYes);
    EXPECT_EQ(platform.MessageBox("Do you wish to resign?", "Resign", TMessageButtons::YesNo,
                                  TMessageIcon::Question),
              IdNo);
    EXPECT_EQ(platform.MessageBox("StaleMate", "Game Over", TMessageButtons::Ok, TMessageIcon::Warning),
              IdOk);
    // The trace puts the title before the text and gives the answer as a number: 6 for IdYes, 7
    // for IdNo, 1 for IdOk.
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
        if (Ticks[2] == 20) Platform.CloseWindow();
    }
    THeadlessPlatform& Platform;
    // Indexed by timer id, so a client can take ids up to 2; index 0 stays unused.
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
    // Run stops with the tick that closed the platform, so no 21st comes, and timer 1 with its
    // interval of 500 has not ticked by then.
    EXPECT_EQ(client.Ticks[2], 20);
    EXPECT_EQ(client.Ticks[1], 0);
}
