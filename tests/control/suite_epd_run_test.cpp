/*
 * Runs the test-suite command on EPD files with a real searcher and a scripted dialog, then reads
 * back what it wrote. A run makes one pass over the suite for each depth from start to maximum. A
 * pass adds a block per searched position and a block of totals to the results file, which lies
 * beside the suite with ".suite" added to its name, and one block to the summary file. Host counts
 * the searches, which shows how many positions really reached the searcher.
 */
#include "control/suite_host.h"
#include "control/test_suite.h"
#include "fixtures/book_boards.h"
#include "fixtures/scripted_platform.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

const std::string Scholar = "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq -";
const std::string Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

struct EPDSuiteRun : public ::testing::Test {
    TTempDirectory Folder;
    TCommandPlatform Platform;
    TStandaloneSuiteHost Host{Platform, 256};
    int StopRequested = 0;
    // Run is built from the members above it, so it has to be declared after them: members are
    // initialised in order of declaration. The numbers reappear in the summary as table size 1024,
    // quiescence depth 8, minimal window on, aspiration window 50, history on, checks off,
    // recaptures on and pawn pushes off.
    TTestSuiteRun Run{
        Platform, Host, StopRequested, Folder.File("summary.suite"), {1024, 8, 1, 50, 1, 0, 1, 0}, {}, {}};

    // Runs the EPD file through the command with the dialog's fields set.
    void Command(const std::string& file, int startDepth, int maxDepth, int exitWhenFound,
                 int seconds = 6000) {
        // The file and the script are queued before the command runs. The script holds copies of
        // the arguments, and its field order differs from theirs: 17 is the maximum depth and 18
        // the start depth.
        Platform.Files.push_back(file);
        Platform.DialogScripts.push_back([=](TDialog& dialog) {
            dialog.Controls[16].Text = std::to_string(seconds);
            dialog.Controls[17].Text = std::to_string(maxDepth);
            dialog.Controls[18].Text = std::to_string(startDepth);
            dialog.Controls[1039].Checked = exitWhenFound;
            return true;
        });
        CmRunTestSuite(Run, nullptr);
    }
    std::string Suite(const std::string& text) {
        // The name is fixed, so the results are found in t.epd.suite and a second call in one test
        // would replace the first suite.
        WriteWholeFile(Folder.File("t.epd"), text);
        return Folder.File("t.epd");
    }
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        // Moves on by one character, so overlapping matches count: "aa" occurs twice in "aaa".
        for (auto pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1)) ++n;
        return n;
    }
};

TEST_F(EPDSuiteRun, BratkoKopecOverADepthRange) {
    std::string source = std::string(YARVO_SHARED_DATA) + "/epd/bratko-kopec.epd";
    if (!std::filesystem::exists(source)) GTEST_SKIP() << source << " is not there";
    // The results file goes beside the suite, so the suite is copied into a folder of the test's own.
    std::string file = Folder.File("bratko-kopec.epd");
    std::filesystem::copy_file(source, file);
    Command(file, 1, 2, 0);

    // 24 positions at two depths.
    EXPECT_EQ(Host.Searches, 48);
    const std::string summaryBlock =
        "\\*{27}\\nTest suite summary\\n-{27}\\nSuite starting with file " + file +
        "\\nTransposition table size 1024\\nQuiescence depth 8\\nMinimal window On\\nAspiration window 50\\n"
        "History heurisitic On\\nCheck extensions Off\\nRecapture extensions On\\nPawn push extensions Off\\n"
        "-{27}\\nDepth [12]\\nTime per position 6000\\nAverage number of moves per position \\d+\\n"
        "Estimated sum of nodes in minimal tree\\(s\\) -?\\d+\\nTotal suites 1\\nTotal positions 24\\n"
        "Total nodes \\d+\\nTotal seconds \\d+\\.\\d\\d\\nTotal correct moves \\d+\\n-{27}\\n";
    std::string summary = ReadWholeFile(Run.SummaryPath);
    EXPECT_TRUE(std::regex_match(summary, std::regex("(" + summaryBlock + "){2}"))) << summary;
    // The pattern accepts either depth in both blocks, so these two checks establish that each
    // depth was run.
    EXPECT_NE(summary.find("Depth 1\n"), std::string::npos);
    EXPECT_NE(summary.find("Depth 2\n"), std::string::npos);

    std::string results = ReadWholeFile(file + ".suite");
    const std::string position = "\\*{26}\\nPosition \\d+\\n[^\\n]+\\n={26}\\nSec:[^\\n]+\\n"
                                 "(Solution found\\.|Score but not move\\.)\\n";
    const std::string totals =
        "Results for test suite " + file +
        "\\n-{27}\\nDepth [12]\\nTime per position 6000\\n"
        "Average number of moves per position \\d+\\n"
        "Estimated sum of nodes in minimal tree\\(s\\) -?\\d+\\nTotal positions 24\\n"
        "Total nodes \\d+\\nTotal seconds \\d+\\.\\d\\d\\nTotal correct moves \\d+\\n-{27}\\n";
    // Block by block: one pattern over the whole file recurses deeper than the sanitizer build's stack
    // allows.
    const std::regex positionBlock(position), totalsBlock(totals);
    auto at = results.cbegin();
    // Matches one block exactly where the last one ended and moves past it. Without
    // match_continuous the search could skip over stray text between blocks.
    auto consume = [&](const std::regex& block) {
        std::smatch match;
        if (!std::regex_search(at, results.cend(), match, block, std::regex_constants::match_continuous))
            return false;
        at = match[0].second;
        return true;
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int n = 0; n < 24; ++n)
            ASSERT_TRUE(consume(positionBlock)) << "pass " << pass << " position " << n;
        ASSERT_TRUE(consume(totalsBlock)) << "pass " << pass;
    }
    // Nothing may follow the second block of totals.
    EXPECT_TRUE(at == results.cend());
    // Numbering starts again in each pass, so the last position appears twice.
    EXPECT_EQ(Count(results, "Position 24\n"), 2);
    EXPECT_EQ(Count(results, "Position 25\n"), 0);
    EXPECT_EQ(Platform.Messages.back().Text, "Done");
    EXPECT_EQ(Host.SearchMethod, 4);
}

TEST_F(EPDSuiteRun, EstimateFollowsTheAverageAndTheDepth) {
    Command(Suite(Start + " bm e4;\n" + Scholar + " bm Qxf7+;\n"), 4, 4, 0);
    std::string results = ReadWholeFile(Folder.File("t.epd.suite"));
    std::smatch match;
    ASSERT_TRUE(std::regex_search(results, match,
                                  std::regex("moves per position (\\d+)\\nEstimated sum of nodes in minimal "
                                             "tree\\(s\\) (-?\\d+)\\n")));
    int average = std::stoi(match[1]);
    EXPECT_GT(average, 0);
    // The minimal tree for branching b and even depth d has 2 * b^(d/2) - 1 leaves. At depth 4 an
    // average of 30 gives 2 * 900 - 1 = 1799, and the summary shows twice that, 3598, for the two
    // positions. 2LL keeps the product in 64 bits.
    EXPECT_EQ(std::stoll(match[2]), 2LL * average * average - 1);
    std::string summary = ReadWholeFile(Run.SummaryPath);
    EXPECT_NE(summary.find("Estimated sum of nodes in minimal tree(s) " +
                           std::to_string(2 * (2LL * average * average - 1)) + "\n"),
              std::string::npos);
}

TEST_F(EPDSuiteRun, StartDepthAboveMaxDepthRunsNoPass) {
    // Old content shows that the summary is emptied at the start of a run, even one that makes no
    // pass.
    WriteWholeFile(Run.SummaryPath, "old");
    Command(Suite(Start + " bm e4;\n"), 5, 4, 0);
    EXPECT_EQ(Host.Searches, 0);
    EXPECT_EQ(ReadWholeFile(Run.SummaryPath), "");
    EXPECT_EQ(Platform.Messages.back().Text, "Done");
}

TEST_F(EPDSuiteRun, AvoidMoveAndIdLinesAreNeverFound) {
    // Position and move are the same in the three records, so the difference in outcome comes from
    // the form of the record alone.
    Command(Suite(Scholar + " am Qxf7+;\n" + Scholar + " id \"x\"; bm Qxf7+;\n" + Scholar + " bm Qxf7+;\n"),
            2, 2, 0);
    std::string results = ReadWholeFile(Folder.File("t.epd.suite"));
    EXPECT_EQ(Count(results, "Score but not move.\n"), 2);
    EXPECT_EQ(Count(results, "Solution found.\n"), 1);
    EXPECT_NE(results.find("Total correct moves 1\n"), std::string::npos);
}

TEST_F(EPDSuiteRun, UnreadableRecordsAreCountedButNotSearched) {
    // An empty board, plain words and an overlong board field come before one good record. That
    // record keeps its place in the file as number 4, and the total includes the three that were
    // not searched.
    Command(Suite("8/8/8/8/8/8/8/8 w - - bm e4;\nnonsense x y z bm e4;\n" + std::string(120, 'p') +
                  " w - - bm e4;\n" + Scholar + " bm Qxf7+;\n"),
            2, 2, 0);
    EXPECT_EQ(Host.Searches, 1);
    std::string results = ReadWholeFile(Folder.File("t.epd.suite"));
    EXPECT_NE(results.find("Position 4\n"), std::string::npos);
    EXPECT_EQ(results.find("Position 1\n"), std::string::npos);
    EXPECT_NE(results.find("Total positions 4\n"), std::string::npos);
}

struct TExitCase {
    int ExitWhenFound;
    const char* Depth;
};

// Adds the parameter to the existing fixture, so these cases share its folder, host and command.
class EPDExitWhenFound : public EPDSuiteRun, public ::testing::WithParamInterface<TExitCase> {};

// Found from iteration 3 on, the search ends with that iteration; otherwise it runs to its depth. The queen
// capture leads at every depth and mates nobody, so nothing else ends the search early.
TEST_P(EPDExitWhenFound, EndsTheSearchOnceTheMoveLeads) {
    Command(Suite("4k3/8/8/3q4/8/8/3Q4/4K3 w - - bm Qxd5;\n"), 5, 5, GetParam().ExitWhenFound);
    std::string results = ReadWholeFile(Folder.File("t.epd.suite"));
    // The space after the number makes the match exact, so a longer number starting with the same
    // digit does not pass.
    EXPECT_NE(results.find(std::string("Dpt:") + GetParam().Depth + " "), std::string::npos) << results;
    EXPECT_NE(results.find("Solution found.\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Table, EPDExitWhenFound, ::testing::Values(TExitCase{1, "3"}, TExitCase{0, "5"}));

TEST_F(EPDSuiteRun, ClosingSkipsTheRemainingPasses) {
    // The posted callback sets the flag and ends the search in progress. Depths 6 to 9 on two
    // positions would take eight searches; one is made.
    Platform.Posted.push_back([&] {
        StopRequested = 1;
        Host.Searcher().ExitWithMove();
    });
    Command(Suite(Start + " bm e4;\n" + Start + " bm d4;\n"), 6, 9, 0);
    EXPECT_EQ(Host.Searches, 1);
    // The interrupted pass still writes its summary block, and the later passes write none.
    EXPECT_EQ(Count(ReadWholeFile(Run.SummaryPath), "Test suite summary"), 1);
    EXPECT_EQ(Platform.Messages.back().Text, "Done");
    // The run clears the flag when it ends, so a later run does not start out stopped.
    EXPECT_EQ(StopRequested, 0);
}

} // namespace
