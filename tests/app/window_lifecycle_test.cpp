/*
 * Checks how the window starts and how it closes. Options, and a game file named in the session,
 * are set before StartWindow, which applies them; the tests then read the board, clocks and
 * timers. The closing tests queue the user's answers and chosen files on the fake platform first,
 * because the exit commands consume them while they run, and then check whether the window really
 * closed.
 */
#include "support/controller_seam.h"
#include "support/window_harness.h"

class WindowLifecycle : public TWindowTest {};

// Timer 1 must run from the start, and timer 2 must not.
TEST_F(WindowLifecycle, StartsWithTheClockTimerOnlyInGraphicalMode) {
    StartWindow();
    EXPECT_TRUE(Platform.TimerRunning(1));
    EXPECT_FALSE(Platform.TimerRunning(2));
    EXPECT_EQ(TControllerSeam(Window->Game).InBook, 1);
    EXPECT_EQ(Window->Game.CurrentGameNumber(), 0);
    EXPECT_EQ(Session.SuiteSummaryPath, Directory.File("summary.suite"));
}

TEST_F(WindowLifecycle, BoardAndSearcherFollowTheVariant) {
    struct Case {
        const char* Variant;
        const char* Name;
    };
    // Numbers 1 to 4 select a variant, and 0 and 9, which are outside that range, fall back to
    // Chess. Each pass starts the window anew with its own options.
    for (const Case& c : {Case{"1", "Chess"}, Case{"2", "Kinglet"}, Case{"3", "Shatranj"},
                          Case{"4", "SelfTake"}, Case{"0", "Chess"}, Case{"9", "Chess"}}) {
        StartWindow(std::string("HashTableSize(K) 64 Variant ") + c.Variant);
        ASSERT_TRUE(Window->Game.CurrentSearcher());
        EXPECT_EQ(Window->Game.Board().VariantName(), c.Name) << "Variant " << c.Variant;
    }
}

TEST_F(WindowLifecycle, CountDownControlsStartWithFullClocks) {
    struct Case {
        const char* Options;
        long Start;
    };
    // Clocks are in milliseconds: 5 base minutes are 5 * 60 * 1000 = 300000, and a championship
    // time of 90 seconds is 90000. Search method 1 has no countdown, so its clocks start at 0.
    for (const Case& c : {Case{"SearchMethod 3 BaseMinutes 5", 300000},
                          Case{"SearchMethod 2 ChampionshipTime 90", 90000}, Case{"SearchMethod 1", 0}}) {
        StartWindow(std::string("HashTableSize(K) 64 ") + c.Options);
        EXPECT_EQ(Window->Game.Board().GetWhiteClock(), c.Start) << c.Options;
        EXPECT_EQ(Window->Game.Board().GetBlackClock(), c.Start) << c.Options;
        EXPECT_EQ(Window->Game.Board().GetWhiteClockHistory(0), c.Start) << c.Options;
    }
}

TEST_F(WindowLifecycle, CommandLinePgnIsLoadedAtSetUp) {
    // The extension is in capitals, so loading must not depend on its case.
    const std::string game = Directory.File("Opening.PGN");
    WriteWholeFile(game, "[Event \"Test\"]\n\n1. e4 e5 2. Nf3 *\n");
    Session.CommandLinePGN = game;
    StartWindow();
    // Counts single moves by either side: e4, e5 and Nf3 make 3.
    EXPECT_EQ(Window->Game.Board().TotalMovesMade(), 3);
}

TEST_F(WindowLifecycle, ShortOrMissingCommandLinePgnLeavesTheStart) {
    // The first name is nothing but an extension and the second does not exist; both must leave an
    // unmoved board.
    for (const char* name : {".pgn", "/nonexistent/game.pgn"}) {
        Session.CommandLinePGN = name;
        StartWindow();
        EXPECT_EQ(Window->Game.Board().TotalMovesMade(), 0) << name;
    }
}

TEST_F(WindowLifecycle, ExitAsksNothingForASavedGame) {
    StartWindow();
    Window->CmExit();
    EXPECT_TRUE(Window->IsClosed());
    EXPECT_EQ(Platform.Closes, 1);
    EXPECT_TRUE(Platform.Messages.empty());
    // The clock timer has to stop with the window.
    EXPECT_FALSE(Platform.TimerRunning(1));
}

// Answering Yes to "Save Game?" and then not saving (a cancelled chooser, a file that cannot be written)
// must not close the window over the unsaved game.
TEST_F(WindowLifecycle, ExitWaitsUntilAnUnsavedGameIsReallySaved) {
    StartWindow("HashTableSize(K) 256\nAutoSave Off\n");
    Window->Game.MakeMove(Move("e2e4"));
    // The empty name queues no file, which stands for a cancelled chooser. The second lies in a
    // folder that does not exist, so writing fails.
    for (const std::string& file : {std::string(), Directory.File("no/such/folder/game.yar")}) {
        Platform.Answers = {IdYes};
        if (!file.empty()) Platform.Files.push_back(file);
        Window->CmExit();
        EXPECT_FALSE(Window->IsClosed()) << file;
        EXPECT_EQ(Platform.Closes, 0) << file;
    }
    // The same question with a writable path lets the window close, which shows that the earlier
    // refusals came from the failed saves.
    Platform.Answers = {IdYes};
    Platform.Files.push_back(Directory.File("game.yar"));
    Window->CmExit();
    EXPECT_TRUE(Window->IsClosed());
    EXPECT_FALSE(ReadWholeFile(Directory.File("game.yar")).empty());
}

// Closing on an unsaved game offers the window's Save Game.
TEST_F(WindowLifecycle, SaveGameQuestionOnClose) {
    StartWindow("HashTableSize(K) 64 ComputerBlack Off AutoSave Off");
    Window->Game.VerifyAndMake(Move("e2e4"));
    // Cancel must leave everything running, the clock timer included, so that play can go on.
    Platform.Answers = {IdCancel};
    Window->CloseWindow();
    EXPECT_FALSE(Window->IsClosed());
    EXPECT_TRUE(Platform.TimerRunning(1));
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text, "Save Game?");
    EXPECT_EQ(Platform.Messages[0].Caption, "Quit Yarvo");
    EXPECT_EQ(Platform.Messages[0].Buttons, TMessageButtons::YesNoCancel);

    // Closing again after the cancel asks afresh; this time the answer is Yes and a file is ready.
    Platform.Answers = {IdYes};
    Platform.Files = {Directory.File("kept.yar")};
    Window->CloseWindow();
    EXPECT_TRUE(Window->IsClosed());
    EXPECT_FALSE(Platform.TimerRunning(1));
    EXPECT_NE(ReadWholeFile(Directory.File("kept.yar")), "");
}
