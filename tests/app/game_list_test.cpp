// Load Game on a PGN collection: the list of its games on the scripted platform, the chosen game loaded,
// and every way out of the list leaving the game as it was.
#include "support/window_harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string ThreeGames = "[Event \"Club\"]\n[White \"Ann\"]\n[Black \"Bob\"]\n[Result \"1-0\"]\n\n"
                               "1. e4 e5 2. Nf3 Nc6 1-0\n\n"
                               "[Event \"Club\"]\n[White \"Cid\"]\n[Variant \"Kinglet\"]\n[Result \"*\"]\n\n"
                               "1. e3 e6 2. Nf3 *\n\n"
                               "[Event \"Club\"]\n[White \"Dan\"]\n[Variant \"Shatranj\"]\n[Result \"*\"]\n\n"
                               "1. d3 *\n";

class GameList : public TWindowTest {
  protected:
    void SetUp() override {
        StartWindow("HashTableSize(K) 64\nAutoSave Off\nOpenings Off\n");
        for (const char* move : {"d2d4", "d7d5"}) Window->Game.MakeMove(Move(move));
        Window->Game.Settings.ComputerBlack = 1;
        Before = Fen();
    }

    void Load(const std::string& name, const std::string& text) {
        WriteWholeFile(Directory.File(name), text);
        Platform.Files.push_back(Directory.File(name));
        Window->CmLoadGame();
    }

    std::string Fen() const { return Window->Game.Board().GetFEN(0, 0); }
    const TChessBoard& Board() const { return Window->Game.Board(); }

    void ExpectUnchanged() {
        EXPECT_EQ(Fen(), Before);
        EXPECT_EQ(Board().TotalMovesMade(), 2);
        EXPECT_EQ(Window->Game.Settings.Variant, 1);
        EXPECT_EQ(Window->Game.Settings.ComputerBlack, 1) << "the computer goes on playing";
        EXPECT_TRUE(Platform.Messages.empty());
    }

    std::string Before;
};

// Each game loads on the board its own Variant tag names: a collection of games saved one after the other
// may hold several variants.
TEST_F(GameList, ChosenGameLoadsInTheVariantOfItsTag) {
    struct TCase {
        int Choice;
        const char* Variant;
        int Moves;
    } cases[] = {{0, "Chess", 4}, {1, "Kinglet", 3}, {2, "Shatranj", 1}};
    for (const TCase& c : cases) {
        Platform.GameChoices.push_back(c.Choice);
        Load("three.pgn", ThreeGames);
        ASSERT_EQ(Platform.GameLists.size(), 1u);
        const std::vector<TPGNGameEntry>& listed = Platform.GameLists.back();
        ASSERT_EQ(listed.size(), 3u);
        EXPECT_EQ(listed[0].White, "Ann");
        EXPECT_EQ(listed[1].White, "Cid");
        EXPECT_EQ(listed[2].Variant, "Shatranj");
        EXPECT_EQ(Board().VariantName(), c.Variant);
        EXPECT_EQ(Board().TotalMovesMade(), c.Moves) << c.Variant;
        EXPECT_EQ(Window->Game.Settings.ComputerBlack, 0);
        EXPECT_TRUE(Platform.Messages.empty());
        Platform.GameLists.clear();
    }
}

TEST_F(GameList, CancelledListChangesNothing) {
    Load("three.pgn", ThreeGames);
    EXPECT_EQ(Platform.GameLists.size(), 1u);
    ExpectUnchanged();
}

TEST_F(GameList, CancelWhileTheListIsReadChangesNothing) {
    std::string many;
    for (int i = 0; i < 1500; ++i) many += ThreeGames + "\n";
    Platform.TickStep = 50; // every slice of the reading shows its progress
    Platform.CancelProgressAt = 2;
    Load("many.pgn", many);
    ASSERT_EQ(Platform.Progress.size(), 2u);
    EXPECT_EQ(Platform.Progress[0].first.rfind("Reading games: ", 0), 0u);
    EXPECT_LE(Platform.Progress[0].second, Platform.Progress[1].second);
    EXPECT_LT(Platform.Progress[1].second, 100);
    EXPECT_EQ(Platform.ProgressEnds, 1);
    EXPECT_TRUE(Platform.GameLists.empty());
    ExpectUnchanged();
}

TEST_F(GameList, LargeCollectionListsEveryGameAndLoadsTheLast) {
    std::string many;
    for (int i = 0; i < 1500; ++i) many += ThreeGames + "\n";
    Platform.TickStep = 50;
    Platform.GameChoices.push_back(4499);
    Load("many.pgn", many);
    ASSERT_EQ(Platform.GameLists.size(), 1u);
    EXPECT_EQ(Platform.GameLists[0].size(), 4500u);
    EXPECT_FALSE(Platform.Progress.empty());
    EXPECT_EQ(Platform.ProgressEnds, 1);
    EXPECT_EQ(Board().VariantName(), "Shatranj");
    EXPECT_EQ(Board().TotalMovesMade(), 1);
}

// A file of one game, or one that is no collection at all, loads as it always has: no list.
TEST_F(GameList, SingleGameLoadsDirectly) {
    Load("one.pgn", "[Event \"x\"]\n[Variant \"Kinglet\"]\n\n1. e3 e6 *\n");
    EXPECT_TRUE(Platform.GameLists.empty());
    EXPECT_EQ(Board().VariantName(), "Kinglet");
    EXPECT_EQ(Board().TotalMovesMade(), 2);
    Load("empty.pgn", "");
    EXPECT_TRUE(Platform.GameLists.empty());
    EXPECT_EQ(Board().TotalMovesMade(), 0);
}

// Broken games are listed like the others; loading one gives what the loader makes of it: the moves before
// an illegal move, or the refusal of a position the rules cannot play.
TEST_F(GameList, BrokenGamesAreListedAndLoadSafely) {
    const std::string broken = "[White \"illegal\"]\n\n1. e4 e5 2. Ke3 Nc6 *\n\n"
                               "[White \"no kings\"]\n[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n\n1. e4 *\n\n"
                               "[White \"cut\"]\n\n1. d4 {never closed\n";
    Platform.GameChoices = {0, 2, 1};
    Load("broken.pgn", broken);
    ASSERT_EQ(Platform.GameLists.size(), 1u);
    EXPECT_EQ(Platform.GameLists[0].size(), 3u);
    EXPECT_EQ(Board().TotalMovesMade(), 2);
    Load("broken.pgn", broken);
    EXPECT_EQ(Board().TotalMovesMade(), 1);
    Before = Fen();
    Load("broken.pgn", broken);
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text, "Error Reading Game");
    EXPECT_EQ(Fen(), Before);
}

} // namespace
