/*
 * Feeds short PGN texts to TPGNReader and checks the codes, tokens and notes that come back.
 * ReadAll and NotesOf write the text to a temporary file, open it and call ReadPGN until it
 * returns PGNEndOfFile; ReadAll keeps pairs of code and token, NotesOf keeps what was passed over
 * on the way to a token. The reader holds the rest of a line between calls, so both helpers start
 * with a new reader, and a reader that moves to another file is first reset by a call with a null
 * file.
 */
#include "game/pgn_reader.h"

#include "game_files_test_support.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using TTokens = std::vector<std::pair<int, std::string>>;

// Every result and token the reader delivers for the text, up to the end of the file.
TTokens ReadAll(const std::string& text) {
    TTempDirectory dir;
    WriteWholeFile(dir.File("game.pgn"), text);
    std::FILE* file = std::fopen(dir.File("game.pgn").c_str(), "r");
    TPGNReader reader;
    TTokens tokens;
    // The end-of-file code ends the loop before it is stored, so the expected lists have no
    // closing entry.
    for (int code = reader.ReadPGN(file, 0); code != PGNEndOfFile; code = reader.ReadPGN(file, 0))
        tokens.emplace_back(code, reader.PGNToken());
    std::fclose(file);
    return tokens;
}

// Expected result for a text without tags: the code is compared as well as the word, so a word
// delivered as a tag fails the test.
TTokens Moves(std::initializer_list<const char*> words) {
    TTokens tokens;
    for (const char* word : words) tokens.emplace_back(PGNMoveText, word);
    return tokens;
}

// A word loses its leading move number, digits and dots alike, which is how "2.Nf3" gives "Nf3"
// and "1...e5" gives "e5". Results go the same way: "1-0" comes out as "-0", "0-1" as "-1" and
// "1/2-1/2" as "/2-1/2", and code that looks for a result has to expect these shortened forms.
TEST(PGNReader, MoveTextTable) {
    const struct {
        const char* Name;
        std::string Text;
        TTokens Expected;
    } cases[] = {
        {"numbers and results", "1. e4 e5 2.Nf3 1-0\n", Moves({"e4", "e5", "Nf3", "-0"})},
        {"draw and loss", "1/2-1/2 0-1\n", Moves({"/2-1/2", "-1"})},
        {"star and glyphs are dropped", "1. e4 $1 e5 $14 * 2. Nf3\n", Moves({"e4", "e5", "Nf3"})},
        {"black move number", "1...e5 2. Nf3 12... Nc6\n", Moves({"e5", "Nf3", "Nc6"})},
        {"comment with brackets", "1. e4 { see [%clk 0:01:00] (and) } e5\n", Moves({"e4", "e5"})},
        {"comment over lines", "1. e4 {a long\ncomment (with\n) parts} e5\n", Moves({"e4", "e5"})},
        {"nested variations", "1. e4 (1. d4 d5 (1... Nf6 2. c4) 2. c4) e5 2. Nf3\n",
         Moves({"e4", "e5", "Nf3"})},
        {"square brackets outside a comment", "1. e4 ([x] c5) e5\n", Moves({"e4", "e5"})},
        {"move glued to a comment goes with it", "1. e4{good} e5 2. Nf3(Nc3) Nc6\n", Moves({"e5", "Nc6"})},
        {"semicolon comments are words", "1. e4 ; a Remark\n", Moves({"e4", "a", "Remark"})},
        {"castling with zeros loses its first 0", "5. 0-0 O-O\n", Moves({"-0", "O-O"})},
        {"variation left open", "1. e4 (1. d4 d5\n2. c4\n", Moves({"e4"})},
        {"carriage returns", "1. e4\r\ne5\r\n", Moves({"e4", "e5"})},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadAll(c.Text), c.Expected) << c.Name;
}

// The notes each call passed over, joined by '|', one entry per token delivered, and whether a side line
// was passed over anywhere.
std::pair<std::vector<std::string>, bool> NotesOf(const std::string& text) {
    TTempDirectory dir;
    WriteWholeFile(dir.File("game.pgn"), text);
    std::FILE* file = std::fopen(dir.File("game.pgn").c_str(), "r");
    TPGNReader reader;
    std::vector<std::string> notes;
    bool sideLine = false;
    for (;;) {
        const int code = reader.ReadPGN(file, 0);
        std::string joined;
        // The separator goes in only when something is already joined, so a single note stands
        // without a '|'.
        for (const std::string& note : reader.Notes()) joined += (joined.empty() ? "" : "|") + note;
        // The entry is added before the end of the file is tested, so notes after the last move
        // are kept too. Two moves therefore give three entries: in the first case "$14|$2" follows
        // e5 and arrives with the end of the file.
        notes.push_back(joined);
        // Gathered over the calls, because the side line may be passed over on any one of them.
        sideLine |= reader.SkippedSideLine();
        if (code == PGNEndOfFile) break;
    }
    std::fclose(file);
    return {notes, sideLine};
}

// Comments and glyphs of the main line come with the token after them; those of side lines go with the
// side line.
TEST(PGNReader, NotesTable) {
    using TNotes = std::vector<std::string>;
    // White space inside a comment shrinks to one space and is trimmed at the braces, and inner
    // braces are counted but not kept: "{a {b} c}" gives "{a b c}". A comment glued to a move
    // takes the move with it, so "e4{good}" delivers no e4 and its note arrives with e5.
    const struct {
        const char* Name;
        std::string Text;
        TNotes Notes;
        bool SideLine;
    } cases[] = {
        {"comment and glyphs",
         "1. e4 $1 {best by test} e5 $14 $2\n",
         {"", "$1|{best by test}", "$14|$2"},
         false},
        {"comment over lines, spaces made single",
         "1. e4 {a  long\n  comment} e5\n",
         {"", "{a long comment}", ""},
         false},
        {"brackets and parentheses in a comment",
         "1. e4 { see [%clk 0:01:00] (and) } e5\n",
         {"", "{see [%clk 0:01:00] (and)}", ""},
         false},
        {"side line with its comments", "1. e4 (1. d4 {queen} $1 d5) e5\n", {"", "", ""}, true},
        {"comment after a side line", "1. e4 (1. d4) {king} e5\n", {"", "{king}", ""}, true},
        {"comment glued to a move", "1. e4{good} e5\n", {"{good}", ""}, false},
        {"nested braces are dropped", "1. e4 {a {b} c} e5\n", {"", "{a b c}", ""}, false},
        {"empty comment", "1. e4 {} e5\n", {"", "{}", ""}, false},
        {"before the first move", "{Intro} 1. e4\n", {"{Intro}", ""}, false},
        {"glyph-like words are no glyphs", "1. e4 $ $x e5\n", {"", "", ""}, false},
    };
    for (const auto& c : cases) {
        const auto [notes, sideLine] = NotesOf(c.Text);
        EXPECT_EQ(notes, c.Notes) << c.Name;
        EXPECT_EQ(sideLine, c.SideLine) << c.Name;
    }
}

// An ordinary tag is delivered as its whole line, leading spaces included, and a carriage return
// at its end becomes a space. For a FEN tag the token is just the value between the quotes, under
// a code of its own. The tag's name decides this, so an event whose value begins with FEN stays an
// ordinary tag.
TEST(PGNReader, TagLines) {
    std::string text = "[Event \"FEN test\"]\n[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n[Site no quotes]\n"
                       "[Event \"x\"]\r\n  [Round \"2\"]\n\n1. e4 *\n";
    TTokens expected = {{PGNTag, "[Event \"FEN test\"]"}, {PGNFenTag, "8/8/8/8/8/8/8/8 w - - 0 1"},
                        {PGNTag, "[Site no quotes]"},     {PGNTag, "[Event \"x\"] "},
                        {PGNTag, "  [Round \"2\"]"},      {PGNMoveText, "e4"}};
    EXPECT_EQ(ReadAll(text), expected);
}

// The reader draws no line between games: it goes straight from the result "-0" to the next tag,
// and the caller has to notice that a tag after moves begins another game.
TEST(PGNReader, SecondGameTagsFollowMoveText) {
    TTokens expected = {{PGNTag, "[Event \"a\"]"},
                        {PGNMoveText, "e4"},
                        {PGNMoveText, "-0"},
                        {PGNTag, "[Event \"b\"]"},
                        {PGNMoveText, "d4"}};
    EXPECT_EQ(ReadAll("[Event \"a\"]\n\n1. e4 1-0\n[Event \"b\"]\n\n1. d4\n"), expected);
}

// The three bytes are the UTF-8 byte order mark; they must neither hide the tag nor appear in its
// token.
TEST(PGNReader, ByteOrderMarkBeforeTheFirstTagIsIgnored) {
    TTokens expected = {{PGNTag, "[Event \"Rated Blitz game\"]"}, {PGNMoveText, "e4"}};
    EXPECT_EQ(ReadAll("\xEF\xBB\xBF[Event \"Rated Blitz game\"]\n\n1. e4\n"), expected);
}

TEST(PGNReader, LongLinesAreReadInPiecesWithoutCuttingWords) {
    // Each piece holds at most 511 characters; the glyphs push the moves across piece boundaries.
    std::string line;
    std::vector<const char*> expected;
    for (int i = 0; i < 300; ++i) {
        // Two words with their glyphs take 15 characters, so 150 such pairs make a line of 2250,
        // which fills four pieces of 511 and part of a fifth.
        line += i % 2 ? " Nf3 $1" : " Ng1 $10";
        expected.push_back(i % 2 ? "Nf3" : "Ng1");
    }
    ASSERT_GT(line.size(), 1500u);
    TTokens moves;
    for (const char* word : expected) moves.emplace_back(PGNMoveText, word);
    EXPECT_EQ(ReadAll(line + "\n"), moves);
    // A piece that starts with '[' is taken as a tag line of its own.
    std::string padded = std::string(511, ' ') + "[Event \"x\"]\n";
    // The 511 spaces fill the first piece exactly, so the bracket is the first character of the
    // second.
    EXPECT_EQ(ReadAll(padded), (TTokens{{PGNTag, "[Event \"x\"]"}}));
}

TEST(PGNReader, OpenCommentIsAbandonedAfterTenThousandLines) {
    // The comment opens on line 1; the skip gives up when line 10001 is read and goes on with its words.
    for (int fillers : {9998, 9999}) {
        std::string text = "1. e4 {open\n";
        for (int i = 0; i < fillers; ++i) text += "Nc3 Nf6\n";
        text += "e5 Nf3\n";
        TTokens expected = fillers == 9999 ? Moves({"e4", "e5", "Nf3"}) : Moves({"e4"});
        EXPECT_EQ(ReadAll(text), expected) << fillers;
    }
}

TEST(PGNReader, NullFileResetsAndEmptyFileEnds) {
    TPGNReader reader;
    // The reset call returns 0 and reads nothing, so it can be made before any file is open.
    EXPECT_EQ(reader.ReadPGN(nullptr, 0), 0);
    EXPECT_TRUE(ReadAll("").empty());
    EXPECT_TRUE(ReadAll("\n\n   \n").empty());
}

TEST(PGNReader, ResetForgetsThePartLineOfTheLastFile) {
    TTempDirectory dir;
    WriteWholeFile(dir.File("a.pgn"), "1. e4 e5 Nf3\n");
    WriteWholeFile(dir.File("b.pgn"), "1. d4\n");
    std::FILE* a = std::fopen(dir.File("a.pgn").c_str(), "r");
    std::FILE* b = std::fopen(dir.File("b.pgn").c_str(), "r");
    TPGNReader reader;
    ASSERT_EQ(reader.ReadPGN(a, 0), PGNMoveText);
    EXPECT_EQ(reader.PGNToken(), "e4");
    // Reading e4 leaves "e5 Nf3" of the first line waiting in the reader. This call drops it;
    // otherwise those words would come before d4 of the second file.
    reader.ReadPGN(nullptr, 0);
    ASSERT_EQ(reader.ReadPGN(b, 0), PGNMoveText);
    EXPECT_EQ(reader.PGNToken(), "d4");
    std::fclose(a);
    std::fclose(b);
}

} // namespace
