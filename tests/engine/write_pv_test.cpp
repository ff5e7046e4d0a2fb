/*
 * Tests the log lines a searcher writes about its principal variation, and the small functions
 * that append to log files. The fixture fills in a path, node count and start time by hand, so
 * WritePV can be checked without a search. A separate test sets the log paths and runs a real
 * search to see the header and the result arrive in the files. Output goes to a temporary
 * directory and is read back as a whole for comparison.
 */
#include "engine/log_writer.h"
#include "searcher_fixture.h"
#include "support/temp_directory.h"

namespace {

class WritePVTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Searcher->PrincipalPath.moves[0] = MoveOf("e2e4", Empty);
        Searcher->PrincipalPath.moves[1] = MoveOf("e7e5", Empty);
        Searcher->PrincipalPath.moves[2] = MoveOf("g1f3", Empty);
        Searcher->PrincipalPath.depth = 3;
        Searcher->NodeCount = 1234;
    }
    // Sets the score and moves the start tick back by the wanted time, so an elapsed value of 2350
    // is printed as Sec:2.35. The text log is returned and the HTML log is left in Html. The files
    // are removed first because one test calls this repeatedly, and each result must come from its
    // own call.
    std::string Write(int value, long elapsed) {
        Searcher->PrincipalPath.value = value;
        TSearchLimits limits;
        limits.StartTick = GetTickCount() - elapsed;
        Searcher->SetLimits(limits);
        std::string text = Dir.File("pv.txt");
        std::string html = Dir.File("pv.html");
        std::filesystem::remove(text);
        std::filesystem::remove(html);
        Searcher->WritePV(text, &html);
        Html = ReadWholeFile(html);
        return ReadWholeFile(text);
    }
    TTempDirectory Dir;
    std::unique_ptr<TChessSearcher> Searcher =
        SearcherAt("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    std::string Html;
};

struct ScoreCase {
    int Value;
    const char* Shown;
};

// The small values are the delicate ones: -45 / 100 is 0 in integer division and would lose its
// minus sign, and 5 needs a padding zero to read 0.05 and not 0.5.
TEST_F(WritePVTest, ScoreInPawnsWithTwoDecimals) {
    const ScoreCase cases[] = {{-45, "Val:-0.45"}, {145, "Val:1.45"}, {-145, "Val:-1.45"},
                               {0, "Val:0.00"},    {5, "Val:0.05"},   {9999, "Val:99.99"}};
    for (const ScoreCase& c : cases) EXPECT_NE(Write(c.Value, 0).find(c.Shown), std::string::npos) << c.Value;
}

TEST_F(WritePVTest, TextAndHtmlLines) {
    std::string text = Write(-45, 2350);
    // The clock may tick once between setting the start and writing.
    EXPECT_TRUE(text == "Sec:2.35 Dpt:3 Val:-0.45 Nds:1234 PV: e4 e5 Nf3 \n" ||
                text == "Sec:2.36 Dpt:3 Val:-0.45 Nds:1234 PV: e4 e5 Nf3 \n")
        << text;
    // The comparison stops after the tenths of a second, since the hundredths may be 5 or 6 when
    // the clock ticks.
    EXPECT_EQ(Html.substr(0, 30), "<BR><font color=FF0000>Sec:2.3");
    EXPECT_NE(Html.find(" Dpt:3 Val:-0.45 Nds:1234<br></font><font color=00FF00>PV: e4 e5 Nf3 </font>\n"),
              std::string::npos)
        << Html;
}

TEST_F(WritePVTest, LineEndsAtAMoveTheBoardRefuses) {
    // A king cannot go from e1 to e3, so the line must end after the two moves before it.
    Searcher->PrincipalPath.moves[2] = MoveOf("e1e3", Empty);
    EXPECT_NE(Write(10, 0).find("PV: e4 e5 \n"), std::string::npos);
}

TEST_F(WritePVTest, UnwritableFilesAreSkipped) {
    std::string missing = Dir.File("no/such/dir/pv.txt");
    // A null HTML path is allowed, and the missing directories must not be created for the text
    // log.
    Searcher->WritePV(missing, nullptr);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(Search, PrincipalVariationLogsFollowTheSearch) {
    TTempDirectory dir;
    TLogSettings logs;
    logs.PVPath = dir.File("pv.txt");
    logs.PVHtmlPath = dir.File("pv.html");
    // Ra8 is mate on the back rank, as Black's own pawns shut the king in. The expected score and
    // first move are therefore certain: a value of 9999 prints as 99.99.
    auto searcher = SearcherAt("6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1");
    searcher->SetLogs(logs);
    searcher->SetPrintPV(1);
    searcher->Search();
    std::string text = ReadWholeFile(logs.PVPath);
    std::string html = ReadWholeFile(logs.PVHtmlPath);
    EXPECT_EQ(text.substr(0, 36), "********* Starting search *********\n");
    EXPECT_NE(text.find("6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1\n**********************************\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Val:99.99"), std::string::npos);
    EXPECT_NE(text.find("PV: Ra8"), std::string::npos) << text;
    EXPECT_EQ(html.substr(0, 44), "<P STYLE=\"color:FFFF00\">FEN: 6k1/5ppp/8/8/8/");
}

TEST(LogWriter, AppendsOneLinePerCall) {
    TTempDirectory dir;
    std::string path = dir.File("verbose.txt");
    writeMessage(path, "Hash Table Cleared");
    writeMessage(path, "MovesLeft", 12);
    writeMessage(path, -7);
    // The long text must reach the file whole, with the number still following it.
    writeMessage(path, std::string(300, 'x'), 1);
    EXPECT_EQ(ReadWholeFile(path), "Hash Table Cleared\nMovesLeft 12\n-7\n" + std::string(300, 'x') + " 1\n");
    EmptyLogFile(path);
    EXPECT_EQ(ReadWholeFile(path), "");
    // A directory that does not exist and an empty path are both passed over quietly.
    writeMessage(dir.File("missing/verbose.txt"), "nothing");
    writeMessage("", "nothing");
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
}

} // namespace
