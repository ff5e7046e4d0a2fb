// Each game runs on the session it is given: its folder, its mode and its logs, which it hands to its
// searcher.
#include "support/game_harness.h"

#include <filesystem>

class SessionOfTheGame : public TGameTest {};

// Two games in one process on sessions of their own: nothing of one reaches the other.
TEST(Session, TwoGamesKeepTheirFoldersAndLogsApart) {
    TTempDirectory firstFolder, secondFolder;
    TSession first(firstFolder.Path), second(secondFolder.Path);
    WriteWholeFile(first.OptionsPath, "HashTableSize(K) 64\nVerbose On\nLevel 3\n");
    WriteWholeFile(second.OptionsPath, "HashTableSize(K) 64\nLevel 5\n");
    TScriptedPlatform firstPlatform, secondPlatform;
    TGameController firstGame(firstPlatform, first);
    TGameController secondGame(secondPlatform, second);

    EXPECT_EQ(first.Logs.Verbose, 1);
    EXPECT_EQ(second.Logs.Verbose, 0);
    EXPECT_EQ(firstGame.Settings.Level, 3);
    EXPECT_EQ(secondGame.Settings.Level, 5);
    EXPECT_TRUE(std::filesystem::exists(firstFolder.File("verbose.txt")));
    EXPECT_FALSE(std::filesystem::exists(secondFolder.File("verbose.txt")));

    secondGame.Settings.Level = 7;
    ASSERT_TRUE(secondGame.WriteOptions());
    EXPECT_NE(ReadWholeFile(second.OptionsPath).find("Level 7\n"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(first.OptionsPath), "HashTableSize(K) 64\nVerbose On\nLevel 3\n");
}

TEST_F(SessionOfTheGame, SearcherRunsInTheModeAndLogsOfItsGame) {
    Session.WinBoard = 1;
    StartGame("HashTableSize(K) 64\nVerbose On\nShowAnalysis On\n");
    const TSearchMode& mode = Game->CurrentSearcher()->GetMode();
    EXPECT_TRUE(Game->Rules.SearchKeepsOwnTime);
    EXPECT_EQ(mode.Pondering, 0);
    EXPECT_EQ(mode.ShowThinking, 1);
    EXPECT_EQ(mode.Logs.Verbose, 1);
    EXPECT_EQ(mode.Logs.VerbosePath, Directory.File("verbose.txt"));
    EXPECT_NE(ReadWholeFile(Directory.File("verbose.txt")).find("Requested Hash Size: 65536\n"),
              std::string::npos)
        << "the table's sizing goes to the game's trace";
}

// Pondering starts and ends on the controller, and the searcher, a new one too, follows at once.
TEST_F(SessionOfTheGame, PonderingReachesTheSearcher) {
    StartGame();
    Game->SetPondering(1);
    EXPECT_EQ(Game->CurrentSearcher()->GetMode().Pondering, 1);
    Game->ReplaceSearcher();
    EXPECT_EQ(Game->CurrentSearcher()->GetMode().Pondering, 1);
    EXPECT_FALSE(Game->Rules.SearchKeepsOwnTime);
    Game->SetPondering(0);
    EXPECT_EQ(Game->CurrentSearcher()->GetMode().Pondering, 0);
}
