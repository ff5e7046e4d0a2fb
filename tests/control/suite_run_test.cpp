/*
 * Runs whole test suites against a scripted platform and a host that really searches, then judges
 * them by what they leave behind: the results file beside the suite, the summary file, the
 * messages shown and the number of searches. Most tests write a suite into a temporary folder and
 * hand it to the command as the user's file choice. Searches are interrupted from the message
 * pump, through calls queued in Posted or through EveryPump, so these must be set up before the
 * command starts.
 */
#include "control/suite_host.h"
#include "control/test_suite.h"
#include "fixtures/book_boards.h"
#include "fixtures/scripted_platform.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// Mate in one: Qxf7+ (the program's notation marks a check, mate included, with "+").
const std::string Scholar = "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq -";
const std::string Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";
const std::string TenRooks = "rrrrrrrr/rr1k4/8/8/8/8/RR1K4/RRRRRRRR w - -";

// Members are constructed in the order written, so Folder, Platform, Host and StopRequested must
// stay above Run, which is built from them. Each test gets a new fixture and with it an empty
// folder.
struct TSuiteFixture : public ::testing::Test {
    TTempDirectory Folder;
    TCommandPlatform Platform;
    TStandaloneSuiteHost Host{Platform, 256};
    int StopRequested = 0;
    TTestSuiteRun Run{Platform, Host, StopRequested, Folder.File("summary.suite"), {}, {}, {}};

    // Returns the full path, ready for Command; the results appear under the same path with
    // ".suite" added.
    std::string Suite(const std::string& name, const std::string& text) {
        WriteWholeFile(Folder.File(name), text);
        return Folder.File(name);
    }
    // The queued name answers the file dialog that the command opens. With nothing queued the
    // dialog counts as cancelled.
    void Command(const std::string& file) {
        Platform.Files.push_back(file);
        CmRunTestSuite(Run, nullptr);
    }
    // Every line of a results file that classifies a position.
    std::vector<std::string> Outcomes(const std::string& file) {
        std::vector<std::string> lines;
        std::istringstream in(ReadWholeFile(file + ".suite"));
        // "olution" catches both the found and the not found line, and " but not " the two half
        // successes. Lines starting with "Total" are left out because the totals contain " but not
        // " as well.
        for (std::string line; std::getline(in, line);)
            if (line.find("Total") != 0 &&
                (line.find("olution") != std::string::npos || line.find(" but not ") != std::string::npos))
                lines.push_back(line);
        return lines;
    }
    std::string LastMessage() const { return Platform.Messages.empty() ? "" : Platform.Messages.back().Text; }
};

using NativeSuiteRun = TSuiteFixture;

// Keywords are placed before the FEN in the suite, and Line is the single outcome expected in the
// results.
struct TOutcomeCase {
    const char* Name;
    const char* Keywords;
    const char* Line;
};

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class NativeOutcomes : public TSuiteFixture, public ::testing::WithParamInterface<TOutcomeCase> {};

TEST_P(NativeOutcomes, ClassifyMoveAndScore) {
    std::string file =
        Suite("a.ysu", std::string("depth 2 ") + GetParam().Keywords + "\nfen: " + Scholar + "\n");
    Command(file);
    EXPECT_EQ(Outcomes(file), std::vector<std::string>{GetParam().Line}) << ReadWholeFile(file + ".suite");
}

// The score found must reach the one given, not equal it: the mate satisfies "mate" and -32000 but
// falls short of 20000. The move is compared as exact text, so "qxf7+" and "Qxf7" both fail
// against Qxf7+, though the score still counts.
INSTANTIATE_TEST_SUITE_P(
    Table, NativeOutcomes,
    ::testing::Values(TOutcomeCase{"Solved", "move Qxf7+ score mate", "Solution found."},
                      TOutcomeCase{"ScoreShort", "move Qxf7+ score 20000", "Move but not score."},
                      TOutcomeCase{"OtherMove", "move Nc3 score -32000", "Score but not move."},
                      TOutcomeCase{"Neither", "move Nc3 score 20000", "Solution not found."},
                      TOutcomeCase{"MoveIsCaseSensitive", "move qxf7+ score mate", "Score but not move."},
                      TOutcomeCase{"MissingCheckMarkNeverMatches", "move Qxf7 score mate",
                                   "Score but not move."}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(NativeSuiteRun, WritesBlocksTotalsAndSummary) {
    std::string file = Suite("a.ysu", "; a mate and a quiet start\n"
                                      "depth 2 time 30 move Qxf7+ score mate\n"
                                      "fen: " +
                                          Scholar +
                                          "\n"
                                          "FEN: " +
                                          Scholar +
                                          "\n"
                                          "move h4 score 20000 fen: " +
                                          Start +
                                          "\n"
                                          "fen: not a position at all\n");
    Command(file);
    // The fourth FEN is no position. It is counted in the total of 4 but is not searched and gets
    // no block.
    EXPECT_EQ(Host.Searches, 3);
    // Method 4 sets no time limit of its own, which leaves the suite's depth and time to end a
    // search.
    EXPECT_EQ(Host.SearchMethod, 4);
    std::string results = ReadWholeFile(file + ".suite");
    // Nodes, seconds and values differ between runs and are matched by shape, while the counts are
    // fixed. As regex_match must cover the whole text, the {3} also rules out a fourth block or
    // stray lines.
    const std::regex layout(
        "(\\*{26}\\nPosition [123]\\n[^\\n]+ [wb] [KQkq-]+ [a-h1-8-]+\\n={26}\\n"
        "Sec:[0-9.]+ Dpt:\\d+ Val:-?[0-9.]+ Nds:\\d+ PV: [^\\n]*\\n"
        "(Solution found\\.|Move but not score\\.|Score but not move\\.|Solution not found\\.)\\n){3}"
        "Results for test suite [^\\n]+a\\.ysu\\n-{27}\\nTotal positions 4\\nTotal nodes \\d+\\n"
        "Total seconds \\d+\\.\\d\\d\\nTotal correct moves and score 2\\nTotal correct moves but not score "
        "0\\n"
        "Total correct scores but not move 0\\n-{27}\\n");
    EXPECT_TRUE(std::regex_match(results, layout)) << results;
    EXPECT_NE(results.find("Position 2\n" + Scholar + "\n"), std::string::npos);
    EXPECT_EQ(results.find("Position 4"), std::string::npos);

    ASSERT_GE(Platform.Messages.size(), 2u);
    // The summary is the last message but one, since "Done" follows it; the size check above keeps
    // this index valid.
    const TShownMessage& summary = Platform.Messages[Platform.Messages.size() - 2];
    EXPECT_EQ(summary.Caption, "Test Suite");
    const std::regex summaryLayout(
        "-{27}\\nTest suite summary\\n-{27}\\nTotal suites 1\\nTotal positions 4\\n"
        "Total nodes \\d+\\nTotal seconds \\d+\\.\\d\\d\\n"
        "Total correct moves and score 2\\nTotal correct moves but not score 0\\n"
        "Total correct scores but not move 0\\n-{27}\\n");
    EXPECT_TRUE(std::regex_match(summary.Text, summaryLayout)) << summary.Text;
    // The file holds the text of the message plus one more newline.
    EXPECT_EQ(ReadWholeFile(Run.SummaryPath), summary.Text + "\n");
    EXPECT_EQ(LastMessage(), "Done");
    EXPECT_EQ(Platform.Messages.back().Caption, "Test Suite");
}

TEST_F(NativeSuiteRun, EscapeEndsOnlyTheCurrentSearch) {
    std::string file = Suite("deep.ysu", "depth 50 time 100000\nfen: " + Start + "\nfen: " + Scholar +
                                             "\nfen: " + Start + "\n");
    // One exit is queued for each position. Three searches and three outcomes show that giving up
    // a search neither skips the positions after it nor loses its own line.
    for (int i = 0; i < 3; ++i) Platform.Posted.push_back([&] { Host.Searcher().ExitWithoutMove(); });
    Command(file);
    EXPECT_EQ(Host.Searches, 3);
    EXPECT_EQ(Outcomes(file).size(), 3u);
    EXPECT_EQ(LastMessage(), "Done");
}

TEST_F(NativeSuiteRun, TimeLimitEndsADeepSearch) {
    std::string file = Suite("timed.ysu", "depth 50 time 1\nfen: " + Start + "\n");
    // The limit of one second runs on the platform's virtual clock, so the test need not wait for
    // real time to pass.
    Platform.TickStep = 100;
    Command(file);
    EXPECT_EQ(Outcomes(file).size(), 1u);
}

// Ten rooks a side take one another everywhere: even the first iteration's quiescence search runs for
// minutes. The limit ends it there, without a move, and the position is not found. The watchdog only
// keeps a failing run short.
TEST_F(NativeSuiteRun, TimeLimitEndsEvenTheFirstIteration) {
    std::string file = Suite("rooks.ysu", "depth 1 time 1 move Rxa7\nfen: " + TenRooks + "\n");
    Platform.TickStep = 100;
    const long start = Platform.Now;
    bool overran = false;
    // Setting overran first makes the exit fire once. The lambda refers to locals of this test, so
    // it must not be called after the body ends.
    Platform.EveryPump = [&] {
        if (overran || Platform.Now - start < 60000) return;
        overran = true;
        Host.Searcher().ExitWithoutMove();
    };
    Command(file);
    EXPECT_FALSE(overran) << "a one-second position still searched after a virtual minute";
    EXPECT_EQ(Outcomes(file), std::vector<std::string>{"Solution not found."});
}

TEST_F(NativeSuiteRun, ClosingStopsAfterTheCurrentPosition) {
    std::string file = Suite("deep.ysu", "depth 50 time 100000\nfen: " + Start + "\nfen: " + Scholar + "\n");
    // Both steps happen inside one pumped call: the flag is up by the time the search returns with
    // its move, so the run sees it before starting the second position.
    Platform.Posted.push_back([&] {
        StopRequested = 1;
        Host.Searcher().ExitWithMove();
    });
    Command(file);
    EXPECT_EQ(Host.Searches, 1);
    EXPECT_EQ(LastMessage(), "Done");
    // The run clears the flag at its end, or the next suite would stop early.
    EXPECT_EQ(StopRequested, 0);
}

TEST_F(NativeSuiteRun, UnreadableSuiteFileStillWritesItsBlock) {
    std::string file = Folder.File("missing.ysu");
    Run.NativeTotals = {};
    // Calling RunSuite directly leaves out the file dialog and the closing messages, so the read
    // error is the one message shown. The results file is still written, with totals of zero.
    RunSuite(Run, &file, 3);
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text, "Error reading file " + file);
    EXPECT_EQ(Platform.Messages[0].Caption, "Run Test Suite");
    EXPECT_NE(ReadWholeFile(file + ".suite").find("Total positions 0\n"), std::string::npos);
}

using SuiteCommand = TSuiteFixture;

TEST_F(SuiteCommand, RefusesOtherFileTypes) {
    for (const char* name : {"x.pgn", "epd", "/t/a.pgn"}) {
        Platform.Messages.clear();
        // A stop request left from earlier must be cleared even when the file is refused.
        StopRequested = 1;
        Command(name);
        ASSERT_EQ(Platform.Messages.size(), 1u);
        EXPECT_EQ(Platform.Messages[0].Text, "Unrecognised file type");
        EXPECT_EQ(Platform.Messages[0].Caption, "Run Test Suite");
        EXPECT_EQ(StopRequested, 0);
    }
    // Requests add up over the loop, unlike the messages, which are cleared in each round.
    ASSERT_FALSE(Platform.FileRequests.empty());
    EXPECT_EQ(Platform.FileRequests[0].Title, "Select Test Suite");
}

TEST_F(SuiteCommand, CancelRunsNothing) {
    StopRequested = 1;
    CmRunTestSuite(Run, nullptr);
    EXPECT_TRUE(Platform.Messages.empty());
    EXPECT_EQ(StopRequested, 0);
    // An EPD file whose dialog is cancelled.
    Command(Suite("a.epd", Start + " bm e4;\n"));
    // The cancelled file choice opened no further dialog; the EPD file opened this one, and
    // cancelling it prevents the search.
    EXPECT_EQ(Platform.DialogsShown, std::vector<std::string>{"144"});
    EXPECT_TRUE(Platform.Messages.empty());
    EXPECT_EQ(Host.Searches, 0);
}

TEST(SuiteDialog, ShowsTheDefaultsAndReadsThemBack) {
    TTestSuiteTransferBuffer buffer;
    TTestSuiteDialog dialog(buffer);
    dialog.SetupWindow();
    // Controls 16, 17 and 18 hold the maximum seconds, maximum depth and start depth, and 1039 is
    // the box for exiting when the move is found.
    EXPECT_EQ(dialog.Controls[16].Text, "6000");
    EXPECT_EQ(dialog.Controls[17].Text, "7");
    EXPECT_EQ(dialog.Controls[18].Text, "2");
    EXPECT_EQ(dialog.Controls[1039].Checked, 0);
    dialog.Controls[16].Text = "1234567890";
    dialog.Controls[17].Text = "123";
    dialog.Controls[18].Text = "x";
    dialog.Controls[1039].Checked = 1;
    // CanClose copies the controls into the buffer. The texts are cut to the field widths first:
    // ten digits of seconds become 12345678 and a depth of "123" becomes 12. Text that is no
    // number reads as 0.
    EXPECT_TRUE(dialog.CanClose());
    EXPECT_EQ(buffer.MaxSeconds, 12345678);
    EXPECT_EQ(buffer.MaxDepth, 12);
    EXPECT_EQ(buffer.StartDepth, 0);
    EXPECT_EQ(buffer.ExitWhenFound, 1);
}

} // namespace
