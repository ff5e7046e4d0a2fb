/*
 * Checks which log files appear and what they hold as the verbose, timings and principal variation
 * switches go on and off. A test starts a window over the files in Directory, sets the switches
 * through the start options or CmLogsToggler, then reads the files and the flags in Session.Logs.
 * Where lines are needed they go straight through writeMessage to the session's paths, so no
 * search has to run.
 */
#include "engine/log_writer.h"
#include "support/window_harness.h"

#include <filesystem>

namespace {
constexpr unsigned int VerboseCommand = 40005, TimingsCommand = 40006, PVCommand = 40007;
}

class Logs : public TWindowTest {
  protected:
    bool Exists(const char* name) const { return std::filesystem::exists(Directory.File(name)); }
};

TEST_F(Logs, AllSwitchesOffTouchNoLogFile) {
    StartWindow();
    for (const char* name : {"verbose.txt", "nodes.txt", "timings.txt", "pv.txt", "pv.html"})
        EXPECT_FALSE(Exists(name)) << name;
}

TEST_F(Logs, SwitchesOnAtStartEmptyTheirFiles) {
    // The old text must be there before StartWindow, because it is the start itself that empties
    // the files.
    for (const char* name : {"verbose.txt", "nodes.txt", "timings.txt", "pv.txt", "pv.html"})
        WriteWholeFile(Directory.File(name), "old run\n");
    StartWindow("Verbose On Timings On PrincipalVariation On HashTableSize(K) 64");
    for (const char* name : {"verbose.txt", "nodes.txt", "timings.txt", "pv.txt", "pv.html"})
        EXPECT_EQ(ReadWholeFile(Directory.File(name)).find("old run"), std::string::npos) << name;
}

TEST_F(Logs, VerboseSwitchedOnLaterCreatesTheFileAndTakesLines) {
    StartWindow();
    Window->CmLogsToggler(VerboseCommand);
    EXPECT_EQ(Session.Logs.Verbose, 1);
    EXPECT_EQ(ReadWholeFile(Directory.File("verbose.txt")), "");
    // Each call adds one line: a name and number are joined by a space, a name or number alone
    // fills the line.
    writeMessage(Session.Logs.VerbosePath, "MovesLeft", 12);
    writeMessage(Session.Logs.VerbosePath, "Game");
    writeMessage(Session.Logs.VerbosePath, -3);
    EXPECT_EQ(ReadWholeFile(Directory.File("verbose.txt")), "MovesLeft 12\nGame\n-3\n");
}

TEST_F(Logs, SwitchingOffKeepsTheFileAndOnAgainEmptiesIt) {
    StartWindow("Timings On HashTableSize(K) 64");
    writeMessage(Session.Logs.NodesPath, "a line");
    writeMessage(Session.Logs.TimingsPath, "a report");
    // This one switch governs both nodes.txt and timings.txt, so both are checked when it comes on
    // again.
    Window->CmLogsToggler(TimingsCommand);
    EXPECT_EQ(Session.Logs.PrintInfo, 0);
    EXPECT_EQ(ReadWholeFile(Directory.File("nodes.txt")), "a line\n");
    Window->CmLogsToggler(TimingsCommand);
    EXPECT_EQ(ReadWholeFile(Directory.File("nodes.txt")), "");
    EXPECT_EQ(ReadWholeFile(Directory.File("timings.txt")), "");
}

TEST_F(Logs, PrincipalVariationToggleAndUnknownCommand) {
    StartWindow();
    Window->CmLogsToggler(PVCommand);
    EXPECT_EQ(Session.Logs.PrintPV, 1);
    EXPECT_TRUE(Exists("pv.txt"));
    EXPECT_TRUE(Exists("pv.html"));
    // 40010 matches none of the three switches, so the flags must stay as they were.
    Window->CmLogsToggler(40010);
    EXPECT_EQ(Session.Logs.Verbose, 0);
    EXPECT_EQ(Session.Logs.PrintInfo, 0);
    EXPECT_EQ(Session.Logs.PrintPV, 1);
}

// A search that runs while the menu is used (inside its message pump) writes to the logs from then on.
TEST_F(Logs, TheSearcherFollowsTheSwitches) {
    StartWindow();
    Window->CmLogsToggler(VerboseCommand);
    Window->CmLogsToggler(TimingsCommand);
    const TLogSettings& logs = Window->Game.CurrentSearcher()->GetMode().Logs;
    // Read from the searcher's own mode, so a toggle that changed only the session's settings
    // would fail here.
    EXPECT_EQ(logs.Verbose, 1);
    EXPECT_EQ(logs.VerbosePath, Directory.File("verbose.txt"));
    EXPECT_EQ(logs.PrintInfo, 1);
    Window->CmLogsToggler(VerboseCommand);
    EXPECT_EQ(Window->Game.CurrentSearcher()->GetMode().Logs.Verbose, 0);
}
