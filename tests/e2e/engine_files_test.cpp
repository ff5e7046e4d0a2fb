// The engine's own files as a host runs it: two engines of a match in one folder keep their games apart,
// and a full disk is told to the host.
#include "e2e/engine_process.h"
#include "game/chess_board.h"
#include "game/native_file.h"
#include "support/disk_faults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int ReplyMs = 60000; // a generous bound, reached only when something is broken
constexpr int ExitMs = 10000;

// A short time control: 5 s for 40 moves and 5 s on each clock.
const char* const FastGame = "level 40 0:05 0\ntime 500\notim 500\n";

// The first move of each auto-saved game in the folder, as from and to squares.
std::set<int> FirstMovesSaved(const std::string& folder) {
    std::set<int> moves;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.path().filename().string().starts_with("AutoSave")) continue;
        TChessBoard board;
        if (LoadGame(board, entry.path().string()) && board.TotalMovesMade() > 0)
            moves.insert(board.GetMove(1).From * 100 + board.GetMove(1).To);
    }
    return moves;
}

std::string NextReply(TEngineProcess& engine) {
    return engine.ReadReply(ReplyMs).value_or("(nothing)");
}

class EngineFiles : public ::testing::Test {
  protected:
    void SetUp() override { std::ofstream(Directory.File("zererore.opt")) << "Openings Off\n"; }
    TTempDirectory Directory;
};

// Both engines start before either has played, as XBoard starts a match.
TEST_F(EngineFiles, TwoEnginesInOneFolderKeepBothGames) {
    TEngineProcess first(YARVO_BINARY, Directory.Path);
    TEngineProcess second(YARVO_BINARY, Directory.Path);
    first.Send(std::string("new\n") + FastGame + "e2e4\n");
    second.Send(std::string("new\n") + FastGame + "d2d4\n");
    EXPECT_EQ(NextReply(first).substr(0, 5), "move ");
    EXPECT_EQ(NextReply(second).substr(0, 5), "move ");
    for (TEngineProcess* engine : {&first, &second}) {
        engine->Send("quit\n");
        EXPECT_EQ(engine->WaitForExit(ExitMs), std::optional<int>(0));
    }
    EXPECT_EQ(FirstMovesSaved(Directory.Path), (std::set<int>{5254, 4244})) << "e2e4 and d2d4";
}

// The engine's files cannot grow past 300 bytes, fewer than a game of one move: the host is told once
// in the game, and the game goes on.
TEST_F(EngineFiles, FailedAutoSaveIsToldToTheHostOnce) {
    std::unique_ptr<TEngineProcess> engine;
    {
        TFileSizeLimit fullDisk(300);
        engine = std::make_unique<TEngineProcess>(YARVO_BINARY, Directory.Path);
    }
    engine->Send(std::string("new\n") + FastGame + "e2e4\n");
    const std::string told = NextReply(*engine);
    EXPECT_EQ(
        told.rfind("telluser The auto-saved game could not be written to " + Directory.Path + "/AutoSave", 0),
        0u)
        << told;
    EXPECT_NE(told.find(": File too large."), std::string::npos) << told;
    EXPECT_EQ(NextReply(*engine).substr(0, 5), "move ")
        << "the engine's own move, saved in vain, is not told";
    engine->Send("quit\n");
    EXPECT_EQ(engine->WaitForExit(ExitMs), std::optional<int>(0));
}

} // namespace
