/*
 * Checks how a finished game is added to the book and the book saved. RewriteTheOpeningBook steps
 * through the game's positions, adds one win for the winner to every entry with the same key, and
 * stops at the first position the book lacks or after the last move. It then writes the whole
 * book, even when nothing was added. The cases also check that the game is left standing at its
 * last move.
 */
#include "control/opening_book.h"
#include "fixtures/book_boards.h"

#include <gtest/gtest.h>

namespace {

// Scholar's mate: White mates on move 4 (status 1).
const std::initializer_list<const char*> WhiteMates = {"e4", "e5", "Bc4", "Nc6", "Qh5", "Nf6", "Qxf7"};
// Fool's mate: Black mates (status 2).
const std::initializer_list<const char*> BlackMates = {"f3", "e5", "g4", "Qh4"};

// Plays the moves from the start and keys the entry by the position reached, so a line is known by
// where it ends, not by its move order.
TOpeningEntry Line(std::initializer_list<const char*> moves, int white = 0, int black = 0, int draws = 0) {
    return {BookKey(BoardAfter(moves)), white, black, draws};
}

TEST(BookLearning, AddsTheResultUntilTheFirstPositionOutOfBook) {
    TTempDirectory folder;
    TOpeningBook book;
    book.AddEntry(Line({"e4"}, 5, 1, 1));
    book.AddEntry(Line({"e4", "e5"}));
    book.AddEntry(Line({"e4", "e5", "Bc4"}));
    // Not reached: the position after 2...Nc6 is missing, so the walk has ended.
    book.AddEntry(Line({"e4", "e5", "Bc4", "Nc6", "Qh5"}));
    // Never reached in this game, so its total must stay 3 + 3 + 3 = 9.
    book.AddEntry(Line({"d4"}, 3, 3, 3));
    TChessBoard game = BoardAfter(WhiteMates);
    ASSERT_EQ(game.GameStatus(), 1);
    ASSERT_TRUE(book.RewriteTheOpeningBook(game, folder.File("book.opn")));

    EXPECT_EQ(book.Entry(0).WhiteWins, 6);
    EXPECT_EQ(book.Entry(1).WhiteWins, 1);
    EXPECT_EQ(book.Entry(2).WhiteWins, 1);
    EXPECT_EQ(book.Entry(3).Total(), 0);
    EXPECT_EQ(book.Entry(4).Total(), 9);
    // The walk moves through the game, so it has to bring the board back to the last move before
    // returning.
    EXPECT_EQ(game.LastMoveMade(), game.TotalMovesMade());

    TOpeningBook reread;
    // All five entries are written, including the two that did not change.
    ASSERT_EQ(reread.CacheOpenings(folder.File("book.opn")), 5);
    EXPECT_EQ(reread.Entry(0).WhiteWins, 6);
    EXPECT_EQ(reread.Entry(2).WhiteWins, 1);
}

TEST(BookLearning, EveryDuplicateLineOfAPositionLearns) {
    TTempDirectory folder;
    TOpeningBook book;
    // Both entries share one key, so one visit to 1.f3 raises them from 0 to 1 and from 4 to 5.
    // The next position is missing, which ends the walk.
    book.AddEntry(Line({"f3"}));
    book.AddEntry(Line({"f3"}, 0, 4, 0));
    TChessBoard game = BoardAfter(BlackMates);
    ASSERT_EQ(game.GameStatus(), 2);
    ASSERT_TRUE(book.RewriteTheOpeningBook(game, folder.File("book.opn")));
    EXPECT_EQ(book.Entry(0).BlackWins, 1);
    EXPECT_EQ(book.Entry(1).BlackWins, 5);
}

TEST(BookLearning, GameEndingInBookStopsAfterItsLastMove) {
    TTempDirectory folder;
    TOpeningBook book;
    // Adds the positions after 1, 2, 3 and 4 plies, so the walk never meets a missing position and
    // must stop at the end of the game.
    for (size_t ply = 1; ply <= BlackMates.size(); ++ply) {
        std::vector<const char*> moves(BlackMates.begin(), BlackMates.begin() + ply);
        TChessBoard board;
        for (const char* san : moves) {
            TMove move;
            board.TranslateAlgebraicMove(san, move);
            board.MakeMove(move, 1);
        }
        book.AddEntry({BookKey(board), 0, 0, 0});
    }
    TChessBoard game = BoardAfter(BlackMates);
    ASSERT_TRUE(book.RewriteTheOpeningBook(game, folder.File("book.opn")));
    // One win each shows that the final position counts too and that none is visited twice.
    for (int i = 0; i < book.OpeningCount(); ++i) EXPECT_EQ(book.Entry(i).BlackWins, 1) << i;
    EXPECT_EQ(game.LastMoveMade(), 4);
}

TEST(BookLearning, UnfinishedGameAddsNothingButRewrites) {
    TTempDirectory folder;
    TOpeningBook book;
    book.AddEntry(Line({"e4"}, 1, 2, 3));
    TChessBoard game = BoardAfter({"e4", "e5"});
    ASSERT_EQ(game.GameStatus(), 0);
    ASSERT_TRUE(book.RewriteTheOpeningBook(game, folder.File("book.opn")));
    EXPECT_EQ(book.Entry(0).Total(), 6);
    // The file must appear even though there is no result to add, with the counts unchanged.
    EXPECT_EQ(ReadWholeFile(folder.File("book.opn")), book.Entry(0).Key + " W 1 B 2 D 3\n");
}

TEST(BookLearning, GameWithoutMovesWalksNothing) {
    TTempDirectory folder;
    TOpeningBook book;
    book.AddEntry(Line({"e4"}));
    TChessBoard game;
    EXPECT_TRUE(book.RewriteTheOpeningBook(game, folder.File("book.opn")));
    EXPECT_EQ(book.Entry(0).Total(), 0);
}

TEST(BookLearning, UnwritableBookIsReported) {
    TOpeningBook book;
    book.AddEntry(Line({"e4"}));
    TChessBoard game = BoardAfter(BlackMates);
    EXPECT_FALSE(book.RewriteTheOpeningBook(game, "/nonexistent/folder/book.opn"));
    // A failed write must still leave the game at its last move.
    EXPECT_EQ(game.LastMoveMade(), game.TotalMovesMade());
}

} // namespace
