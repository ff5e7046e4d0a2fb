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
    for (const char* name : {"verbose.txt", "nodes.txt", "timings.txt", "pv.txt", "pv.html"})
        WriteWholeFile(Directory.File(name), "old run\n");
    StartWindow("Verbose On Timings On PrincipalVariation On HashTableSize(K) 64");
    for (const char* name : {"verbose.txt", "nodes.txt", "timings.txt", "pv.txt", "pv.html"})
        EXPECT_EQ(ReadWholeFile(Directory.File(name)).find("old run"), std::string::npos) << name;
}

TEST_F(Logs, VerboseSwitchedOnLaterCreatesTheFileAndTakesLines) {
    StartWindow();
    Window->CmLogsToggler(VerboseCommand);
    EXPECT_EQ(Verbose, 1);
    EXPECT_EQ(ReadWholeFile(Directory.File("verbose.txt")), "");
    writeMessage(VERBOSE, "MovesLeft", 12);
    writeMessage(VERBOSE, "Game");
    writeMessage(VERBOSE, -3);
    EXPECT_EQ(ReadWholeFile(Directory.File("verbose.txt")), "MovesLeft 12\nGame\n-3\n");
}

TEST_F(Logs, SwitchingOffKeepsTheFileAndOnAgainEmptiesIt) {
    StartWindow("Timings On HashTableSize(K) 64");
    writeMessage(NODES, "a line");
    writeMessage(TIMINGS, "a report");
    Window->CmLogsToggler(TimingsCommand);
    EXPECT_EQ(PrintInfo, 0);
    EXPECT_EQ(ReadWholeFile(Directory.File("nodes.txt")), "a line\n");
    Window->CmLogsToggler(TimingsCommand);
    EXPECT_EQ(ReadWholeFile(Directory.File("nodes.txt")), "");
    EXPECT_EQ(ReadWholeFile(Directory.File("timings.txt")), "");
}

TEST_F(Logs, PrincipalVariationToggleAndUnknownCommand) {
    StartWindow();
    Window->CmLogsToggler(PVCommand);
    EXPECT_EQ(PrintPV, 1);
    EXPECT_TRUE(Exists("pv.txt"));
    EXPECT_TRUE(Exists("pv.html"));
    Window->CmLogsToggler(40010);
    EXPECT_EQ(Verbose, 0);
    EXPECT_EQ(PrintInfo, 0);
    EXPECT_EQ(PrintPV, 1);
}
