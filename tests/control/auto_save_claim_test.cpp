// Copies of the program sharing a working folder (two engines of a match, two windows) each keep their own
// auto-saved games: a game claims its file when it starts, and a name another copy holds is passed over.
#include "control/auto_save_names.h"
#include "game/native_file.h"
#include "support/game_harness.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* Options = "HashTableSize(K) 64 Openings Off AutoSave On";

// One copy of the program in the folder: its own session, platform and controller.
struct TProgramCopy {
    explicit TProgramCopy(const std::string& folder) : Session(folder), Game(Platform, Session) {}
    void Play(const char* text) {
        TMove move;
        move.From = static_cast<std::int8_t>((text[0] - 'a' + 1) * 10 + (text[1] - '0'));
        move.To = static_cast<std::int8_t>((text[2] - 'a' + 1) * 10 + (text[3] - '0'));
        ASSERT_EQ(Game.VerifyMove(move), 0) << text;
        Game.MakeMove(move);
    }
    TSession Session;
    TScriptedPlatform Platform;
    TGameController Game;
};

// The first move of the game saved in the file, as "e2e4".
std::string FirstMoveIn(const std::string& path) {
    TChessBoard board;
    if (!LoadGame(board, path) || board.TotalMovesMade() < 1) return "";
    const TMove move = board.GetMove(1);
    return {static_cast<char>('a' + move.From / 10 - 1), static_cast<char>('0' + move.From % 10),
            static_cast<char>('a' + move.To / 10 - 1), static_cast<char>('0' + move.To % 10)};
}

std::set<std::string> AutoSavedFiles(const std::string& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("AutoSave")) names.insert(entry.path().filename());
    return names;
}

class AutoSaveClaims : public ::testing::Test {
  protected:
    void SetUp() override { WriteWholeFile(Folder.File(OptionsFileName), Options); }
    TTempDirectory Folder;
};

// Both copies start before either has moved; each game, and a new game of the first copy, keeps its own
// file.
TEST_F(AutoSaveClaims, TwoCopiesInOneFolderKeepEveryGame) {
    TProgramCopy first(Folder.Path);
    TProgramCopy second(Folder.Path);
    EXPECT_NE(first.Game.CurrentGameNumber(), second.Game.CurrentGameNumber());
    first.Play("e2e4");
    second.Play("d2d4");
    first.Platform.DialogScripts.push_back([](TDialog&) { return IdOk; });
    first.Game.CmNewGame();
    EXPECT_NE(first.Game.CurrentGameNumber(), second.Game.CurrentGameNumber())
        << "the new game passes the other copy's name";
    first.Play("c2c4");
    EXPECT_EQ(FirstMoveIn(Folder.File(AutoSaveName(0, 1))), "e2e4");
    EXPECT_EQ(FirstMoveIn(Folder.File(AutoSaveName(1, 1))), "d2d4");
    EXPECT_EQ(FirstMoveIn(Folder.File(AutoSaveName(2, 1))), "c2c4");
}

// Processes started at the same moment, as a match starts its two engines.
TEST_F(AutoSaveClaims, ProcessesStartedTogetherKeepEveryGame) {
    const std::vector<const char*> firstMoves{"e2e4", "d2d4", "c2c4", "g1f3", "b2b3", "f2f4"};
    for (int run = 0; run < 5; ++run) {
        for (const std::string& name : AutoSavedFiles(Folder.Path)) fs::remove(Folder.File(name));
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        std::vector<pid_t> copies;
        for (const char* move : firstMoves) {
            const pid_t copy = fork();
            ASSERT_GE(copy, 0);
            if (copy == 0) {
                close(start[1]);
                char go = 0;
                // Every copy waits until the pipe is closed, so they all start at once.
                if (read(start[0], &go, 1) < 0) _exit(2);
                {
                    TProgramCopy program(Folder.Path);
                    program.Play(move);
                }
                _exit(0);
            }
            copies.push_back(copy);
        }
        close(start[0]);
        close(start[1]);
        for (pid_t copy : copies) {
            int status = 0;
            waitpid(copy, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        std::set<std::string> saved;
        for (const std::string& name : AutoSavedFiles(Folder.Path))
            saved.insert(FirstMoveIn(Folder.File(name)));
        EXPECT_EQ(saved, std::set<std::string>(firstMoves.begin(), firstMoves.end())) << "run " << run;
    }
}

// A claimed name whose game never had a move is given back, so games without moves leave no files.
TEST_F(AutoSaveClaims, GameWithoutMovesLeavesNoFile) {
    {
        TProgramCopy program(Folder.Path);
        EXPECT_EQ(AutoSavedFiles(Folder.Path), std::set<std::string>{"AutoSave0.yar"}) << "claimed at start";
        program.Platform.DialogScripts.push_back([](TDialog&) { return IdOk; });
        program.Game.CmNewGame();
        EXPECT_EQ(AutoSavedFiles(Folder.Path), std::set<std::string>{"AutoSave1.yar"});
        program.Play("e2e4");
        program.Platform.DialogScripts.push_back([](TDialog&) { return IdOk; });
        program.Game.CmNewGame();
        EXPECT_EQ(AutoSavedFiles(Folder.Path), (std::set<std::string>{"AutoSave1.yar", "AutoSave2.yar"}));
    }
    EXPECT_EQ(AutoSavedFiles(Folder.Path), std::set<std::string>{"AutoSave1.yar"});
    WriteWholeFile(Folder.File(OptionsFileName), "HashTableSize(K) 64 AutoSave Off");
    {
        TProgramCopy program(Folder.Path);
        program.Play("e2e4");
    }
    EXPECT_EQ(AutoSavedFiles(Folder.Path), std::set<std::string>{"AutoSave1.yar"}) << "saves switched off";
}

TEST(AutoSaveNames, ClaimTakesTheFirstFreeNumberOfTheVariant) {
    TTempDirectory folder;
    WriteWholeFile(folder.File("AutoSave3.yar"), "another copy's game");
    fs::create_symlink("elsewhere", folder.File("AutoSave4.yar"));
    EXPECT_EQ(ClaimAutoSaveNumber(folder.Path, 3, 1), 5) << "a file or a link holds its name";
    EXPECT_EQ(ClaimAutoSaveNumber(folder.Path, 3, 1), 6);
    EXPECT_EQ(ClaimAutoSaveNumber(folder.Path, 3, 3), 3) << "another variant's name is free";
    EXPECT_EQ(ReadWholeFile(folder.File("AutoSave3.yar")), "another copy's game");
    EXPECT_EQ(ReadWholeFile(folder.File("AutoSave5.yar")), "");
    EXPECT_FALSE(fs::exists(folder.File("elsewhere")));
    EXPECT_EQ(ClaimAutoSaveNumber("/nonexistent/folder", 0, 1), std::nullopt);
}

} // namespace
