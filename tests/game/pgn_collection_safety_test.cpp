// A PGN collection survives a save that fails: a full disk or a kill in the middle of the write leaves
// every game that was in it, and no game cut short.
#include "game/pgn.h"

#include "game_files_test_support.h"
#include "support/disk_faults.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class PGNCollections : public ::testing::Test {
  protected:
    std::string Collection() const { return Dir.File("games.pgn"); }

    // A collection of games played at random, as a user's file of many saved games.
    std::string WriteCollection(int games) {
        for (int i = 0; i < games; ++i) {
            TChessBoard board;
            PlayRandomGame(board, static_cast<std::uint32_t>(i + 1), 60);
            EXPECT_TRUE(SavePGN(board, Collection(), i > 0, "Game " + std::to_string(i + 1)));
        }
        return ReadWholeFile(Collection());
    }

    TTempDirectory Dir;
};

TEST_F(PGNCollections, SaveOnAFullDiskLeavesTheFileAsItWas) {
    struct TCase {
        const char* Name;
        int Append;
        bool Existed;
    } cases[] = {
        {"replacing a collection", 0, true},
        {"appending to a collection", 1, true},
        {"appending to a new file", 1, false},
        {"writing a new file", 0, false},
    };
    TChessBoard game;
    PlayRandomGame(game, 99, 120);
    for (const TCase& c : cases) {
        fs::remove(Collection());
        const std::string previous = c.Existed ? WriteCollection(5) : "";
        game.SetGameSaved(0);
        bool saved = true;
        {
            // The disk fills 100 bytes into the game's text.
            TFileSizeLimit fullDisk((c.Append ? previous.size() : 0) + 100);
            saved = SavePGN(game, Collection(), c.Append, "Cut short");
        }
        EXPECT_FALSE(saved) << c.Name;
        EXPECT_FALSE(game.IsGameSaved()) << c.Name;
        EXPECT_EQ(fs::exists(Collection()), c.Existed) << c.Name;
        if (c.Existed) EXPECT_EQ(ReadWholeFile(Collection()), previous) << c.Name;
        EXPECT_FALSE(fs::exists(Collection() + ".new")) << c.Name;
    }
}

// A process saving over the collection again and again is killed at random moments: the file always
// holds the whole collection or the whole new game, never an empty or cut file.
TEST_F(PGNCollections, KilledWhileReplacingLeavesAWholeFile) {
    const std::string collection = WriteCollection(20);
    TChessBoard game;
    PlayRandomGame(game, 7, 200);
    ASSERT_TRUE(SavePGN(game, Dir.File("alone.pgn"), 0, "Alone"));
    const std::string alone = ReadWholeFile(Dir.File("alone.pgn"));
    TRandom random(17);
    for (int run = 0; run < 30; ++run) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0)
            for (;;) SavePGN(game, Collection(), 0, "Alone");
        usleep(200 + random.Next(3000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const std::string found = ReadWholeFile(Collection());
        ASSERT_TRUE(found == alone || found == collection)
            << "killed in run " << run << ", the file holds " << found.size() << " bytes";
    }
}

} // namespace
