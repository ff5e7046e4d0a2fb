/*
 * Checks how TOpeningBook reads and writes its text file, using real files in a temporary folder.
 * Reading turns each accepted line into an entry whose key has both move counters set to zero, and
 * counts refused lines separately. Writing goes through a side file, named after the book with
 * .new added, so that a failed write keeps the old book. Books written here are also loaded again
 * to show that the two directions agree.
 */
#include "control/opening_book.h"
#include "fixtures/book_boards.h"
#include "support/disk_faults.h"

#include <gtest/gtest.h>

namespace {

// Compact FEN: an empty rank is nothing between two slashes and trailing empty squares are
// dropped, so rank 4 is just 4P. The move counters are left off so that each case can add its own.
constexpr const char* AfterE4 = "rnbqkbnr/pppppppp///4P//PPPP1PPP/RNBQKBNR b QKqk e3";

TEST(BookCache, ReadsEveryLineWithTheCountersZeroed) {
    TTempDirectory folder;
    // The three lines end in CRLF, in LF plus a blank line, and in nothing. The blank line is
    // neither an entry nor a rejection. Counters 0 1 and 3 9 both become 0 0, which makes the
    // first two keys equal.
    WriteWholeFile(folder.File("book.opn"),
                   std::string(AfterE4) + " 0 1 W 12 B 7 D 5\r\n" + AfterE4 + " 3 9 W 1 B 2 D 3\n\n" +
                       "rnbqkbnr/pppppppp////PPPPPPPP/RNBQKBNR w QKqk - 0 1 W 0 B 0 D 0");
    TOpeningBook book;
    ASSERT_EQ(book.CacheOpenings(folder.File("book.opn")), 3);
    EXPECT_EQ(book.Entry(0).Key, std::string(AfterE4) + " 0 0");
    EXPECT_EQ(book.Entry(1).Key, book.Entry(0).Key);
    EXPECT_EQ(book.Entry(0).WhiteWins, 12);
    EXPECT_EQ(book.Entry(0).BlackWins, 7);
    EXPECT_EQ(book.Entry(0).Draws, 5);
    EXPECT_EQ(book.Entry(1).Total(), 6);
    EXPECT_EQ(book.Entry(2).Key, "rnbqkbnr/pppppppp////PPPPPPPP/RNBQKBNR w QKqk - 0 0");
    EXPECT_EQ(book.RejectedLines(), 0);
}

TEST(BookCache, MissingFileGivesAnEmptyBook) {
    TOpeningBook book;
    // This entry must be gone after the load: a missing file still replaces the old contents.
    book.AddEntry({"x", 1, 1, 1});
    EXPECT_EQ(book.CacheOpenings("/nonexistent/folder/zererore.opn"), 0);
    EXPECT_EQ(book.OpeningCount(), 0);
}

class BookLineRefused : public ::testing::TestWithParam<std::string> {};

TEST_P(BookLineRefused, IsSkippedAndCounted) {
    TTempDirectory folder;
    WriteWholeFile(folder.File("book.opn"), std::string(AfterE4) + " 0 1 W 1 B 0 D 0\n" + GetParam() + "\n" +
                                                AfterE4 + " 0 1 W 2 B 0 D 0\n");
    TOpeningBook book;
    EXPECT_EQ(book.CacheOpenings(folder.File("book.opn")), 2);
    EXPECT_EQ(book.RejectedLines(), 1);
    // The good line after the bad one is entry 1, so reading goes on and a refused line leaves no
    // gap in the list.
    EXPECT_EQ(book.Entry(1).WhiteWins, 2);
}

// 99999999999 does not fit a 32-bit int, and 0x must fail although it starts with a digit. The
// line of three million characters counts as one rejection, not as one for each piece read.
INSTANTIATE_TEST_SUITE_P(
    Lines, BookLineRefused,
    ::testing::Values(std::string(AfterE4) + " 0 1 W 1 B 0 D",
                      std::string(AfterE4) + " 0 1 W 1 B 0 D 0 extra",
                      std::string(AfterE4) + " 0 1 X 1 B 0 D 0", std::string(AfterE4) + " 0 1 W -1 B 0 D 0",
                      std::string(AfterE4) + " 0 1 W 1 B two D 0", std::string(AfterE4) + " 0 1 W 1 B 0 D 0x",
                      std::string(AfterE4) + " 0 1 W 99999999999 B 0 D 0",
                      std::string(120, 'p') + " b QKqk e3 0 1 W 1 B 0 D 0", "garbage", "W 1 B 2 D 3",
                      // Past the longest line the program writes, whatever it ends with.
                      std::string(AfterE4) + " 0 1 W 1 B 0 D 0" + std::string(BookLineLimit, ' '),
                      std::string(3000000, 'x')));

// A book that is a FIFO or a device is not read: the start neither waits for a writer nor reads without end.
TEST(BookCache, OnlyARegularFileIsRead) {
    TTempDirectory folder;
    {
        TFifoWatchdog fifo(folder.File("fifo.opn"));
        TOpeningBook book;
        EXPECT_EQ(book.CacheOpenings(folder.File("fifo.opn")), 0);
        EXPECT_FALSE(fifo.HadToRelease()) << "the book waited for a writer";
    }
    // The device gives endless bytes without a newline. Going through a link means the type of the
    // target has to decide, not that of the link.
    std::filesystem::create_symlink("/dev/zero", folder.File("zero.opn"));
    TOpeningBook book;
    EXPECT_EQ(book.CacheOpenings(folder.File("zero.opn")), 0);
    EXPECT_EQ(book.RejectedLines(), 0);
}

TEST(BookCache, WritesTheExactLineFormatInOrder) {
    TTempDirectory folder;
    TOpeningBook book;
    book.AddEntry({std::string(AfterE4) + " 0 0", 12, 7, 5});
    book.AddEntry({"rnbqkbnr/pppppppp////PPPPPPPP/RNBQKBNR w QKqk - 0 0", 0, 0, 0});
    ASSERT_TRUE(book.WriteOpeningBook(folder.File("book.opn")));
    EXPECT_EQ(ReadWholeFile(folder.File("book.opn")),
              std::string(AfterE4) + " 0 0 W 12 B 7 D 5\n" +
                  "rnbqkbnr/pppppppp////PPPPPPPP/RNBQKBNR w QKqk - 0 0 W 0 B 0 D 0\n");
    TOpeningBook again;
    EXPECT_EQ(again.CacheOpenings(folder.File("book.opn")), 2);
    EXPECT_FALSE(std::filesystem::exists(folder.File("book.opn.new")));
}

TEST(BookCache, FailedWriteLeavesThePreviousBookWhole) {
    TTempDirectory folder;
    const std::string previous = std::string(AfterE4) + " 0 0 W 1 B 2 D 3\n";
    WriteWholeFile(folder.File("book.opn"), previous);
    // The new file cannot be created where a folder of its name stands.
    std::filesystem::create_directory(folder.File("book.opn.new"));
    TOpeningBook book;
    // The book in memory differs from the file, so a write that touched book.opn would show in the
    // final comparison.
    book.AddEntry({"something else 0 0", 1, 1, 1});
    EXPECT_FALSE(book.WriteOpeningBook(folder.File("book.opn")));
    EXPECT_EQ(ReadWholeFile(folder.File("book.opn")), previous);
}

} // namespace
