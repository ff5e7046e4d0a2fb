/*
 * Feeds debug-log text to the match log analyser and checks the tallies, the printed report and
 * the menu command built on them. The table-driven and single tests go through Analyse, which
 * works on a string in memory. The command tests instead queue a path in the scripted platform's
 * Files, run CmAnalysePGN and read back the recorded requests and messages. Expected tallies come
 * from Counts in both halves, so a change to the fields of TMatchLogCounts reaches nearly every
 * test here.
 */
#include "control/match_log.h"
#include "fixtures/scripted_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Returns the counts even when the analysis fails, and reports success only through known. A
// caller that leaves known out, as the overlong-token test does, does not notice a failure.
TMatchLogCounts Analyse(const std::string& text, bool* known = nullptr) {
    std::istringstream log(text);
    TMatchLogCounts counts;
    bool ok = AnalyseMatchLog(log, counts);
    if (known) *known = ok;
    return counts;
}

struct TLogCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* Name;
    const char* Log;
    TMatchLogCounts Expected;
};

// Builds a tally from pairs of member pointer and value, so that a case names just the fields it
// expects to change. Fields not listed keep their default, which the report test shows as 0.
// Values are assigned, not added: a field listed twice keeps the last value.
TMatchLogCounts Counts(std::initializer_list<std::pair<int TMatchLogCounts::*, int>> values) {
    TMatchLogCounts c;
    for (auto [field, value] : values) c.*field = value;
    return c;
}

using C = TMatchLogCounts;

class MatchLogCases : public ::testing::TestWithParam<TLogCase> {};

TEST_P(MatchLogCases, CountsTheResultLinesOfTheFirstEngine) {
    // Starts as false so that the check below passes only if the analyser itself reported success.
    // That includes logs with no result lines: they count nothing but are no failure.
    bool known = false;
    EXPECT_EQ(Analyse(GetParam().Log, &known), GetParam().Expected);
    EXPECT_TRUE(known);
}

// The engines swap colours after each game, draws included: the first engine has White in game 1
// and Black in game 2. So 1-0 after a draw gives WhiteWins 1 but SecondWins 1. The reason is
// booked to the winner, not to the side named in the comment: "White resigns" with 0-1 in game 1
// gives SecondByResign 1. A draw has no reason field. A log that stops inside the comment counts
// the win without a reason, so the reasons may add up to less than the wins.
const TLogCase LogCases[] = {
    {"MateInFirstGame", ">first : result 1-0 {White mates}\n",
     Counts({{&C::Games, 1}, {&C::WhiteWins, 1}, {&C::FirstWins, 1}, {&C::FirstByMate, 1}})},
    {"MateInSecondGameIsTheSecondEngines",
     ">first : result 1/2-1/2 {Draw}\n>first : result 1-0 {White mates}\n",
     Counts(
         {{&C::Games, 2}, {&C::Draws, 1}, {&C::WhiteWins, 1}, {&C::SecondWins, 1}, {&C::SecondByMate, 1}})},
    {"ResignInFirstGame", ">first : result 0-1 {White resigns}\n",
     Counts({{&C::Games, 1}, {&C::BlackWins, 1}, {&C::SecondWins, 1}, {&C::SecondByResign, 1}})},
    {"ResignInSecondGame", ">first : result 1/2-1/2 {x}\n>first : result 0-1 {White Resigns}\n",
     Counts(
         {{&C::Games, 2}, {&C::Draws, 1}, {&C::BlackWins, 1}, {&C::FirstWins, 1}, {&C::FirstByResign, 1}})},
    {"WinOnTime", ">first : result 1-0 {White wins on time}\n",
     Counts({{&C::Games, 1}, {&C::WhiteWins, 1}, {&C::FirstWins, 1}, {&C::FirstOnTime, 1}})},
    {"ForfeitIsUnknown", ">first : result 1-0 {Black forfeits on time}\n",
     Counts({{&C::Games, 1}, {&C::WhiteWins, 1}, {&C::FirstWins, 1}, {&C::FirstByUnknown, 1}})},
    {"CapitalMates", ">first : result 1-0 {Black Mates}\n",
     Counts({{&C::Games, 1}, {&C::WhiteWins, 1}, {&C::FirstWins, 1}, {&C::FirstByMate, 1}})},
    {"SecondEngineLinesAreNotCounted", ">second : result 1-0 {White mates}\n", {}},
    {"NoResultLines", "hello world\n>first : new\n>first : e2e4\n", {}},
    {"EmptyLog", "", {}},
    // The word after a failed ">first" is not itself taken as a new ">first".
    {"WordAfterFirstIsNotRetested",
     ">first result 1-0 {White mates}\n>first >first : result 1/2-1/2 {}\n",
     {}},
    {"ColonMissingRestartsTheSearch", ">first result 1-0 {x}\n>first : result 1/2-1/2 {}\n",
     Counts({{&C::Games, 1}, {&C::Draws, 1}})},
    {"ComparisonIsCaseSensitive",
     ">First : result 1-0 {White mates}\n>first : Result 1-0 {White mates}\n",
     {}},
    {"LogEndsBeforeTheReasonStillCountsTheWin", ">first : result 0-1 {White",
     Counts({{&C::Games, 1}, {&C::BlackWins, 1}, {&C::SecondWins, 1}})},
    {"LogEndsAfterTheResultWord", ">first : result", {}},
    // The verdicts and comments of XBoard 4.9, each line behind the time stamp of its debug log.
    {"XBoardAdjudicatesCheckmate",
     "41320 >first : result 1-0 {Xboard adjudication: Checkmate}\n"
     "41322 >second: result 1-0 {Xboard adjudication: Checkmate}\n",
     Counts({{&C::Games, 1}, {&C::WhiteWins, 1}, {&C::FirstWins, 1}, {&C::FirstByMate, 1}})},
    {"XBoardWinOnTime", "3237 >first : result 0-1 {Black wins on time}\n",
     Counts({{&C::Games, 1}, {&C::BlackWins, 1}, {&C::SecondWins, 1}, {&C::SecondOnTime, 1}})},
    {"XBoardResignation",
     "900 >first : result 1/2-1/2 {Draw by repetition}\n901 >first : result 1-0 {Black resigns}\n",
     Counts(
         {{&C::Games, 2}, {&C::Draws, 1}, {&C::WhiteWins, 1}, {&C::SecondWins, 1}, {&C::SecondByResign, 1}})},
    {"XBoardForfeitIsUnknownAndTheNextLineCounts",
     "77 >first : result 0-1 {Xboard: Forfeit due to invalid move: e1g1 (e1g1 via e1, g1) res=0}\n"
     "78 >first : result 0-1 {Black mates}\n",
     Counts({{&C::Games, 2},
             {&C::BlackWins, 2},
             {&C::SecondWins, 1},
             {&C::SecondByUnknown, 1},
             {&C::FirstWins, 1},
             {&C::FirstByMate, 1}})},
    {"UnclosedCommentEndsAtTheNextLine",
     "5 >first : result 1-0 {White\n6 >first : result 0-1 {Black resigns}\n",
     Counts({{&C::Games, 2},
             {&C::WhiteWins, 1},
             {&C::BlackWins, 1},
             {&C::FirstWins, 2},
             {&C::FirstByUnknown, 1},
             {&C::FirstByResign, 1}})},
    {"WordsSplitAcrossLinesAndTabs", ">first\t:\nresult\n1-0\n{White\nmates}",
     Counts({{&C::Games, 1}, {&C::WhiteWins, 1}, {&C::FirstWins, 1}, {&C::FirstByMate, 1}})},
};

// Each row becomes a test of its own, such as
// Logs/MatchLogCases.CountsTheResultLinesOfTheFirstEngine/EmptyLog. Without the lambda the rows
// would be named by index, and inserting one would rename those after it.
INSTANTIATE_TEST_SUITE_P(Logs, MatchLogCases, ::testing::ValuesIn(LogCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(MatchLog, UnknownResultFails) {
    // Starts as true so that the false must come from the analyser. The valid first game shows
    // that one unknown result fails the whole log.
    bool known = true;
    Analyse(">first : result 1-0 {White mates}\n>first : result * {Game aborted}\n", &known);
    EXPECT_FALSE(known);
}

TEST(MatchLog, OverlongTokenIsCutAndMatchesNothing) {
    // No blank follows the run of x, so it joins ">first" into one word of 5006 characters. The
    // count stays 0 only if the tail of that word is not picked up as a fresh ">first".
    std::string log(5000, 'x');
    log += ">first : result 1-0 {White mates}\n";
    log += std::string(3000, '>') + " : result 1-0 {White mates}\n";
    EXPECT_EQ(Analyse(log).Games, 0);
}

TEST(MatchLog, ReportHasTheExactLayout) {
    auto counts = Counts({{&C::Games, 5},
                          {&C::WhiteWins, 2},
                          {&C::BlackWins, 2},
                          {&C::Draws, 1},
                          {&C::FirstWins, 3},
                          {&C::SecondWins, 1},
                          {&C::FirstByMate, 1},
                          {&C::FirstOnTime, 1},
                          {&C::FirstByResign, 1},
                          {&C::SecondByMate, 1}});
    // Set apart from the consistent tally above, where 3 first wins are one mate, one on time and
    // one resignation. This value only tests a wide number.
    counts.SecondByUnknown = 123456;
    // Every row is 22 characters before its newline, with the number flush right: "Games" is
    // followed by 16 spaces and one digit, "2nd by unknown" by 2 spaces and six digits. Row order
    // and the final newline are part of the check.
    EXPECT_EQ(FormatMatchLogReport(counts), "Games                5\n"
                                            "White wins           2\n"
                                            "Black wins           2\n"
                                            "Draws                1\n"
                                            "1st engine           3\n"
                                            "2nd engine           1\n"
                                            "1st by mate          1\n"
                                            "1st on time          1\n"
                                            "1st by resign        1\n"
                                            "1st by unknown       0\n"
                                            "2nd by mate          1\n"
                                            "2nd on time          0\n"
                                            "2nd by resign        0\n"
                                            "2nd by unknown  123456\n");
}

TEST(MatchLogCommand, ReportsTheSampleDebugLog) {
    TCommandPlatform platform;
    // The path the scripted file dialog will hand to the command.
    platform.Files.push_back(YARVO_CONTROL_FIXTURES "/match_log_sample.wblog");
    CmAnalysePGN(platform, nullptr);
    // An ASSERT, since indexing an empty vector below would be undefined behaviour.
    ASSERT_EQ(platform.FileRequests.size(), 1u);
    EXPECT_EQ(platform.FileRequests[0].Title, "Choose PGN File");
    EXPECT_EQ(platform.FileRequests[0].Filters,
              (std::vector<std::string>{"Match Logs|*.wblog;*.debug;*.log", "Winboard Log Files|*.wblog",
                                        "All Files|*"}));
    ASSERT_EQ(platform.Messages.size(), 1u);
    EXPECT_EQ(platform.Messages[0].Caption, "Analysis");
    // Games: 1 first (White) mates, 2 draw, 3 first (White) resigns, 4 second (White) wins on time,
    // 5 second (Black) mates.
    TMatchLogCounts expected = Counts({{&C::Games, 5},
                                       {&C::WhiteWins, 2},
                                       {&C::BlackWins, 2},
                                       {&C::Draws, 1},
                                       {&C::FirstWins, 1},
                                       {&C::SecondWins, 3},
                                       {&C::FirstByMate, 1},
                                       {&C::SecondByMate, 1},
                                       {&C::SecondOnTime, 1},
                                       {&C::SecondByResign, 1}});
    // Comparing through the formatter ties this test to the counts alone; the layout is pinned by
    // ReportHasTheExactLayout.
    EXPECT_EQ(platform.Messages[0].Text, FormatMatchLogReport(expected));
}

// The debug log XBoard kept of a two-game match of this program against Fairy-Max: both games were
// adjudicated as mates for White ("Xboard adjudication: Checkmate").
TEST(MatchLogCommand, ReportsTheRealXBoardDebugLog) {
    const std::string path = YARVO_SOURCE_DIR "/tests/e2e/fixtures/xboard_match_fairymax.debug";
    // GTEST_SKIP returns from the test, so an absent log is reported as skipped rather than
    // failing on the command's "Failed" message.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " is not there";
    TCommandPlatform platform;
    platform.Files.push_back(path);
    CmAnalysePGN(platform, nullptr);
    ASSERT_EQ(platform.Messages.size(), 1u);
    EXPECT_EQ(platform.Messages[0].Caption, "Analysis");
    // White won both games, but the engines changed colours between them, so each engine gets one
    // win and one mate.
    TMatchLogCounts expected = Counts({{&C::Games, 2},
                                       {&C::WhiteWins, 2},
                                       {&C::FirstWins, 1},
                                       {&C::SecondWins, 1},
                                       {&C::FirstByMate, 1},
                                       {&C::SecondByMate, 1}});
    EXPECT_EQ(platform.Messages[0].Text, FormatMatchLogReport(expected));
}

TEST(MatchLogCommand, CancelShowsNothing) {
    // With nothing queued in Files, the file request yields no path, which plays the part of a
    // cancelled dialog.
    TCommandPlatform platform;
    CmAnalysePGN(platform, nullptr);
    EXPECT_TRUE(platform.Messages.empty());
}

TEST(MatchLogCommand, AbortedGameShowsFailed) {
    auto path = ::testing::TempDir() + "/aborted.wblog";
    {
        // The inner block closes the stream, and so flushes the line, before the command opens the
        // file. Left in the buffer, the line could be missing, and an empty log counts as a
        // success.
        std::ofstream out(path);
        out << ">first : result * {Game aborted}\n";
    }
    TCommandPlatform platform;
    platform.Files.push_back(path);
    CmAnalysePGN(platform, nullptr);
    ASSERT_EQ(platform.Messages.size(), 1u);
    // The unknown result replaces the whole report: no partial counts are shown.
    EXPECT_EQ(platform.Messages[0].Text, "Failed");
    EXPECT_EQ(platform.Messages[0].Caption, "Failed");
}

TEST(MatchLogCommand, MissingFileIsRefusedWithAMessage) {
    TCommandPlatform platform;
    // No test here creates this file, so opening it must fail. That differs from an empty log,
    // which is analysed successfully with zero counts.
    platform.Files.push_back(::testing::TempDir() + "/no-such-log.wblog");
    CmAnalysePGN(platform, nullptr);
    ASSERT_EQ(platform.Messages.size(), 1u);
    EXPECT_EQ(platform.Messages[0].Caption, "Failed");
}

} // namespace
