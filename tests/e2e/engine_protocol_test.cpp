// The engine as a host sees it: the real program over pipes, every line it writes checked.
#include "e2e/engine_process.h"
#include "game/chess_board.h"
#include "game/native_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

namespace {

constexpr int ReplyMs = 60000; // a generous bound, reached only when something is broken
constexpr int ExitMs = 10000;

// A short time control for the engine: 5 s for 40 moves and 5 s on each clock.
const char* const FastGame = "level 40 0:05 0\ntime 500\notim 500\n";

TMove WireMove(const std::string& text) {
    TMove move;
    move.From = static_cast<std::int8_t>(SquareOf(text[0] - 'a' + 1, text[1] - '0'));
    move.To = static_cast<std::int8_t>(SquareOf(text[2] - 'a' + 1, text[3] - '0'));
    move.Promote = text.size() > 4 ? static_cast<std::int8_t>(TChessBoard::ToPieceValue(static_cast<char>(
                                         std::toupper(static_cast<unsigned char>(text[4])))))
                                   : static_cast<std::int8_t>(WQueen);
    return move;
}

// The board after the given moves from the start, each checked as it is played.
TChessBoard BoardAfter(std::initializer_list<const char*> moves) {
    TChessBoard board;
    for (const char* move : moves) {
        EXPECT_EQ(board.VerifyMove(WireMove(move)), 0) << move;
        board.MakeMove(WireMove(move), 1);
    }
    return board;
}

class EngineProtocol : public ::testing::Test {
  protected:
    // Starts the engine in its own directory, with an options file when one is given, and with its address
    // space capped when a limit is given.
    void Start(const std::string& options = "", long addressSpaceKiB = 0) {
        if (!options.empty()) std::ofstream(Directory.File("zererore.opt")) << options;
        Engine = std::make_unique<TEngineProcess>(YARVO_BINARY, Directory.Path, addressSpaceKiB);
    }

    // The engine's move, checked to have the form "move xxxx" and to be legal on the board.
    std::string ExpectLegalMove(TChessBoard& board) {
        const std::optional<std::string> reply = Engine->ReadReply(ReplyMs);
        if (!reply) {
            ADD_FAILURE() << "no move";
            return "";
        }
        EXPECT_EQ(reply->substr(0, 5), "move ") << *reply;
        const std::string move = reply->substr(5);
        EXPECT_TRUE(move.size() == 4 || move.size() == 5) << *reply;
        EXPECT_EQ(board.VerifyMove(WireMove(move)), 0) << *reply;
        board.MakeMove(WireMove(move), 1);
        return move;
    }

    // A move from a square to itself is refused in every position; that its answer is the very next
    // line shows that the engine wrote nothing for the commands before it.
    void ExpectNothingWrittenBefore() {
        Engine->Send("a1a1\n");
        const std::optional<std::string> line = Engine->ReadLine(ReplyMs);
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(line->rfind("Illegal move (", 0), 0u) << *line;
        EXPECT_EQ(line->substr(line->size() - 8), "): a1a1 ") << *line;
    }

    void ExpectQuitEndsTheEngine() {
        Engine->Send("quit\n");
        EXPECT_EQ(Engine->WaitForExit(ExitMs), std::optional<int>(0));
    }

    TChessBoard SavedGame() {
        TChessBoard board;
        EXPECT_TRUE(LoadGame(board, Directory.File("AutoSave1.yar")));
        return board;
    }

    TTempDirectory Directory;
    std::unique_ptr<TEngineProcess> Engine;
};

} // namespace

TEST_F(EngineProtocol, NewThenAMoveIsAnsweredWithALegalMove) {
    Start();
    Engine->Send(std::string("new\n") + FastGame + "e2e4\n");
    TChessBoard board = BoardAfter({"e2e4"});
    ExpectLegalMove(board);
    ExpectQuitEndsTheEngine();
}

// Without a time control from the host the engine keeps the seconds per move of its options.
TEST_F(EngineProtocol, SecondsPerMoveFromTheOptionsEndTheSearch) {
    Start("Time(permove) 1\n");
    Engine->Send("new\ne2e4\n");
    TChessBoard board = BoardAfter({"e2e4"});
    ExpectLegalMove(board);
    ExpectQuitEndsTheEngine();
}

TEST_F(EngineProtocol, ForceRecordsMovesWithoutAnsweringAndGoPlaysTheSideToMove) {
    Start();
    Engine->Send(std::string("new\n") + FastGame + "force\ne2e4\ne7e5\n");
    ExpectNothingWrittenBefore();
    Engine->Send("go\n");
    TChessBoard board = BoardAfter({"e2e4", "e7e5"});
    ExpectLegalMove(board);
    ExpectQuitEndsTheEngine();
}

// A host forfeits a false draw claim. The kings walk out and back twice: the men stand as after 2...e5 a
// third time, but castling has gone since the first, so the engine plays on; knights out and back twice
// bring the start position back a third time, rights and all, which the engine claims.
TEST_F(EngineProtocol, RepetitionIsClaimedOnlyWithTheSameRights) {
    Start();
    const auto walk = {"e2e4", "e7e5", "e1e2", "e8e7", "e2e1", "e7e8", "e1e2", "e8e7", "e2e1", "e7e8"};
    std::string moves;
    for (const char* move : walk) moves += std::string(move) + "\n";
    Engine->Send(std::string("new\n") + FastGame + "force\n" + moves + "go\n");
    TChessBoard board = BoardAfter(walk);
    ExpectLegalMove(board);
    Engine->Send("new\nforce\ng1f3\ng8f6\nf3g1\nf6g8\ng1f3\ng8f6\nf3g1\nf6g8\ngo\n");
    EXPECT_EQ(Engine->ReadReply(ReplyMs), std::optional<std::string>("1/2-1/2 {Draw by repetition}"));
    ExpectQuitEndsTheEngine();
}

TEST_F(EngineProtocol, LevelInBothFormsIsTraced) {
    Start("Verbose On\n");
    Engine->Send("level 40 5 0\nlevel 0 2 12\nlevel 40 0:30 0\n");
    ExpectQuitEndsTheEngine();
    const std::string trace = ReadWholeFile(Directory.File("verbose.txt"));
    for (const char* line :
         {"ChampTime 300\nChampMoves 40\n", "ChampTime 120\nChampMoves 0\n", "ChampTime 30\nChampMoves 40\n"})
        EXPECT_NE(trace.find(line), std::string::npos) << line << "in\n" << trace;
}

// "time" is the clock of the side not to move, "otim" that of the side to move; the saved game keeps
// each mover's clock.
TEST_F(EngineProtocol, TimeAndOtimSetTheClocks) {
    Start();
    Engine->Send("new\nforce\nlevel 40 5 0\n"
                 "otim 20000\ne2e4\n"
                 "otim 23456\ne7e5\n"
                 "time 30000\notim 1000\ng1f3\nb8c6\n");
    ExpectNothingWrittenBefore();
    ExpectQuitEndsTheEngine();
    TChessBoard saved = SavedGame();
    ASSERT_EQ(saved.TotalMovesMade(), 4);
    EXPECT_EQ(saved.GetWhiteClockHistory(1), 200000);
    EXPECT_EQ(saved.GetBlackClockHistory(2), 234000);
    EXPECT_EQ(saved.GetWhiteClockHistory(3), 10000);
    EXPECT_EQ(saved.GetBlackClockHistory(4), 300000) << "time 30000 with White to move is Black's clock";
}

TEST_F(EngineProtocol, PromotionLettersInEitherCase) {
    for (const char* letter : {"q", "N", "r", "b"}) {
        SCOPED_TRACE(letter);
        Start();
        Engine->Send(std::string("new\nedit\n#\nKa1\nPe7\nc\nKh1\n.\ne7e8") + letter + "\n");
        ExpectNothingWrittenBefore();
        ExpectQuitEndsTheEngine();
        const TChessBoard saved = SavedGame();
        const int expected = TChessBoard::ToPieceValue(static_cast<char>(std::toupper(letter[0])));
        EXPECT_EQ(saved.GetSquare(SquareOf(5, 8)), expected);
        Engine.reset();
        // A new session numbers its games after those saved before, so the next run's game is AutoSave1
        // again only once this one is gone.
        std::filesystem::remove(Directory.File("AutoSave1.yar"));
    }
}

TEST_F(EngineProtocol, IllegalMoveIsAnsweredWithItsReasonAndChangesNothing) {
    Start();
    struct Case {
        const char* Token;
        const char* Shown;
    };
    for (const Case c : {Case{"e2e5", "e2e5 "}, Case{"e2e5q", "e2e5q"}, Case{"e1e2", "e1e2 "}}) {
        Engine->Send(std::string("new\n") + c.Token + "\n");
        const std::optional<std::string> line = Engine->ReadLine(ReplyMs);
        TChessBoard board;
        const std::string reason = GetReason(board.VerifyMove(WireMove(c.Token)));
        EXPECT_EQ(line, "Illegal move (" + reason + "): " + c.Shown);
    }
    Engine->Send(std::string(FastGame) + "e2e4\n");
    TChessBoard board = BoardAfter({"e2e4"});
    ExpectLegalMove(board);
    ExpectQuitEndsTheEngine();
}

TEST_F(EngineProtocol, EditedPositionKeepsCastlingOnlyWhereKingAndRookStand) {
    Start();
    Engine->Send("new\nedit\n#\nKe1\nRa1\nc\nKe8\n.\ne1c1\n");
    ExpectNothingWrittenBefore();
    Engine->Send("e8c8\n");
    const std::optional<std::string> refused = Engine->ReadLine(ReplyMs);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->rfind("Illegal move (", 0), 0u) << *refused;
    ExpectQuitEndsTheEngine();
    const TChessBoard saved = SavedGame();
    EXPECT_EQ(saved.TotalMovesMade(), 1);
    EXPECT_EQ(saved.GetSquare(SquareOf(3, 1)), WKing);
    EXPECT_EQ(saved.GetSquare(SquareOf(4, 1)), WRook);
    EXPECT_EQ(saved.GetSquare(SquareOf(5, 8)), BKing);
}

// The host announces Black to move by a2a3 before "edit".
TEST_F(EngineProtocol, EditAfterA2A3HasBlackToMove) {
    Start();
    Engine->Send("new\nforce\na2a3\nedit\n#\nKe1\nc\nKe8\n.\ne8d8\n");
    ExpectNothingWrittenBefore();
    ExpectQuitEndsTheEngine();
    const TChessBoard saved = SavedGame();
    EXPECT_EQ(saved.GetSquare(SquareOf(4, 8)), BKing);
    EXPECT_EQ(saved.GetMover(), 0);
}

// Positions the rules cannot play are refused and the game goes on from the board before.
TEST_F(EngineProtocol, UnplayableEditedPositionsAreRefused) {
    Start();
    for (const char* position : {"#\nKe1\n.\n", "#\nKe1\nKe2\nc\nKe8\n.\n", "#\nKe1\nPa8\nc\nKe8\n.\n",
                                 "#\nKe1\nQe7\nc\nKe8\n.\n", "#\nKz9\nK\nKe\nKe1\n.\n"}) {
        SCOPED_TRACE(position);
        Engine->Send(std::string("new\nforce\nedit\n") + position);
        EXPECT_EQ(Engine->ReadLine(ReplyMs), std::optional<std::string>("tellusererror Illegal position"));
        Engine->Send("e2e4\n");
        ExpectNothingWrittenBefore();
    }
    ExpectQuitEndsTheEngine();
}

// A host that stays with the first protocol (it names no later one) sees these ignored; "protover 2" would
// start the second protocol, which answers them.
TEST_F(EngineProtocol, CommandsOfLaterProtocolsAndTheHostsResultAreIgnored) {
    Start();
    Engine->Send("xboard\nprotover 1\naccepted setboard\nrejected usermove\nping 7\nrandom\ncomputer\n"
                 "name Fairy-Max\nrating 2100 1900\nics -\nst 5\nsd 4\nmemory 64\n?\nnew\nforce\n"
                 "result 1-0 {White mates}\nresult 1/2-1/2 {xboard exit}\n");
    ExpectNothingWrittenBefore();
    ExpectQuitEndsTheEngine();
}

TEST_F(EngineProtocol, EndOfInputEndsTheEngine) {
    for (const char* input : {"", "new\nforce\ne2e4\n", "new\nedit\n#\nKe1\n", "level 40\n", "new\ntime"}) {
        SCOPED_TRACE(input);
        Start();
        Engine->Send(input);
        Engine->CloseInput();
        EXPECT_EQ(Engine->WaitForExit(ExitMs), std::optional<int>(0));
        Engine.reset();
    }
}

// Once the host has closed the engine's input nobody will read a move: the search stops at once and the
// engine ends, however long the move could have taken (90 s here).
TEST_F(EngineProtocol, EndOfInputDuringASearchEndsTheEngineAtOnce) {
    Start();
    Engine->Send("new\npost\nlevel 0 60 0\ne2e4\n");
    const std::optional<std::string> thinking = Engine->ReadLine(ReplyMs);
    ASSERT_TRUE(thinking && IsThinkingLine(*thinking)) << thinking.value_or("nothing");
    Engine->CloseInput();
    EXPECT_EQ(Engine->WaitForExit(ExitMs), std::optional<int>(0));
}

// XBoard sends "new" before every game: the old searcher's table is freed before the new one is made,
// so that memory holds one table, not two.
// GCC tells of the address sanitizer by a macro, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_UNDER_ADDRESS_SANITIZER 1
#endif
#endif

TEST_F(EngineProtocol, NewGameHoldsOneHashTableAtATime) {
#if defined(ENGINE_UNDER_ADDRESS_SANITIZER)
    GTEST_SKIP() << "the address sanitizer keeps freed memory in quarantine";
#endif
    constexpr long TableKiB = 65536;
    Start("HashTableSize(K) " + std::to_string(TableKiB) + "\n");
    ExpectNothingWrittenBefore();
    const std::optional<long> start = Engine->PeakResidentKiB();
    ASSERT_TRUE(start.has_value());
    EXPECT_GT(*start, TableKiB) << "the table is in memory";
    Engine->Send("new\nnew\n");
    ExpectNothingWrittenBefore();
    const std::optional<long> peak = Engine->PeakResidentKiB();
    ASSERT_TRUE(peak.has_value());
    EXPECT_LT(*peak - *start, TableKiB / 2) << "peak " << *peak << " KiB after one of " << *start << " KiB";
    ExpectQuitEndsTheEngine();
}

// A table the memory cannot hold (256 MiB asked for, 300 MB of address space for everything) is halved
// until it fits: the engine plays, and its trace tells of the smaller table.
TEST_F(EngineProtocol, HashTableBeyondTheMemoryIsReducedToFit) {
#if defined(ENGINE_UNDER_ADDRESS_SANITIZER)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#endif
    Start("HashTableSize(K) 262144\nVerbose On\n", 300000);
    Engine->Send(std::string("new\n") + FastGame + "e2e4\n");
    TChessBoard board = BoardAfter({"e2e4"});
    ExpectLegalMove(board);
    ExpectQuitEndsTheEngine();
    const std::string trace = ReadWholeFile(Directory.File("verbose.txt"));
    EXPECT_NE(trace.find("Requested Hash Size: 268435456\nNot enough memory: Hash Size reduced to "),
              std::string::npos)
        << trace.substr(0, 2000);
}

// Nobody can answer "Save Game?" in engine mode: the engine answers it itself and ends.
TEST_F(EngineProtocol, QuitEndsTheEngineWithUnsavedMoves) {
    Start("AutoSave Off\nVerbose On\n");
    Engine->Send("new\nforce\ne2e4\ne7e5\n");
    ExpectQuitEndsTheEngine();
    const std::string trace = ReadWholeFile(Directory.File("verbose.txt"));
    EXPECT_NE(trace.find("Quit Yarvo: Save Game?\nAnswered 6\n"), std::string::npos) << trace;
}

TEST_F(EngineProtocol, OverLongTokensAreCutAndTheEngineGoesOn) {
    Start();
    const std::string longWord(5000, 'x');
    Engine->Send("new\nforce\n" + longWord + "\ne2e4\n" + "e2e4" + longWord + "\nedit\n#\nKe1" + longWord +
                 "\nc\nK" + longWord + "\nKe8\n.\n");
    // The over-long move token, cut, is refused for its fifth letter, which names no piece to promote to.
    EXPECT_EQ(Engine->ReadLine(ReplyMs),
              std::optional<std::string>(
                  "Illegal move (A Pawn may only be promoted to a Queen, Rook, Bishop or Knight): e2e4x"));
    ExpectNothingWrittenBefore();
    Engine->Send("e8d8\n");
    ExpectNothingWrittenBefore();
    ExpectQuitEndsTheEngine();
    const TChessBoard saved = SavedGame();
    EXPECT_EQ(saved.GetSquare(SquareOf(5, 1)), WKing);
    EXPECT_EQ(saved.GetSquare(SquareOf(4, 8)), BKing);
}

TEST_F(EngineProtocol, SigintIsIgnored) {
    Start();
    Engine->Send(std::string("new\n") + FastGame);
    ExpectNothingWrittenBefore();
    Engine->Signal(SIGINT);
    Engine->Send("e2e4\n");
    Engine->Signal(SIGINT);
    TChessBoard board = BoardAfter({"e2e4"});
    ExpectLegalMove(board);
    Engine->Signal(SIGINT);
    ExpectNothingWrittenBefore();
    ExpectQuitEndsTheEngine();
}

TEST_F(EngineProtocol, ThinkingLinesOnlyWithPost) {
    Start();
    Engine->Send(std::string("new\nnopost\n") + FastGame + "e2e4\n");
    const std::optional<std::string> quiet = Engine->ReadLine(ReplyMs);
    ASSERT_TRUE(quiet.has_value());
    EXPECT_EQ(quiet->rfind("move ", 0), 0u) << *quiet;

    Engine->Send(std::string("new\npost\n") + "level 40 0:30 0\ntime 3000\notim 3000\ne2e4\n");
    int thinking = 0;
    std::optional<std::string> line;
    while ((line = Engine->ReadLine(ReplyMs)) && IsThinkingLine(*line)) ++thinking;
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->rfind("move ", 0), 0u) << *line;
    EXPECT_GT(thinking, 0);
    ExpectQuitEndsTheEngine();
}

// After its move the engine ponders on the host's time; a command from the host ends that search at
// once, and the engine then answers the host's move with a legal move of its own.
TEST_F(EngineProtocol, PonderingStopsWhenTheHostSpeaks) {
    Start();
    Engine->Send(std::string("new\nhard\nnopost\n") + FastGame + "e2e4\n");
    TChessBoard board = BoardAfter({"e2e4"});
    ExpectLegalMove(board);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto sent = std::chrono::steady_clock::now();
    Engine->Send("a1a1\n");
    const std::optional<std::string> refused = Engine->ReadLine(ReplyMs);
    const auto latency =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - sent);
    ASSERT_TRUE(refused.has_value()) << "the ponder search went on";
    EXPECT_EQ(refused->rfind("Illegal move (", 0), 0u) << *refused;
    RecordProperty("PonderStopMicroseconds", static_cast<int>(latency.count()));
    std::printf("ponder search answered the host after %lld us\n", static_cast<long long>(latency.count()));

    TMoveList replies;
    board.GetMoveList(replies);
    ASSERT_GT(replies.GetCount(), 0);
    const TMove reply = replies.Get(1);
    const std::string text = {
        static_cast<char>('a' + FileOf(reply.From) - 1), static_cast<char>('0' + RankOf(reply.From)),
        static_cast<char>('a' + FileOf(reply.To) - 1), static_cast<char>('0' + RankOf(reply.To))};
    board.MakeMove(WireMove(text), 1);
    Engine->Send("time 500\notim 500\n" + text + "\n");
    ExpectLegalMove(board);
    ExpectQuitEndsTheEngine();
}
