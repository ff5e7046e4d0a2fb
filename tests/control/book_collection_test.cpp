/*
 * Builds opening books from the shared game collections and compares them with counts made
 * separately by fixture code. Each case gets its own temporary folder and the list of collection
 * files, then runs CreateOpeningBook through Build. One case stops when the position table is full
 * and compares the whole text; the other leaves room for every position and compares totals. Both
 * are skipped where the collections are absent.
 */
#include "control/book_builder.h"
#include "fixtures/book_boards.h"
#include "fixtures/book_collection.h"
#include "fixtures/scripted_platform.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

class BookCollection : public ::testing::Test {
  protected:
    void SetUp() override {
        Names = CollectionFiles();
        // The empty check comes first because back() on an empty vector is undefined. Only the
        // last file is looked for, as a sign that the set is there.
        if (Names.empty() || !std::filesystem::exists(Names.back()))
            GTEST_SKIP() << "the game collections are not in " << SharedData() << "/pgn";
    }

    // Repeated calls write to the same book name, so a second build replaces the first. The unique
    // positions come back as the result, the other totals in counts.
    int Build(const TOpeningTransferBuffer& options, TBookBuildCounts& counts) {
        TBookBuildHost host{
            Platform, Stop, Abort, Running, Folder.File("zererore.opn"), Folder.File("create.log"),
            {},       {},   {}};
        return CreateOpeningBook(host, Names, options, counts);
    }
    std::string Book() const { return ReadWholeFile(Folder.File("zererore.opn")); }

    std::vector<std::string> Names;
    TTempDirectory Folder;
    TCommandPlatform Platform;
    int Stop = 0, Abort = 0, Running = 0;
};

// The dialog's defaults: the table fills within the master games.
TEST_F(BookCollection, DefaultBuildAgreesWithAnIndependentCount) {
    TOpeningTransferBuffer options;
    TBookBuildCounts counts;
    int unique = Build(options, counts);
    TIndependentBook expected = TIndependentCounter(options).Count(Names);

    // The status and the unique count below hold only when the table fills, so the case ends here
    // if it does not.
    ASSERT_TRUE(expected.Full);
    EXPECT_EQ(unique, options.MaxPositions);
    EXPECT_EQ(counts.Status, "\nMaximum openings reached");
    EXPECT_EQ(counts.GamesExamined, expected.GamesExamined);
    EXPECT_EQ(counts.GamesUsed, expected.GamesUsed);
    EXPECT_EQ(counts.PositionsExamined, expected.PositionsExamined);
    EXPECT_EQ(counts.UnverifiedGames, 0);
    std::string book = Book();
    EXPECT_EQ(book, expected.Text(options));
    EXPECT_EQ(counts.PositionsWritten, std::count(book.begin(), book.end(), '\n'));
    // Keeps the text comparison from passing on two nearly empty books.
    EXPECT_GT(counts.PositionsWritten, 1000);

    // Six FEN fields in the compact form, then W, B and D with their counts.
    const std::regex line(R"([pnbrqkPNBRQK1-8/]+ [wb] [QKqk-]+ ([a-h][36]|-) \d+ \d+ W \d+ B \d+ D \d+)");
    std::istringstream lines(book);
    for (std::string text; std::getline(lines, text);) ASSERT_TRUE(std::regex_match(text, line)) << text;

    // A second build over the existing file must give the same bytes, so nothing may carry over
    // from the first run or depend on chance.
    TBookBuildCounts again;
    EXPECT_EQ(Build(options, again), unique);
    EXPECT_EQ(Book(), book);
}

// Room for every position: all 39774 games are read, the opening lines adding draws only. Checked against
// a count of the text alone, which is cheap enough for the sanitizer build.
TEST_F(BookCollection, WholeCollectionAgreesWithACountOfTheText) {
    TOpeningTransferBuffer options;
    // The limit must stay above what the collection holds, or the build would end early with the
    // other status.
    options.MaxPositions = 2000000;
    options.CountGames = 0;
    TBookBuildCounts counts;
    int unique = Build(options, counts);
    TTextCount expected = CountGameText(Names, options.MaxPly);

    EXPECT_EQ(counts.Status, "\nCompleted Successfully");
    EXPECT_EQ(counts.FilesUsed, static_cast<int>(Names.size()));
    EXPECT_EQ(counts.GamesExamined, 5074 + 34700);
    EXPECT_EQ(counts.GamesExamined, expected.Games);
    EXPECT_EQ(counts.GamesUsed, expected.KnownResults);
    EXPECT_EQ(counts.PositionsExamined, expected.Positions);
    EXPECT_EQ(counts.UnverifiedGames, 0);
    EXPECT_GT(unique, 0);
    // A position reached in several games is examined each time but is unique once.
    EXPECT_LE(unique, counts.PositionsExamined);
}

} // namespace
