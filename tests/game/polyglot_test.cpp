// Polyglot book keys, move codes and entries: the published test keys, castling written as king takes
// rook, promotions, and the 16 bytes of an entry highest byte first.
#include "game/polyglot_format.h"
#include "game/polyglot_key.h"
#include "support/positions.h"
#include "support/temp_directory.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

struct TPublishedKey {
    std::initializer_list<const char*> Moves;
    const char* Fen;
    std::uint64_t Key;
};

const TPublishedKey PublishedKeys[] = {
    {{}, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0x463b96181691fc9c},
    {{"e2e4"}, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", 0x823c9b50fd114196},
    {{"e2e4", "d7d5"}, "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 2", 0x0756b94461c50fb0},
    {{"e2e4", "d7d5", "e4e5"},
     "rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 2",
     0x662fafb965db29d4},
    {{"e2e4", "d7d5", "e4e5", "f7f5"},
     "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
     0x22a48b5a8e47ff78},
    {{"e2e4", "d7d5", "e4e5", "f7f5", "e1e2"},
     "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPPKPPP/RNBQ1BNR b kq - 0 3",
     0x652a607ca3f242c1},
    {{"e2e4", "d7d5", "e4e5", "f7f5", "e1e2", "e8f7"},
     "rnbq1bnr/ppp1pkpp/8/3pPp2/8/8/PPPPKPPP/RNBQ1BNR w - - 0 4",
     0x00fdd303c946bdd9},
    {{"a2a4", "b7b5", "h2h4", "b5b4", "c2c4"},
     "rnbqkbnr/p1pppppp/8/8/PpP4P/8/1P1PPPP1/RNBQKBNR b KQkq c3 0 3",
     0x3c8123ea7b067637},
    {{"a2a4", "b7b5", "h2h4", "b5b4", "c2c4", "b4c3", "a1a3"},
     "rnbqkbnr/p1pppppp/8/8/P6P/R1p5/1P1PPPP1/1NBQKBNR b Kkq - 0 4",
     0x5c3f9b829b279560},
};

// The key of every published position, reached by its moves and read from its FEN. An en-passant file
// counts only where a pawn could take (after e4, d5 and f5 it does; after e4 alone it does not).
TEST(PolyglotKey, EqualsThePublishedTestKeys) {
    for (const TPublishedKey& published : PublishedKeys) {
        TChessBoard played;
        PlayMoves(played, published.Moves);
        EXPECT_EQ(PolyglotKey(played.GetPosition()), published.Key) << published.Fen;
        EXPECT_EQ(PolyglotKey(BoardFromFen(published.Fen).GetPosition()), published.Key) << published.Fen;
    }
}

// A right whose king or rook has left its square is gone, even where the FEN claims it.
TEST(PolyglotKey, CastlingNeedsKingAndRookOnTheirSquares) {
    const TChessBoard claimed = BoardFromFen("4k3/8/8/8/8/8/8/4K3 w KQkq - 0 1");
    const TChessBoard none = BoardFromFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(PolyglotKey(claimed.GetPosition()), PolyglotKey(none.GetPosition()));
    const TChessBoard rooks = BoardFromFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    const TChessBoard noRights = BoardFromFen("r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1");
    EXPECT_EQ(PolyglotKey(rooks.GetPosition()) ^ PolyglotKey(noRights.GetPosition()),
              PolyglotRandom[768] ^ PolyglotRandom[769] ^ PolyglotRandom[770] ^ PolyglotRandom[771]);
}

struct TMoveCode {
    const char* Fen;
    const char* Move;
    int Promote;
    std::uint16_t Code;
};

// Castling is written as king takes rook, promotions name their piece from 1 (knight) to 4 (queen).
const TMoveCode MoveCodes[] = {
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e4", 0, 0x031c},
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "g1f3", 0, 0x0195},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", 0, 0x0107},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1c1", 0, 0x0100},
    {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8g8", 0, 0x0f3f},
    {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", 0, 0x0f38},
    {"1n2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8", WKnight, 0x1c39},
    {"1n2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8", WQueen, 0x4c38},
    {"4k3/8/8/8/8/8/p7/4K3 b - - 0 1", "a2a1", WRook, 0x3200},
    {"4k3/8/8/8/8/8/p7/4K3 b - - 0 1", "a2a1", WBishop, 0x2200},
};

TEST(PolyglotMove, CodesOfLegalMovesReadBackToTheSameMoves) {
    for (const TMoveCode& c : MoveCodes) {
        TChessBoard board = BoardFromFen(c.Fen);
        const TMove move = MoveOf(c.Move, c.Promote);
        ASSERT_EQ(board.VerifyMove(move), 0) << c.Move;
        EXPECT_EQ(EncodePolyglotMove(board, move), c.Code) << c.Move;
        TMove decoded;
        ASSERT_TRUE(DecodePolyglotMove(board, c.Code, decoded)) << c.Move;
        EXPECT_TRUE(decoded.SameSquares(move)) << c.Move;
        EXPECT_EQ(decoded.Promote, c.Promote == 0 ? Empty : c.Promote) << c.Move;
    }
}

// Codes that name no legal move of the position: a king that has moved off e1, a rook move written as
// e1h1 with no king there, a promotion of a pawn that does not reach the last rank.
TEST(PolyglotMove, CodesOfNoLegalMoveAreRefused) {
    struct Case {
        const char* Fen;
        std::uint16_t Code;
    };
    const Case cases[] = {
        {"r3k2r/8/8/8/8/8/8/R4K1R w kq - 0 1", 0x0107}, // e1h1 without the king on e1
        {"4k3/8/8/8/8/8/8/R3K2R w - - 0 1", 0x0107},    // the rights are gone
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", 0x0108},   // e1a2: no piece of White's moves so
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0x431c}, // e2e4=Q
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0},      // no move
    };
    for (const Case& c : cases) {
        TChessBoard board = BoardFromFen(c.Fen);
        TMove move;
        EXPECT_FALSE(DecodePolyglotMove(board, c.Code, move)) << std::hex << c.Code;
    }
}

TEST(PolyglotMove, CodesNoPositionCanHoldHaveAFault) {
    struct Case {
        std::uint16_t Code;
        bool Sound;
    };
    const Case cases[] = {
        {0x0000, true},           // a1a1, no move
        {0x031c, true},           // e2e4
        {0x4c38, true},           // a7a8=Q
        {0x8000 | 0x031c, false}, // the unused top bit
        {0x0249, false},          // b2b2
        {0x000a, true},           // a1c2, a knight's jump
        {0x000b, false},          // a1d2: no piece moves so
        {0x5c38, false},          // promotion code 5
        {0x431c, false},          // e2e4=Q
        {0x4a38, false},          // a6a8=Q: two ranks
        {0x4c3a, false},          // a7c8=Q: two files
    };
    for (const Case& c : cases)
        EXPECT_EQ(PolyglotMoveCodeFault(c.Code).empty(), c.Sound) << std::hex << c.Code;
}

TEST(PolyglotEntry, SixteenBytesHighestFirst) {
    const TPolyglotEntry entry{0x463b96181691fc9c, 0x031c, 0x1234, 0xdeadbeef};
    unsigned char bytes[PolyglotEntrySize];
    EncodePolyglotEntry(entry, bytes);
    const unsigned char expected[PolyglotEntrySize] = {0x46, 0x3b, 0x96, 0x18, 0x16, 0x91, 0xfc, 0x9c,
                                                       0x03, 0x1c, 0x12, 0x34, 0xde, 0xad, 0xbe, 0xef};
    EXPECT_TRUE(std::equal(std::begin(bytes), std::end(bytes), std::begin(expected)));
    EXPECT_EQ(DecodePolyglotEntry(bytes), entry);
}

// The file is sorted by key, and by falling weight within a key.
TEST(PolyglotEntry, WrittenFileIsSortedByKeyThenWeight) {
    TTempDirectory directory;
    const std::string path = directory.File("book.bin");
    const std::vector<TPolyglotEntry> entries = {{9, 1, 5, 0}, {2, 3, 1, 0}, {9, 2, 7, 0}, {2, 4, 8, 0}};
    ASSERT_TRUE(WritePolyglotFile(path, entries));
    const std::string bytes = ReadWholeFile(path);
    ASSERT_EQ(bytes.size(), 4 * PolyglotEntrySize);
    std::vector<TPolyglotEntry> read;
    for (std::size_t i = 0; i < 4; ++i)
        read.push_back(DecodePolyglotEntry(reinterpret_cast<const unsigned char*>(bytes.data()) + 16 * i));
    const std::vector<TPolyglotEntry> sorted = {{2, 4, 8, 0}, {2, 3, 1, 0}, {9, 2, 7, 0}, {9, 1, 5, 0}};
    EXPECT_EQ(read, sorted);
}

} // namespace
