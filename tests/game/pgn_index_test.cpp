// The game list of a PGN collection: where each game begins, its tags and its length, read the way the
// loader reads games, so every listed offset loads the game listed there.
#include "game/pgn.h"
#include "game/pgn_index.h"

#include "game_files_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Half-moves loaded from each listed offset: the loader must find the game the list names.
std::vector<int> LoadedLengths(const std::string& path, const std::vector<TPGNGameEntry>& games) {
    std::vector<int> lengths;
    for (const TPGNGameEntry& game : games) {
        TChessBoard board;
        EXPECT_TRUE(LoadPGNAt(board, path, game.Offset)) << game.Offset;
        lengths.push_back(board.TotalMovesMade());
    }
    return lengths;
}

std::vector<int> ListedLengths(const std::vector<TPGNGameEntry>& games) {
    std::vector<int> lengths;
    for (const TPGNGameEntry& game : games) lengths.push_back(game.HalfMoves);
    return lengths;
}

struct TIndexCase {
    const char* Name;
    std::string Text;
    std::vector<int> HalfMoves; // listed, and loaded from each offset
};

class PGNIndex : public ::testing::TestWithParam<TIndexCase> {
  protected:
    TTempDirectory Dir;
};

const std::string TwoGames = "[Event \"Club\"]\n[White \"Ann\"]\n[Black \"Bob\"]\n[Result \"1-0\"]\n"
                             "[Date \"2024.01.02\"]\n\n1. e4 e5 2. Nf3 Nc6 1-0\n\n"
                             "[Event \"Club\"]\n[White \"Bob\"]\n[Black \"Ann\"]\n[Result \"0-1\"]\n\n"
                             "1. d4 d5 0-1\n";

TEST_P(PGNIndex, ListsEveryGameWhereTheLoaderFindsIt) {
    const std::string path = Dir.File("games.pgn");
    WriteWholeFile(path, GetParam().Text);
    const std::vector<TPGNGameEntry> games = IndexPGNFile(path);
    EXPECT_EQ(ListedLengths(games), GetParam().HalfMoves);
    EXPECT_EQ(LoadedLengths(path, games), GetParam().HalfMoves);
}

INSTANTIATE_TEST_SUITE_P(
    Collections, PGNIndex,
    ::testing::Values(
        TIndexCase{"TwoGames", TwoGames, {4, 2}}, TIndexCase{"NoTags", "1. e4 e5 2. Nf3 *\n", {3}},
        TIndexCase{"NoTagsAfterALeadingComment", "{ a note }\n1. e4 e5 *\n", {2}},
        // A tag line inside a comment or a variation belongs to the comment, not to a next game.
        TIndexCase{"CommentWithBrackets",
                   "[Event \"a\"]\n\n1. e4 { see [this] and\n[Event \"not a game\"]\n} e5 (1... c5\n"
                   "[Event \"nor this\"]\n2. Nf3) 2. Nf3 1-0\n\n[Event \"b\"]\n\n1. d4 *\n",
                   {3, 1}},
        TIndexCase{"TruncatedInTheMoves", TwoGames + "\n[Event \"cut\"]\n\n1. c4 e5 2", {4, 2, 2}},
        TIndexCase{"TruncatedInTheTags", TwoGames + "\n[Event \"cut\"]\n[White \"Al", {4, 2, 0}},
        TIndexCase{"ByteOrderMark", "\xEF\xBB\xBF" + TwoGames, {4, 2}},
        TIndexCase{"WindowsLineEnds",
                   "[Event \"a\"]\r\n\r\n1. e4 e5 *\r\n\r\n[Event \"b\"]\r\n\r\n1. d4 *\r\n",
                   {2, 1}},
        // A line longer than the reader's buffer is read in pieces; the next game's offset must still be
        // exact.
        TIndexCase{"LongLine",
                   [] {
                       std::string text = "[Event \"long\"]\n\n1. e4 {";
                       for (int i = 0; i < 150; ++i) text += " word";
                       return text + " } e5 2. Nf3 *\n[Event \"next\"]\n\n1. e4 *\n";
                   }(),
                   {3, 1}},
        TIndexCase{"Empty", "", {}}, TIndexCase{"OnlyBlankLines", "\n\n\n", {}}),
    [](const ::testing::TestParamInfo<TIndexCase>& info) { return std::string(info.param.Name); });

TEST(PGNIndexTags, KeepsTheListedTagsOfEachGame) {
    TTempDirectory dir;
    const std::string path = dir.File("games.pgn");
    WriteWholeFile(path, TwoGames + "\n[White \"" + std::string(300, 'x') +
                             "\"]\n[Variant \"Kinglet\"]\n[Result \"*\"]\n\n1. e4 *\n");
    const std::vector<TPGNGameEntry> games = IndexPGNFile(path);
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].Offset, 0);
    EXPECT_EQ(games[0].White, "Ann");
    EXPECT_EQ(games[0].Black, "Bob");
    EXPECT_EQ(games[0].Result, "1-0");
    EXPECT_EQ(games[0].Event, "Club");
    EXPECT_EQ(games[0].Date, "2024.01.02");
    EXPECT_EQ(games[0].Variant, "");
    EXPECT_EQ(games[1].White, "Bob");
    EXPECT_EQ(games[1].Date, "");
    EXPECT_EQ(games[2].White, std::string(100, 'x')); // a long value is cut for the list
    EXPECT_EQ(games[2].Variant, "Kinglet");
}

// The list shows a name as the game has it: the writer's escapes are read back, and an older file's lone
// backslash stays.
TEST(PGNIndexTags, EscapedValuesAreListedAsTheyRead) {
    TTempDirectory dir;
    const std::string path = dir.File("games.pgn");
    WriteWholeFile(path,
                   "[White \"O'Neil \\\"Tex\\\"\"]\n[Black \"A\\\\B\"]\n[Event \"C:\\dir\\\"]\n\n1. e4 *\n");
    const std::vector<TPGNGameEntry> games = IndexPGNFile(path);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].White, "O'Neil \"Tex\"");
    EXPECT_EQ(games[0].Black, "A\\B");
    EXPECT_EQ(games[0].Event, "C:\\dir\\");
}

TEST(PGNIndexTags, MissingFileOrFolderListsNothing) {
    TTempDirectory dir;
    EXPECT_TRUE(IndexPGNFile(dir.File("gone.pgn")).empty());
    EXPECT_TRUE(IndexPGNFile(dir.Path).empty());
}

// The slices together read the whole file once, with the progress rising to the file's size.
TEST(PGNIndexTags, ReadsInSlicesWithItsProgress) {
    TTempDirectory dir;
    const std::string path = dir.File("games.pgn");
    std::string text;
    for (int i = 0; i < 50; ++i) text += TwoGames + "\n";
    WriteWholeFile(path, text);
    TPGNIndexer indexer(path);
    ASSERT_TRUE(indexer.IsOpen());
    EXPECT_EQ(indexer.FileSize(), static_cast<long>(text.size()));
    long before = 0;
    int slices = 0;
    while (indexer.Step(10)) {
        EXPECT_GE(indexer.BytesDone(), before);
        before = indexer.BytesDone();
        ++slices;
    }
    EXPECT_GT(slices, 50);
    EXPECT_EQ(indexer.BytesDone(), indexer.FileSize());
    EXPECT_EQ(indexer.Games().size(), 100u);
    EXPECT_FALSE(indexer.Step(10));
}

} // namespace
