// Polyglot books: books polyglot made read as polyglot reads them, the books we write read by polyglot,
// damaged books refused with a reason, the weighted choice, and the computer playing from a book.
#include "control/polyglot_book.h"
#include "control/polyglot_builder.h"
#include "fixtures/scripted_platform.h"
#include "support/game_harness.h"
#include "support/polyglot_tool.h"
#include "support/positions.h"

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

const fs::path MastersFolder = fs::path(YARVO_SHARED_DATA) / "pgn" / "masters";

#define SKIP_WITHOUT_POLYGLOT_AND_DATA()                                                                     \
    if (PolyglotProgram().empty()) GTEST_SKIP() << "polyglot is not installed (Debian package polyglot)";    \
    if (!fs::exists(MastersFolder))                                                                          \
    GTEST_SKIP() << "public test data not found at " << MastersFolder << " (the folder beside the repository)"

std::vector<std::string> MastersFiles() {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(MastersFolder))
        if (entry.path().extension() == ".pgn") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::string Bytes(const std::vector<TPolyglotEntry>& entries) {
    std::string bytes(entries.size() * PolyglotEntrySize, '\0');
    for (std::size_t i = 0; i < entries.size(); ++i)
        EncodePolyglotEntry(entries[i],
                            reinterpret_cast<unsigned char*>(bytes.data()) + i * PolyglotEntrySize);
    return bytes;
}

std::vector<TPolyglotEntry> ReadEntries(const std::string& path) {
    const std::string bytes = ReadWholeFile(path);
    std::vector<TPolyglotEntry> entries;
    for (std::size_t offset = 0; offset + PolyglotEntrySize <= bytes.size(); offset += PolyglotEntrySize)
        entries.push_back(DecodePolyglotEntry(reinterpret_cast<const unsigned char*>(bytes.data()) + offset));
    return entries;
}

std::vector<TPolyglotEntry> SortedByMove(std::vector<TPolyglotEntry> entries) {
    std::sort(entries.begin(), entries.end(), [](const TPolyglotEntry& a, const TPolyglotEntry& b) {
        return std::tie(a.Key, a.Move, a.Weight) < std::tie(b.Key, b.Move, b.Weight);
    });
    return entries;
}

// The percentage polyglot prints for a move: its share of the position's weights as printf rounds it
// (exact halves to the even neighbour: 62.5 prints as 62, 37.5 as 38).
int PrintedPercent(std::uint64_t weight, std::uint64_t total) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f",
                  static_cast<double>(weight) * 100.0 / static_cast<double>(total));
    return std::atoi(text);
}

// Every position of polyglot's lines for both colours gives the same moves in our reader, each with the
// percentage polyglot printed. Returns how many positions were compared.
int ExpectDumpMatchesOurReader(const std::string& folder, const std::string& bookName) {
    TPolyglotBook book;
    EXPECT_EQ(book.Open(folder + "/" + bookName), "");
    int compared = 0;
    for (const char* colour : {"white", "black"}) {
        const std::string dump = std::string(colour) + ".txt";
        EXPECT_TRUE(
            RunPolyglot(folder, "dump-book -bin " + bookName + " -color " + colour + " -out " + dump));
        for (const auto& [key, dumped] : ReadPolyglotDump(ReadWholeFile(folder + "/" + dump))) {
            TChessBoard board(dumped.Position);
            std::uint64_t total = 0;
            const std::vector<TPolyglotBookMove> moves = book.BookMoves(board);
            for (const TPolyglotBookMove& move : moves) total += move.Weight;
            std::map<std::uint16_t, int> ours;
            for (const TPolyglotBookMove& move : moves)
                if (move.Weight > 0)
                    ours[EncodePolyglotMove(board, move.Move)] = PrintedPercent(move.Weight, total);
            EXPECT_EQ(ours, dumped.Percents) << board.GetFEN(0, 0);
            ++compared;
        }
    }
    return compared;
}

class PolyglotBooks : public ::testing::Test {
  protected:
    // Builds a book from the files with our writer, as the command does.
    int Build(const std::vector<std::string>& files, const std::string& path, int maxPly, int minGames) {
        TBookBuildHost host{Platform, Stop, Abort, LongJob, path, {}, {}, {}, {}, NoLogs};
        TPolyglotTransferBuffer options{maxPly, minGames};
        TPolyglotBuildCounts counts;
        return CreatePolyglotBook(host, files, options, counts);
    }

    TTempDirectory Directory;
    TCommandPlatform Platform;
    int Stop = 0, Abort = 0, LongJob = 0;
};

// Our reader gives, position by position, the moves and shares that polyglot's own reader prints for
// the book polyglot made from the masters' games.
TEST_F(PolyglotBooks, BookMadeByPolyglotReadsAsPolyglotDumpsIt) {
    SKIP_WITHOUT_POLYGLOT_AND_DATA();
    std::string games;
    for (const std::string& file : MastersFiles()) games += ReadWholeFile(file);
    WriteWholeFile(Directory.File("masters.pgn"), games);
    ASSERT_TRUE(
        RunPolyglot(Directory.Path, "make-book -pgn masters.pgn -bin theirs.bin -max-ply 20 -min-game 3"));
    EXPECT_GT(ExpectDumpMatchesOurReader(Directory.Path, "theirs.bin"), 500);
}

// From the same games our writer writes the entries polyglot make-book writes (within a position, moves
// of equal weight may stand in another order), and polyglot reads our book as ours does.
TEST_F(PolyglotBooks, BookWeWriteIsPolyglotsBookAndReadsInPolyglot) {
    SKIP_WITHOUT_POLYGLOT_AND_DATA();
    std::string games;
    for (const std::string& file : MastersFiles()) games += ReadWholeFile(file);
    WriteWholeFile(Directory.File("masters.pgn"), games);
    ASSERT_TRUE(
        RunPolyglot(Directory.Path, "make-book -pgn masters.pgn -bin theirs.bin -max-ply 24 -min-game 2"));
    const int written = Build(MastersFiles(), Directory.File("ours.bin"), 24, 2);
    const std::vector<TPolyglotEntry> theirs = ReadEntries(Directory.File("theirs.bin"));
    EXPECT_EQ(written, static_cast<int>(theirs.size()));
    EXPECT_EQ(SortedByMove(ReadEntries(Directory.File("ours.bin"))), SortedByMove(theirs));
    EXPECT_GT(ExpectDumpMatchesOurReader(Directory.Path, "ours.bin"), 500);
}

// A book of few moves, made by hand: weights 1 and 3 for e4 and d4 at the start, 0 for c4.
class HandMadeBook : public PolyglotBooks {
  protected:
    void SetUp() override {
        const std::uint64_t start = PolyglotKey(StandardStartPosition());
        TChessBoard board;
        WriteWholeFile(Path, Bytes({{start, EncodePolyglotMove(board, MoveOf("e2e4")), 1, 0},
                                    {start, EncodePolyglotMove(board, MoveOf("d2d4")), 3, 0},
                                    {start, EncodePolyglotMove(board, MoveOf("c2c4")), 0, 0}}));
        ASSERT_EQ(Book.Open(Path), "");
    }
    std::string Path = Directory.File("hand.bin");
    TPolyglotBook Book;
};

// Each move is chosen with the share of its weight: of the draws 0 to 3, one gives e4 and three give d4;
// c4, of weight 0, never comes.
TEST_F(HandMadeBook, MovesAreChosenByWeight) {
    std::map<std::string, int> chosen;
    for (int draw = 0; draw < 8; ++draw) {
        TChessBoard game;
        TMove move;
        int inBook = 1;
        ASSERT_EQ(Book.GetOpening(game, move, inBook, [draw] { return draw; }), 1);
        EXPECT_EQ(inBook, 1);
        chosen[SquareName(move.From) + SquareName(move.To)] += 1;
    }
    EXPECT_EQ(chosen, (std::map<std::string, int>{{"e2e4", 2}, {"d2d4", 6}}));
}

// A position the book does not hold gives no move and leaves the book, as the own book does.
TEST_F(HandMadeBook, PositionNotInTheBookLeavesIt) {
    TChessBoard game;
    PlayMoves(game, {"g1f3"});
    TMove move;
    int inBook = 1;
    EXPECT_EQ(Book.GetOpening(game, move, inBook, [] { return 0; }), 0);
    EXPECT_EQ(inBook, 0);
}

// Damaged books are refused with their fault named; the book open before stays in use.
TEST_F(HandMadeBook, DamagedBooksAreRefusedByName) {
    const std::string good = ReadWholeFile(Path);
    std::string unsorted = good.substr(16, 16) + good.substr(0, 16);
    unsorted[0] = static_cast<char>(0xff);
    std::string badMove = good;
    badMove[8] = static_cast<char>(badMove[8] | 0x80);
    std::string foreignPromotion = good;
    foreignPromotion[8] = static_cast<char>(0x43); // e2e4 promoting to a queen
    struct Case {
        const char* Name;
        std::string Bytes;
        const char* Reason;
    };
    const Case cases[] = {
        {"empty", "", "it is empty"},
        {"cut short", good.substr(0, 40), "its size, 40 bytes, is not a whole number of 16-byte entries"},
        {"one byte over", good + "x", "its size, 49 bytes, is not a whole number of 16-byte entries"},
        {"unsorted", unsorted, "its entries are not sorted by position key (entry 2)"},
        {"top bit set", badMove, "entry 1 holds the move code 831c, which is no move: its top bit is set"},
        {"promotion off the last rank", foreignPromotion,
         "entry 1 holds the move code 431c, which is no move"},
    };
    for (const Case& c : cases) {
        const std::string path = Directory.File(std::string(c.Name) + ".bin");
        WriteWholeFile(path, c.Bytes);
        TPolyglotBook damaged;
        const std::string reason = damaged.Open(path);
        EXPECT_NE(reason.find(c.Reason), std::string::npos) << c.Name << ": " << reason;
        EXPECT_FALSE(damaged.IsOpen()) << c.Name;
        EXPECT_NE(Book.Open(path), "") << c.Name;
        EXPECT_EQ(Book.Path(), Path) << c.Name;
        EXPECT_EQ(Book.EntryCount(), 3u) << c.Name;
    }
    for (const std::string& path : {Directory.File("missing.bin"), Directory.Path})
        EXPECT_EQ(Book.Open(path), "it is not a file that can be read") << path;
}

// A code that names no legal move of the position (here a knight's jump from an empty square) is left
// out, and the other moves of the position still play.
TEST_F(PolyglotBooks, CodeOfNoLegalMoveIsLeftOut) {
    const std::uint64_t start = PolyglotKey(StandardStartPosition());
    TChessBoard board;
    const std::uint16_t fromEmpty = 0x0000 | (27 << 6) | 44; // d4 to e6
    WriteWholeFile(
        Directory.File("odd.bin"),
        Bytes({{start, fromEmpty, 9, 0}, {start, EncodePolyglotMove(board, MoveOf("e2e4")), 1, 0}}));
    TPolyglotBook book;
    ASSERT_EQ(book.Open(Directory.File("odd.bin")), "");
    const std::vector<TPolyglotBookMove> moves = book.BookMoves(board);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_TRUE(moves[0].Move.SameSquares(MoveOf("e2e4")));
}

// The writer refuses to write a book with nothing in it, and a stopped build writes nothing.
TEST_F(PolyglotBooks, WriterWritesNothingWithoutMovesOrWhenStopped) {
    const std::string games = Directory.File("games.pgn");
    WriteWholeFile(games, "[Result \"1-0\"]\n\n1. e4 e5 2. Nf3 1-0\n");
    EXPECT_EQ(Build({games}, Directory.File("none.bin"), 20, 2), -1);
    EXPECT_FALSE(fs::exists(Directory.File("none.bin")));
    ASSERT_FALSE(Platform.Messages.empty());
    EXPECT_EQ(Platform.Messages.back().Text, "No move was played in enough games: no book was written.");
    Platform.Posted.push_back([this] { Stop = 1; });
    EXPECT_EQ(Build({games}, Directory.File("stopped.bin"), 20, 1), -1);
    EXPECT_FALSE(fs::exists(Directory.File("stopped.bin")));
    Stop = 0;
    EXPECT_EQ(Build({games}, Directory.File("one.bin"), 20, 1), 2) << "e4 and Nf3; e5 lost";
    EXPECT_EQ(LongJob, 0);
}

// Moves of another variant, of another start, and past the maximum ply stay out of the book; a game
// stops at its first move that cannot be played; a win scores 2 for the winner's moves, a draw or an
// unknown result 1 each side, a loss nothing (so the loser's moves are left out).
TEST_F(PolyglotBooks, WriterScoresMovesAsPolyglotDoes) {
    const std::string games = Directory.File("games.pgn");
    WriteWholeFile(games, "[Result \"1-0\"]\n\n1. e4 e5 2. Nf3 Nc6 1-0\n\n"
                          "[Result \"1/2-1/2\"]\n\n1. e4 c5 1/2-1/2\n\n"
                          "[Result \"*\"]\n\n1. d4 Qxh7 2. c4 *\n\n"
                          "[Variant \"Kinglet\"]\n[Result \"1-0\"]\n\n1. c4 1-0\n\n"
                          "[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"]\n[Result \"1-0\"]\n\n1. e4 1-0\n");
    ASSERT_EQ(Build({games}, Directory.File("book.bin"), 3, 1), 4) << "e4, Nf3, c5 and d4";
    TPolyglotBook book;
    ASSERT_EQ(book.Open(Directory.File("book.bin")), "");
    TChessBoard board;
    std::map<std::string, int> weights;
    for (const TPolyglotBookMove& move : book.BookMoves(board))
        weights[SquareName(move.Move.From) + SquareName(move.Move.To)] = move.Weight;
    EXPECT_EQ(weights, (std::map<std::string, int>{{"e2e4", 3}, {"d2d4", 1}}));
    PlayMoves(board, {"e2e4"});
    EXPECT_EQ(book.BookMoves(board).size(), 1u) << "c5 drew; e5 lost and scores nothing";
    PlayMoves(board, {"e7e5"});
    ASSERT_EQ(book.BookMoves(board).size(), 1u);
    PlayMoves(board, {"g1f3"});
    EXPECT_TRUE(book.BookMoves(board).empty()) << "Nc6 lies past the third half-move";
}

// The computer's move comes from the Polyglot book while one is set, from the own book once it is
// cleared; a refused book leaves the book in use and says why.
class ControllerPolyglotBook : public TGameTest {};

TEST_F(ControllerPolyglotBook, ComputerPlaysFromTheBookItIsGiven) {
    StartGame("HashTableSize(K) 64 AutoSave Off Openings On SearchMethod 0 Level 1");
    const std::uint64_t start = PolyglotKey(StandardStartPosition());
    TChessBoard board;
    const std::string path = Directory.File("book.bin");
    WriteWholeFile(path, Bytes({{start, EncodePolyglotMove(board, MoveOf("b1c3")), 5, 0}}));
    WriteWholeFile(Directory.File("bad.bin"), "not a book");
    WriteWholeFile(Session.OpeningsPath, "");
    Game->CacheOpenings();

    EXPECT_EQ(Game->SetPolyglotBook(path), "");
    EXPECT_EQ(Game->PolyglotBookPath(), path);
    EXPECT_EQ(
        Game->SetPolyglotBook(Directory.File("bad.bin")),
        "The Polyglot book " + Directory.File("bad.bin") +
            " cannot be used: its size, 10 bytes, is not a whole number of 16-byte entries (the file may "
            "be cut short).");
    EXPECT_EQ(Game->PolyglotBookPath(), path);
    Game->Settings.ComputerWhite = 1;
    Game->Settings.ComputerBlack = 0;
    Game->ComputerMove();
    ASSERT_EQ(Game->Board().TotalMovesMade(), 1);
    EXPECT_TRUE(Game->Board().GetMove(1).SameSquares(MoveOf("b1c3")));
    EXPECT_EQ(Game->ShownLine().nodes, 0) << "a book move takes no search";

    Game->CmTakeBackOneMove();
    EXPECT_EQ(Game->SetPolyglotBook(""), "");
    EXPECT_EQ(Game->PolyglotBookPath(), "");
    Game->ComputerMove();
    ASSERT_GE(Game->Board().TotalMovesMade(), 1);
    EXPECT_GT(Game->ShownLine().nodes, 0)
        << "the own book, empty here, gave no move, so the computer searched";
}

// The book holds standard chess from the standard start: a set-up game and the variants never use it.
TEST_F(ControllerPolyglotBook, OnlyStandardChessFromTheStartUsesTheBook) {
    const std::uint64_t start = PolyglotKey(StandardStartPosition());
    TChessBoard board;
    const std::string path = Directory.File("book.bin");
    WriteWholeFile(path, Bytes({{start, EncodePolyglotMove(board, MoveOf("b1c3")), 5, 0}}));
    for (const char* options : {"Variant 3", "Variant 1"}) {
        StartGame(std::string("HashTableSize(K) 64 AutoSave Off Openings On SearchMethod 1 Level 1 ") +
                  options);
        if (std::string(options) == "Variant 1")
            StartFromFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1");
        ASSERT_EQ(Game->SetPolyglotBook(path), "");
        Game->Settings.ComputerWhite = 1;
        Game->Settings.ComputerBlack = 0;
        Game->ComputerMove();
        EXPECT_GT(Game->ShownLine().nodes, 0) << options;
    }
}

} // namespace
