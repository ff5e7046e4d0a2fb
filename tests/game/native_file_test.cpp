/*
 * Checks that games survive a trip through the text save format, for the standard game and three
 * variants. A board is played forward, saved into a temporary directory and loaded into a second
 * board, and the two are compared by start position, moves and clocks. Other tests fix the exact
 * text that is written, or hand the loader files that were cut, altered or filled with random
 * bytes. The rest make saving fail, by a bad path, a size limit or a killed process, and look at
 * what remains on disk.
 */
#include "game/native_file.h"
#include "game/pgn.h"
#include "game/variants/kinglet_board.h"
#include "game/variants/self_take_board.h"
#include "game/variants/shatranj_board.h"

#include "game_files_test_support.h"
#include "support/disk_faults.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

int Sq(const char* name) {
    return SquareOf(name[0] - 'a' + 1, name[1] - '0');
}

TMove Move(const char* from, const char* to, int promote = 0) {
    TMove move;
    move.From = static_cast<int8_t>(Sq(from));
    move.To = static_cast<int8_t>(Sq(to));
    move.Promote = static_cast<int8_t>(promote);
    return move;
}

TPosition Position(const std::string& fen) {
    TPosition position{};
    EXPECT_EQ(TChessBoard::TranslateFenToBoard(fen, position), 1) << fen;
    return position;
}

// Numbers 1 to 3 choose the variants and anything else gives standard chess. The list of expected
// file extensions further down relies on this order.
std::unique_ptr<TChessBoard> MakeBoard(int variant, const TPosition& start) {
    switch (variant) {
    case 1: return std::make_unique<TShatranjBoard>(start);
    case 2: return std::make_unique<TKingletBoard>(start);
    case 3: return std::make_unique<TSelfTakeBoard>(start);
    default: return std::make_unique<TChessBoard>(start);
    }
}

// Records a move with the clock of the side making it, as the play controller does.
void Play(TChessBoard& board, TMove move, long clock) {
    // The clock has to be set before MakeMove, because the move passes the turn and GetMover would
    // then name the other side.
    if (board.GetMover() == 0)
        board.SetWhiteClock(clock);
    else
        board.SetBlackClock(clock);
    board.MakeMove(move, 1);
}

// From-to squares of every move, with the promotion piece where a pawn reached its last rank.
std::vector<std::string> MovesOf(const TChessBoard& game) {
    // Works on a copy, so the caller's board stays at the move it was showing.
    TChessBoard board = game;
    board.TakeBackAllMoves();
    std::vector<std::string> moves;
    for (int i = 1; i <= board.TotalMovesMade(); ++i) {
        TMove move = board.GetMove(i);
        // Must be asked before move i is replayed, while the pawn still stands on its From square.
        // Ranks 1 and 8 both leave 1 when divided by 7 and ranks 2 to 7 do not, so one test serves
        // both colours. Promote is left out for other moves, where a leftover value would look
        // like a difference.
        bool promotes = PieceType(board.GetSquare(move.From)) == WPawn && RankOf(move.To) % 7 == 1;
        moves.push_back(std::to_string(move.From) + "-" + std::to_string(move.To) +
                        (promotes ? "=" + std::to_string(move.Promote) : ""));
        board.ReplayMove();
    }
    return moves;
}

class NativeFiles : public ::testing::Test {
  protected:
    // Writes to the same file on each call, so a later save in a test replaces the earlier one.
    // The returned text is read back from disk and is what a loader would see.
    std::string Save(TChessBoard& board) {
        EXPECT_TRUE(SaveGame(board, File()));
        return ReadWholeFile(File());
    }
    std::string File() const { return Dir.File("game.yar"); }
    TTempDirectory Dir;
};

// Compared byte for byte, so the spelling, the padding before each colon and the line breaks are
// part of the format. The board is drawn from rank 8 down to rank 1 with a dash for an empty
// square.
const std::string StandardHeader =
    "YARVO CHESS FOR WINDOWS SAVE GAME.\n---------------------------------.\n"
    "\nInitial board status.\n--------------------.\n"
    "White to move.\n"
    "White left hand rook moved  :No\n"
    "White king moved            :No\n"
    "White right hand rook moved :No\n"
    "Black left hand rook moved  :No\n"
    "Black king moved            :No\n"
    "Black right hand rook moved :No\n"
    "En passant file             :0\n"
    "Reversable Moves            :0\n"
    "\nrnbqkbnr\npppppppp\n--------\n--------\n--------\n--------\nPPPPPPPP\nRNBQKBNR"
    "\n\n  Moves\n  -----\n";

TEST_F(NativeFiles, WritesTheFixedLayout) {
    TChessBoard board;
    for (TMove move :
         {Move("e2", "e4"), Move("e7", "e5"), Move("g1", "f3"), Move("b8", "c6"), Move("f3", "e5")})
        Play(board, move, 300000);
    // The board now stands at move 4 of 5, yet the expected text includes F3*E5: a save covers the
    // whole record and not just the moves up to the current one.
    board.TakeBackMove();
    EXPECT_EQ(Save(board), StandardHeader + "\n  1. E2-E4  00:05:00  E7-E5  00:05:00"
                                            "\n  2. G1-F3  00:05:00  B8-C6  00:05:00"
                                            "\n  3. F3*E5  00:05:00.");
    EXPECT_EQ(board.LastMoveMade(), 5) << "the writer ends at the last move";
    EXPECT_TRUE(board.IsGameSaved());
}

// A game with moves ends in one dot after the last clock, while an empty one has two dots and no
// move number. The loader must take this as a complete game of zero moves.
TEST_F(NativeFiles, GameWithoutMovesEndsWithTwoDots) {
    TChessBoard board;
    EXPECT_EQ(Save(board), StandardHeader + "..");
    TChessBoard loaded;
    ASSERT_TRUE(LoadGame(loaded, File()));
    EXPECT_EQ(loaded.TotalMovesMade(), 0);
    EXPECT_TRUE(loaded.IsOriginalPosition());
}

TEST_F(NativeFiles, CapturesPromotionsAndClocksAreWrittenAndRead) {
    TChessBoard board(Position("r7/1P6/3k4/8/8/8/6p1/4K2R w - - 0 1"));
    Play(board, Move("b7", "a8", WQueen), 3723000 + 999); // 1:02:03 and a part of a second
    // Black's promotion is also given as WQueen. Promote holds the piece without regard to side,
    // and the mover's colour makes it the black queen found on h1.
    Play(board, Move("g2", "h1", WQueen), 36000000);
    Play(board, Move("e1", "d2"), 359999000 + 5000); // beyond two digits of hours
    std::string text = Save(board);
    // The promotion letter takes the place of one of the two spaces before the clock, so the
    // columns stay aligned. 3723999 ms is cut to 3723 whole seconds, or 01:02:03, and the last
    // clock, which would be 100:00:04, is held at 99:59:59.
    EXPECT_NE(text.find("\n  1. B7*A8Q 01:02:03  G2*H1Q 10:00:00\n  2. E1-D2  99:59:59."), std::string::npos)
        << text;
    TChessBoard loaded;
    ASSERT_TRUE(LoadGame(loaded, File()));
    EXPECT_EQ(MovesOf(loaded), MovesOf(board));
    EXPECT_EQ(loaded.GetSquare(Sq("a8")), WQueen);
    EXPECT_EQ(loaded.GetSquare(Sq("h1")), BQueen);
    EXPECT_EQ(loaded.GetMove(1).Captured, BRook) << "the replay knows what was taken";
    EXPECT_EQ(loaded.GetWhiteClockHistory(1), 3723000);
    // The clock histories are indexed by the number of the move in the game, counting both sides,
    // so Black's first move is entry 2 and White's second is entry 3.
    EXPECT_EQ(loaded.GetBlackClockHistory(2), 36000000);
    EXPECT_EQ(loaded.GetWhiteClockHistory(3), 359999000);
    EXPECT_FALSE(loaded.IsOriginalPosition());
}

TEST_F(NativeFiles, NegativeClockIsWrittenAsZero) {
    TChessBoard board;
    Play(board, Move("e2", "e4"), -5000);
    EXPECT_NE(Save(board).find("E2-E4  00:00:00."), std::string::npos);
}

// Random games of every variant, from the standard start and from a position with Black to move, castling
// rights, an en-passant file, a reversible count above 99 and pawns about to promote.
TEST_F(NativeFiles, SaveThenLoadReproducesEveryVariantGame) {
    const char* starts[] = {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                            "r3k2r/1P4P1/8/8/8/8/1p4p1/R3K2R b Kq e3 57 1",
                            "r3k2r/1P4P1/8/8/8/8/1p4p1/R3K2R w - - 123 1"};
    for (int variant = 0; variant < 4; ++variant) {
        // Counted over all starts and seeds of one variant.
        int promotions = 0;
        for (const char* fen : starts) {
            for (std::uint32_t seed = 1; seed <= 5; ++seed) {
                std::unique_ptr<TChessBoard> game = MakeBoard(variant, Position(fen));
                PlayRandomGame(*game, seed, 120);
                for (const std::string& move : MovesOf(*game))
                    promotions += move.find('=') != std::string::npos;
                ASSERT_TRUE(SaveGame(*game, File()));
                // Begins from the standard start, so a different start position or side to move
                // can only have come from the file.
                std::unique_ptr<TChessBoard> loaded = MakeBoard(variant, StandardStartPosition());
                ASSERT_TRUE(LoadGame(*loaded, File()));
                std::string name = game->VariantName() + " " + fen + " seed " + std::to_string(seed);
                EXPECT_EQ(MovesOf(*loaded), MovesOf(*game)) << name;
                // Goes cell by cell and stops at the first mismatch, so the message names the cell
                // that differs.
                for (int cell = 0; cell <= 88; ++cell)
                    ASSERT_EQ(loaded->GetInitialPosition()[cell], game->GetInitialPosition()[cell])
                        << name << cell;
                for (int i = 0; i <= game->TotalMovesMade(); ++i) {
                    // The file keeps whole seconds, so the expected value is rounded down the same
                    // way: 4567 ms becomes 4000.
                    ASSERT_EQ(loaded->GetWhiteClockHistory(i), game->GetWhiteClockHistory(i) / 1000 * 1000)
                        << name << i;
                    ASSERT_EQ(loaded->GetBlackClockHistory(i), game->GetBlackClockHistory(i) / 1000 * 1000)
                        << name << i;
                }
                EXPECT_EQ(loaded->LastMoveMade(), game->TotalMovesMade());
                EXPECT_TRUE(loaded->IsGameSaved());
            }
        }
        // Guards the test itself: without a single promotion in the random games, the comparison
        // above would pass and say nothing about promotion letters.
        EXPECT_GT(promotions, 0) << "variant " << variant;
    }
}

// Being original takes the standard placement, full castling rights and a reversible count of
// zero. Losing one right, one pawn or having a count of 3 is enough to fail.
TEST_F(NativeFiles, OnlyTheExactStandardStartCountsAsOriginal) {
    const struct {
        const char* Fen;
        bool Original;
    } cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", true},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w Kkq - 0 1", false},
        // No black pawn has just reached c5, so the file is dropped and this is the start after all.
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq c6 0 1", true},
        {"rnbqkbnr/pppp1ppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", false},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 3 1", false},
    };
    for (const auto& c : cases) {
        TChessBoard board(Position(c.Fen));
        Play(board, Move("e2", "e4"), 1000);
        ASSERT_TRUE(SaveGame(board, File()));
        TChessBoard loaded;
        ASSERT_TRUE(LoadGame(loaded, File()));
        EXPECT_EQ(loaded.IsOriginalPosition() != 0, c.Original) << c.Fen;
        ASSERT_TRUE(SavePGN(loaded, Dir.File("game.pgn"), 0, "x"));
        // The PGN writer must agree: the FEN tag appears exactly when the start is not the
        // standard one.
        EXPECT_EQ(ReadWholeFile(Dir.File("game.pgn")).find("[FEN") == std::string::npos, c.Original) << c.Fen;
    }
}

TEST_F(NativeFiles, ExtensionNamesTheVariant) {
    const char* expected[] = {".yar", ".ysh", ".ykl", ".yst"};
    for (int variant = 0; variant < 4; ++variant)
        EXPECT_EQ(SavedGameExtension(*MakeBoard(variant, StandardStartPosition())), expected[variant]);
}

TEST_F(NativeFiles, MissingOrUnwritableFilesChangeNothing) {
    TChessBoard board;
    Play(board, Move("d2", "d4"), 0);
    // A file that cannot be opened must be refused before the board is touched, so the move
    // already played is still there.
    EXPECT_FALSE(LoadGame(board, Dir.File("missing.yar")));
    EXPECT_EQ(board.TotalMovesMade(), 1);
    EXPECT_FALSE(SaveGame(board, Dir.File("no/such/folder.yar")));
    EXPECT_FALSE(board.IsGameSaved());
}

TEST_F(NativeFiles, FullDiskLeavesThePreviousSaveWhole) {
    TChessBoard board;
    PlayRandomGame(board, 7, 40);
    const std::string previous = Save(board);
    // The extra move makes the new text longer than the previous save, so a limit of exactly the
    // previous size cannot hold it.
    Play(board, Move("a2", "a3"), 0);
    bool saved = true;
    {
        // Lives in its own block so that the limit's lifetime ends before the file is read back
        // and results are reported.
        TFileSizeLimit fullDisk(previous.size());
        saved = SaveGame(board, File());
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadWholeFile(File()), previous);
}

// A process saving the same game over and over is killed at random moments: the file always holds the
// whole game, never an empty or cut copy.
TEST_F(NativeFiles, KilledMidSaveLeavesAWholeGame) {
    TChessBoard board;
    PlayRandomGame(board, 11, 200);
    const std::string whole = Save(board);
    TRandom random(43);
    for (int run = 0; run < 43; ++run) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child never leaves this loop, so it cannot return into the test runner and run the
        // remaining tests a second time.
        if (saver == 0)
            for (;;) SaveGame(board, File());
        usleep(200 + random.Next(3000));
        // SIGKILL cannot be caught, so the child has no chance to finish or tidy up. Waiting for
        // it ensures that nothing is still writing when the file is read.
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const std::string found = ReadWholeFile(File());
        // Each save writes the same text, so it makes no difference whether the old or the new
        // copy is found. Comparing inside ASSERT_TRUE reports the two sizes and keeps both whole
        // texts out of the log.
        ASSERT_TRUE(found == whole) << "killed in run " << run << ", the file holds " << found.size()
                                    << " of " << whole.size() << " bytes";
    }
}

TEST_F(NativeFiles, ReversibleCountOfAnySizeKeepsTheLayout) {
    // The count comes back limited to the range 0 to 9999: 123456 loads as 9999 and -5 as 0.
    const struct {
        int Count;
        int Loaded;
    } cases[] = {{0, 0}, {99, 99}, {100, 100}, {4321, 4321}, {123456, 9999}, {-5, 0}};
    for (const auto& c : cases) {
        TPosition start = StandardStartPosition();
        start[ReversibleCount] = c.Count;
        TChessBoard board(start);
        Play(board, Move("e2", "e4"), 2000);
        ASSERT_TRUE(SaveGame(board, File()));
        TChessBoard loaded;
        ASSERT_TRUE(LoadGame(loaded, File()));
        EXPECT_EQ(loaded.GetInitialPosition()[ReversibleCount], c.Loaded) << c.Count;
        // The board rows come after the count in the file, so a count with more digits must not
        // shift them. A rook still on a8 shows that they were read from the right place.
        EXPECT_EQ(loaded.GetInitialPosition()[Sq("a8")], BRook) << c.Count;
        EXPECT_EQ(MovesOf(loaded), MovesOf(board)) << c.Count;
    }
}

TEST_F(NativeFiles, UnplayableStartIsRefusedAndIllegalMovesEndTheGame) {
    TChessBoard board;
    std::string text = Save(board);
    // The replacement has the same eight characters in length, so just the king on e1 disappears
    // and the layout stays as it was.
    WriteWholeFile(File(), std::string(text).replace(text.find("RNBQKBNR"), 8, "RNBQ-BNR"));
    TChessBoard noKing;
    // Gives the board a move of its own, so that a refused load which still reset the board would
    // be noticed.
    noKing.MakeMove(Move("e2", "e4"), 1);
    EXPECT_FALSE(LoadGame(noKing, File()));
    EXPECT_EQ(noKing.TotalMovesMade(), 1) << "a refused file leaves the board as it was";
    TKingletBoard kinglet;
    EXPECT_TRUE(LoadGame(kinglet, File())) << "Kinglet plays without kings";
    EXPECT_EQ(kinglet.GetSquare(Sq("e1")), Empty);

    // Black to move while the White king stands in check: Black could take it.
    TChessBoard exposed(Position("4k3/8/8/8/8/8/4r3/4K3 b - - 0 1"));
    // Saving does not judge the position; it is the loader that turns it down.
    ASSERT_TRUE(SaveGame(exposed, File()));
    TChessBoard loaded;
    EXPECT_FALSE(LoadGame(loaded, File()));

    TChessBoard game;
    for (TMove move : {Move("e2", "e4"), Move("e7", "e5"), Move("g1", "f3")}) Play(game, move, 1000);
    text = Save(game);
    // The second move, rewritten as a king's leap, is no legal move: the game ends before it.
    WriteWholeFile(File(), std::string(text).replace(text.find("E7-E5"), 5, "E8-E5"));
    TChessBoard damaged;
    ASSERT_TRUE(LoadGame(damaged, File()));
    // Just E2-E4 is kept. G1-F3 was left intact in the file but is dropped too, since it follows
    // the move that could not be played.
    EXPECT_EQ(damaged.TotalMovesMade(), 1);
}

TEST_F(NativeFiles, LettersThatNameNoPieceLeaveSquaresEmpty) {
    TChessBoard board;
    std::string text = Save(board);
    // The characters stand for files a to h, so x falls on f1 and ? on h1. The knight between them
    // must stay on g1, which shows that an unknown character still uses up its square.
    text.replace(text.find("RNBQKBNR"), 8, "RNBQKxN?");
    WriteWholeFile(File(), text);
    TChessBoard loaded;
    ASSERT_TRUE(LoadGame(loaded, File()));
    EXPECT_EQ(loaded.GetSquare(Sq("f1")), Empty);
    EXPECT_EQ(loaded.GetSquare(Sq("h1")), Empty);
    EXPECT_EQ(loaded.GetSquare(Sq("g1")), WKnight);
}

// A saved game with castling, a promotion and clocks, begun by Black, as the source of damaged files.
std::string SampleGame(TChessBoard& game, const std::string& file) {
    // Replaces whatever game the caller passed in, so that the caller can compare loaded moves
    // with the ones saved here.
    game = TChessBoard(Position("r3k2r/1P6/8/8/8/8/6p1/R3K2R b KQkq - 12 1"));
    PlayRandomGame(game, 7, 40);
    EXPECT_TRUE(SaveGame(game, file));
    return ReadWholeFile(file);
}

bool IsPrefix(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    // The sizes are compared first because std::equal takes its length from part and would
    // otherwise read past the end of whole.
    return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

// A load either succeeds or leaves the fresh board as it was.
void LoadOrKeepFresh(TChessBoard& board, const std::string& file) {
    if (LoadGame(board, file)) return;
    // Expects a board that was at the standard start with no moves before the call. A failed
    // assertion leaves just this helper, and the calling test carries on.
    ASSERT_EQ(board.TotalMovesMade(), 0);
    ASSERT_EQ(board.GetInitialPosition(), StandardStartPosition());
}

// Whatever a loaded board holds, the rules must be able to work on it.
void ExerciseRules(TChessBoard& board) {
    TMoveList list;
    board.GetMoveList(list);
    board.GameStatus();
    board.IsCheck();
    board.GetFEN(0, 0);
}

TEST_F(NativeFiles, FileCutShortAtEveryByteKeepsWhatWasRead) {
    TChessBoard game;
    std::string text = SampleGame(game, File());
    std::vector<std::string> all = MovesOf(game);
    // Makes sure the random game is long enough for the cuts to fall inside many moves.
    ASSERT_GT(all.size(), 20u);
    std::size_t previous = 0;
    for (std::size_t length = 0; length <= text.size(); ++length) {
        WriteWholeFile(File(), text.substr(0, length));
        TChessBoard loaded;
        LoadOrKeepFresh(loaded, File());
        std::vector<std::string> moves = MovesOf(loaded);
        ASSERT_TRUE(IsPrefix(moves, all)) << length;
        // One more byte may add a move but must never lose one that a shorter file already gave.
        // Together with the prefix check this means a half-written move is left out and not read
        // as a different one.
        ASSERT_GE(moves.size(), previous) << length;
        previous = moves.size();
        ExerciseRules(loaded);
    }
    EXPECT_EQ(previous, all.size());
}

TEST_F(NativeFiles, RandomBytesLoadWithoutHarm) {
    TChessBoard game;
    std::string sample = SampleGame(game, File());
    TRandom random(2024);
    for (int round = 0; round < 600; ++round) {
        std::string text;
        // The kind of damage repeats every 3 rounds and the variant every 4, so 12 rounds pair
        // each kind with each variant, and 600 rounds do so 50 times.
        if (round % 3 == 0) {
            text.resize(random.Next(3000));
            for (char& c : text) c = static_cast<char>(random.Next(256));
        } else if (round % 3 == 1) {
            // Valid until some point, random after it.
            text = sample.substr(0, random.Next(static_cast<std::uint32_t>(sample.size())));
            for (int i = random.Next(400); i > 0; --i) text += static_cast<char>(random.Next(256));
        } else {
            // The layout's own characters in random places.
            text = sample;
            // Changes at least one character. The literal holds 14 characters and its closing zero
            // byte, which makes the 15 choices below.
            for (int i = random.Next(30) + 1; i > 0; --i)
                text[random.Next(static_cast<std::uint32_t>(text.size()))] =
                    ".:-*\n ABH09QKk"[random.Next(15)];
        }
        WriteWholeFile(File(), text);
        std::unique_ptr<TChessBoard> loaded = MakeBoard(round % 4, StandardStartPosition());
        LoadOrKeepFresh(*loaded, File());
        // The current move must lie within the record, or stepping through the loaded game would
        // run past its end.
        ASSERT_LE(loaded->LastMoveMade(), loaded->TotalMovesMade());
        ExerciseRules(*loaded);
    }
}

} // namespace
