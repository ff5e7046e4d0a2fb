// The engine as a UCI host sees it: the real program over pipes, started with -uci or switched by its first
// command, and no file written in the folder it runs in.
#include "e2e/engine_process.h"
#include "game/variants/shatranj_board.h"
#include "support/positions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int ReplyMs = 60000; // a generous bound, reached only when something is broken

// Lines up to the first that starts with the prefix, which is returned; nothing when none comes.
std::optional<std::string> ReadUntil(TEngineProcess& engine, const std::string& prefix) {
    while (std::optional<std::string> line = engine.ReadLine(ReplyMs))
        if (line->rfind(prefix, 0) == 0) return line;
    return std::nullopt;
}

class EngineUci : public ::testing::TestWithParam<const char*> {
  protected:
    TTempDirectory Directory;
};

TEST_P(EngineUci, PlaysAGameOnTheHostsClocksAndWritesNoFile) {
    // An options file the engine must not read: with it the searches would be one ply deep.
    std::ofstream(Directory.File("zererore.opt")) << "SearchMethod 0\nLevel 1\nAutoSave On\n";
    const std::string mode = GetParam();
    TEngineProcess engine(YARVO_BINARY, Directory.Path, 0, mode);
    engine.Send("uci\n");
    ASSERT_TRUE(ReadUntil(engine, "uciok"));
    engine.Send(
        "isready\nucinewgame\nposition startpos moves e2e4\ngo wtime 2000 btime 2000 winc 10 binc 10\n");
    ASSERT_TRUE(ReadUntil(engine, "readyok"));
    const std::optional<std::string> best = ReadUntil(engine, "bestmove ");
    ASSERT_TRUE(best);
    EXPECT_NE(best->substr(9, 4), "0000");
    engine.Send("position startpos\ngo depth 4\n");
    const std::optional<std::string> info = ReadUntil(engine, "info depth 4 ");
    ASSERT_TRUE(info);
    EXPECT_NE(info->find(" pv "), std::string::npos) << *info;
    ASSERT_TRUE(ReadUntil(engine, "bestmove "));
    engine.CloseInput();
    EXPECT_EQ(engine.WaitForExit(10000), 0) << "the end of the input ends the engine";
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(Directory.Path))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"zererore.opt"});
}

// The move of a "bestmove" line, played on the board when it is legal there.
bool PlayBestMove(TChessBoard& board, const std::string& line, std::string& moves) {
    const std::string text =
        line.substr(9, line.find(' ', 9) == std::string::npos ? std::string::npos : line.find(' ', 9) - 9);
    if (text.size() < 4 || text == "0000") return false;
    TMove move = MoveOf(text.c_str(), text.size() == 5 ? WQueen : 0);
    if (board.VerifyMove(move) != 0) return false;
    board.MakeMove(move, 1);
    moves += " " + text;
    return true;
}

// With four threads the engine plays legal moves, and a search without end stops on "stop" and "quit".
TEST(EngineUciThreads, FourThreadsPlayLegalMovesAndStopOnStopAndQuit) {
    TTempDirectory directory;
    TEngineProcess engine(YARVO_BINARY, directory.Path, 0, "-uci");
    engine.Send("uci\nsetoption name Threads value 4\nisready\n");
    ASSERT_TRUE(ReadUntil(engine, "readyok"));
    TChessBoard board;
    std::string moves;
    for (int ply = 0; ply < 8; ++ply) {
        engine.Send("position startpos" + (moves.empty() ? "" : " moves" + moves) + "\ngo movetime 150\n");
        const std::optional<std::string> best = ReadUntil(engine, "bestmove ");
        ASSERT_TRUE(best) << "ply " << ply;
        ASSERT_TRUE(PlayBestMove(board, *best, moves)) << *best << " after" << moves;
    }
    engine.Send("position startpos moves" + moves + "\ngo infinite\n");
    ASSERT_TRUE(ReadUntil(engine, "info depth 6 "));
    engine.Send("stop\n");
    const std::optional<std::string> stopped = ReadUntil(engine, "bestmove ");
    ASSERT_TRUE(stopped);
    EXPECT_TRUE(PlayBestMove(board, *stopped, moves)) << *stopped;
    engine.Send("position startpos moves" + moves + "\ngo infinite\n");
    ASSERT_TRUE(ReadUntil(engine, "info depth 6 "));
    engine.Send("quit\n");
    EXPECT_EQ(engine.WaitForExit(10000), 0) << "quit ends a search on four threads";
}

// "searchmoves" keeps the search and its lines to the moves listed, a move that is none is told, and the
// next search chooses from every move again.
TEST(EngineUciSearchmoves, TheSearchKeepsToTheListedMoves) {
    TTempDirectory directory;
    TEngineProcess engine(YARVO_BINARY, directory.Path, 0, "-uci");
    engine.Send(
        "uci\nsetoption name Threads value 2\nposition startpos\ngo depth 5 searchmoves a2a3 b1a3 e2e5\n");
    ASSERT_TRUE(ReadUntil(engine, "uciok"));
    const std::optional<std::string> refusal = ReadUntil(engine, "info string ");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->rfind("info string illegal move in searchmoves: e2e5 (", 0), 0u) << *refusal;
    std::optional<std::string> line;
    int lines = 0;
    while ((line = engine.ReadLine(ReplyMs)) && line->rfind("bestmove ", 0) != 0) {
        const std::size_t pv = line->find(" pv ");
        if (line->rfind("info depth ", 0) != 0 || pv == std::string::npos) continue;
        ++lines;
        const std::string first = line->substr(pv + 4, 4);
        EXPECT_TRUE(first == "a2a3" || first == "b1a3") << *line;
    }
    ASSERT_TRUE(line);
    EXPECT_GE(lines, 5) << "a line for each iteration";
    const std::string best = line->substr(9, 4);
    EXPECT_TRUE(best == "a2a3" || best == "b1a3") << *line;
    engine.Send("position fen 7k/8/6K1/8/8/8/8/1Q6 w - - 0 1\ngo depth 3\n");
    const std::optional<std::string> mate = ReadUntil(engine, "bestmove ");
    ASSERT_TRUE(mate);
    EXPECT_EQ(mate->substr(0, 13), "bestmove b1b8");
    engine.Send("quit\n");
    EXPECT_EQ(engine.WaitForExit(10000), 0);
}

// A host starts a Shatranj game: the variant is offered, its start position is the game's, and the
// engine's moves are Shatranj moves, one after another.
TEST(EngineUciVariant, AShatranjGameStartsAndItsMovesAreShatranjMoves) {
    TTempDirectory directory;
    TEngineProcess engine(YARVO_BINARY, directory.Path, 0, "-uci");
    engine.Send("uci\n");
    ASSERT_TRUE(ReadUntil(engine, "option name UCI_Variant type combo default chess var chess "));
    ASSERT_TRUE(ReadUntil(engine, "uciok"));
    engine.Send("setoption name UCI_Variant value shatranj\nucinewgame\nisready\n");
    ASSERT_TRUE(ReadUntil(engine, "readyok"));
    TShatranjBoard board;
    std::string moves;
    for (int ply = 0; ply < 6; ++ply) {
        engine.Send("position startpos" + (moves.empty() ? "" : " moves" + moves) + "\ngo depth 3\n");
        const std::optional<std::string> best = ReadUntil(engine, "bestmove ");
        ASSERT_TRUE(best) << "ply " << ply;
        ASSERT_TRUE(PlayBestMove(board, *best, moves)) << *best << " after" << moves;
    }
    engine.Send("position startpos moves e2e4\nisready\n");
    const std::optional<std::string> refusal = ReadUntil(engine, "info string ");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal, "info string illegal move: e2e4 (A Pawn moves one square forward)");
    engine.CloseInput();
    EXPECT_EQ(engine.WaitForExit(10000), 0);
}

INSTANTIATE_TEST_SUITE_P(StartedAs, EngineUci, ::testing::Values("-uci", "--uci", "-w"));

} // namespace
