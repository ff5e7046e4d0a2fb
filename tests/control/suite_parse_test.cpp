/*
 * Feeds suite text to the EPD and native readers through in-memory streams and compares the
 * records they give. ReadAll drains a reader until Next returns false, so a test sees both the
 * records and their number, and text that must not yield a record shows up as a wrong count. The
 * later tests check the helpers that take no stream: SuiteKind, SuiteNumber and
 * MinimalTreeEstimate.
 */
#include "control/suite_parse.h"
#include "control/test_suite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Four FEN fields without move counters, the form in which both readers return a position, so it
// can be compared with a record's Fen directly.
const char* const Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

// The stream is declared before the reader that uses it and so outlives it. One record object is
// passed to each Next call, and push_back copies its state at that moment.
template <typename Reader> std::vector<TSuiteRecord> ReadAll(const std::string& text) {
    std::istringstream in(text);
    Reader reader(in);
    std::vector<TSuiteRecord> records;
    for (TSuiteRecord record; reader.Next(record);) records.push_back(record);
    return records;
}

struct TEPDCase {
    const char* Name;
    std::string Text;
    // An empty list means the text must give no record; a move of "None" means a record without a
    // best move.
    std::vector<std::pair<std::string, std::string>> Expected; // FEN, move
};

class EPDRecords : public ::testing::TestWithParam<TEPDCase> {};

// The sizes are asserted first because the loop indexes both lists by the same i.
TEST_P(EPDRecords, GiveThePositionAndTheFirstBestMove) {
    auto records = ReadAll<TEPDReader>(GetParam().Text);
    ASSERT_EQ(records.size(), GetParam().Expected.size());
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].Fen, GetParam().Expected[i].first) << i;
        EXPECT_EQ(records[i].ExpectedMove, GetParam().Expected[i].second) << i;
        EXPECT_FALSE(records[i].FenTooLong);
    }
}

// The trailing space separates the last FEN field from the operation that a case appends.
const std::string StartLine = std::string(Start) + " ";

// A best move counts only when bm comes straight after the FEN: with id before it, or am in its
// place, the record still appears but its move is "None". A record needs its move to be complete,
// not its line, so "bm Nf3" at the end of the text counts while a bare FEN or "bm" there is
// dropped. One semicolon is cut from the move, which turns "e4;;" into "e4;".
INSTANTIATE_TEST_SUITE_P(
    Table, EPDRecords,
    ::testing::Values(TEPDCase{"BestMove", StartLine + "bm e4;\n", {{Start, "e4"}}},
                      TEPDCase{"AvoidMove", StartLine + "am e4; id \"x\";\n", {{Start, "None"}}},
                      TEPDCase{"IdFirst", StartLine + "id \"x\"; bm e4;\n", {{Start, "None"}}},
                      TEPDCase{"FirstOfAList", StartLine + "bm Qd1+ Qd2;\n", {{Start, "Qd1+"}}},
                      TEPDCase{"OnlyOneSemicolonRemoved", StartLine + "bm e4;;\n", {{Start, "e4;"}}},
                      TEPDCase{"RestOfLineIgnored",
                               StartLine + "bm e4; id \"a\"; c0 \"b\";\r\n" + StartLine + "bm d4;\r\n",
                               {{Start, "e4"}, {Start, "d4"}}},
                      TEPDCase{"BlankLinesBetween", "\n\n" + StartLine + "bm e4;\n\n\n", {{Start, "e4"}}},
                      TEPDCase{"LastLineWithoutNewline", StartLine + "bm Nf3", {{Start, "Nf3"}}},
                      TEPDCase{"EndInsideARecord", StartLine + "bm e4;\n" + Start, {{Start, "e4"}}},
                      TEPDCase{"EndAfterBm", StartLine + "bm", {}}, TEPDCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(EPDRecords, OverlongTextsAreNeverStored) {
    auto records = ReadAll<TEPDReader>(std::string(120, 'p') + " w - - bm e4;\n" + StartLine +
                                       "bm Nf3abcdefghijklmnop;\n");
    // Neither line is dropped. The overlong FEN leaves Fen empty and sets the flag, while the
    // 19-character move is cut to its first 11.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(records[0].FenTooLong);
    EXPECT_TRUE(records[0].Fen.empty());
    EXPECT_EQ(records[1].ExpectedMove, "Nf3abcdefgh");
}

// The suite is shared data that may be absent, and then the test skips instead of failing. Binary
// mode passes the line ends to the reader as they are stored.
TEST(EPDRecords, ReadsTheBratkoKopecSuite) {
    std::string path = std::string(YARVO_SHARED_DATA) + "/epd/bratko-kopec.epd";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " is not there";
    std::ifstream in(path, std::ios::binary);
    TEPDReader reader(in);
    std::vector<TSuiteRecord> records;
    for (TSuiteRecord record; reader.Next(record);) records.push_back(record);
    ASSERT_EQ(records.size(), 24u);
    EXPECT_EQ(records[0].Fen, "1k1r4/pp1b1R2/3q2pp/4p3/2B5/4Q3/PPP2B2/2K5 b - -");
    EXPECT_EQ(records[0].ExpectedMove, "Qd1+");
    EXPECT_EQ(records[1].ExpectedMove, "d5");
    // Each position of this suite has a best move, so a "None" would mean that the reader missed
    // one.
    for (const auto& record : records) EXPECT_NE(record.ExpectedMove, "None") << record.Fen;
}

TEST(NativeSuite, KeywordsStayInForceUntilChanged) {
    auto records = ReadAll<TNativeSuiteReader>(
        "depth 8 time 30 move Qxf7+ score mate\n"
        "fen: r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - extra\n"
        "; fen: 8/8/8/8/8/8/8/8 w - - is a comment\n"
        "FEN: " +
        std::string(Start) +
        "\n"
        "DEPTH 3 Move qxf7+ SCORE -150 unknown words here TIME 5\n"
        "fen: " +
        std::string(Start) + "\n");
    // Three records, not four: the FEN behind the semicolon is a comment.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].Fen, "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq -");
    // The second FEN has no keywords of its own and takes over all four values of the first. The
    // word "mate" reads as a score of 9000.
    for (int i : {0, 1}) {
        EXPECT_EQ(records[i].Depth, 8);
        EXPECT_EQ(records[i].Seconds, 30);
        EXPECT_EQ(records[i].ExpectedMove, "Qxf7+");
        EXPECT_EQ(records[i].Score, 9000);
    }
    EXPECT_EQ(records[1].Fen, Start);
    EXPECT_EQ(records[2].Depth, 3);
    EXPECT_EQ(records[2].Seconds, 5);
    // Keywords match in either case, but the move keeps the case it was written in.
    EXPECT_EQ(records[2].ExpectedMove, "qxf7+");
    EXPECT_EQ(records[2].Score, -150);
}

TEST(NativeSuite, StartsWithDepth6Time60NoMoveScore0) {
    auto records = ReadAll<TNativeSuiteReader>("fen: " + std::string(Start));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Depth, 6);
    EXPECT_EQ(records[0].Seconds, 60);
    EXPECT_EQ(records[0].ExpectedMove, "None");
    EXPECT_EQ(records[0].Score, 0);
}

TEST(NativeSuite, OddInputIsContained) {
    auto records = ReadAll<TNativeSuiteReader>(
        "depth 500 fen: a b c d depth -4 fen: a b c d depth x fen: a b c "
        "d move " +
        std::string(40, 'M') + " fen: " + std::string(100, 'p') + " b c d fen: a b c");
    // Several records may share a line. The last FEN has three fields instead of four when the
    // text ends, so it gives no record. Depths 500, -4 and x come out as the limit, 1 and 1.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].Depth, SuiteDepthLimit);
    EXPECT_EQ(records[1].Depth, 1);
    EXPECT_EQ(records[2].Depth, 1);
    EXPECT_EQ(records[3].ExpectedMove.size(), SuiteMoveLimit);
    EXPECT_TRUE(records[3].FenTooLong);
    // A keyword without its value and a comment without text both end the reading quietly.
    EXPECT_TRUE(ReadAll<TNativeSuiteReader>("depth").empty());
    EXPECT_TRUE(ReadAll<TNativeSuiteReader>(";").empty());
}

// Kind is 1 for EPD, 2 for the native format and 0 for anything else.
struct TKindCase {
    const char* Name;
    int Kind;
};

class SuiteKinds : public ::testing::TestWithParam<TKindCase> {};

TEST_P(SuiteKinds, ByTheLastThreeLetters) {
    EXPECT_EQ(SuiteKind(GetParam().Name), GetParam().Kind) << GetParam().Name;
}

// The dot is not checked, but something must precede the three letters: "xepd" is an EPD file and
// "epd" alone is not.
INSTANTIATE_TEST_SUITE_P(Table, SuiteKinds,
                         ::testing::Values(TKindCase{"WAC.EPD", 1}, TKindCase{"/t/wac.epd", 1},
                                           TKindCase{"a.ysu", 2}, TKindCase{"A.YSU", 2},
                                           TKindCase{"x.pgn", 0}, TKindCase{"epd", 0}, TKindCase{"ysu", 0},
                                           TKindCase{"xepd", 1}, TKindCase{"", 0}));

TEST(SuiteNumbers, ReadLikeAtoiWithoutOverflow) {
    EXPECT_EQ(SuiteNumber("8"), 8);
    EXPECT_EQ(SuiteNumber("-150"), -150);
    EXPECT_EQ(SuiteNumber("12abc"), 12);
    EXPECT_EQ(SuiteNumber("abc"), 0);
    // A value beyond the int range stops at the largest int instead of wrapping.
    EXPECT_EQ(SuiteNumber("99999999999999999999"), 2147483647);
}

// Below depth 4 the power is the average itself: even the shallowest tree holds every root move.
TEST(SuiteEstimate, IsTwiceAPowerOfTheAverageLessOne) {
    struct TCase {
        int average, depth;
        std::int64_t estimate;
    };
    // The power is the average to half the depth, rounded down. For 38 moves, depths 6 and 7 both
    // give 2 * 38^3 - 1 = 109743; for 37 moves, depth 4 gives 2 * 37^2 - 1 = 2737. An average of 0
    // gives -1.
    const TCase cases[] = {{38, 6, 109743}, {38, 7, 109743}, {37, 0, 73}, {37, 1, 73}, {37, 2, 73},
                           {37, 3, 73},     {37, 4, 2737},   {0, 4, -1},  {0, 1, -1}};
    for (const TCase& c : cases)
        EXPECT_EQ(MinimalTreeEstimate(c.average, c.depth), c.estimate)
            << c.average << " moves, depth " << c.depth;
    // 40^49 does not fit in 64 bits, so this checks that the estimate does not wrap to a negative
    // number.
    EXPECT_GT(MinimalTreeEstimate(40, 99), 0);
}

} // namespace
