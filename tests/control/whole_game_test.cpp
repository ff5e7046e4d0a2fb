/*
 * Plays whole games of computer against computer and checks how each one ends, what the user is
 * told and what the auto-save file holds. SetUp turns one row of TimeControls into the game's
 * options, PlayOut runs a game from a set position, and ExpectFinishedAndSaved compares the
 * finished board with the file read back. The checks follow the ComputerMove call directly, so
 * that one call has to carry the game to its end.
 */
#include "control/game_results.h"
#include "game/native_file.h"
#include "support/game_harness.h"

namespace {

struct TTimeControlCase {
    const char* Name;
    const char* Options;
};

const TTimeControlCase TimeControls[] = {
    {"PlyDepth", "SearchMethod 0 Level 2"},
    {"TimePerMove", "SearchMethod 1 Time(permove) 1"},
    {"Championship", "SearchMethod 2 ChampionshipTime 60 ChampionshipMoves 30"},
    {"BaseAndIncrement", "SearchMethod 3 BaseMinutes 1 Increment 1"},
    {"Infinite", "SearchMethod 4"},
};

// Short games: a queen and a rook against a bare king, for White and then for Black.
const char* WhiteWinsFen = "4k3/8/8/8/8/8/8/R3K2Q w - - 0 1";
// White is to move here too, so the bare king moves first and Black's mate falls on an even count
// of half-moves.
const char* BlackWinsFen = "r3k2q/8/8/8/8/8/8/4K3 w - - 0 1";

} // namespace

class WholeGame : public TGameTest, public ::testing::WithParamInterface<TTimeControlCase> {
  protected:
    void SetUp() override {
        TGameTest::SetUp();
        // A coarse virtual clock: every pumped message (500 evaluations) takes 50 ms.
        Platform.PumpStepMs = 50;
        StartGame(
            std::string("HashTableSize(K) 256 Openings Off AutoSave On ComputerWhite On ComputerBlack On ") +
            GetParam().Options);
        // Without a time limit the user ends each search with Play Best after a second.
        if (Game->Settings.SearchMethod == 4)
            Platform.EveryPump = [this] {
                // At 50 ms a pump this first holds about 20 pumps into a search. The command is
                // queued on the platform instead of being called from inside the pump hook.
                if (Game->IsSearching() && Platform.Now - Game->SearchStart() >= 1000)
                    Platform.Posted.push_back([this] { Game->CmPlayBest(); });
            };
    }

    // Plays computer against computer from the position to the end of the game.
    void PlayOut(const char* fen) {
        StartFromFen(fen);
        Game->Settings.ComputerWhite = 1;
        Game->Settings.ComputerBlack = 1;
        // Cleared after the set-up, so that the single message expected later belongs to this
        // game; the second game would otherwise also count the first one's box.
        Platform.Messages.clear();
        Game->ComputerMove();
    }

    void ExpectFinishedAndSaved(const char* announcement, const std::string& autoSave) {
        EXPECT_NE(Game->BoardStatus(), 0);
        // An assertion that stops here, because the next lines index the first message.
        ASSERT_EQ(Platform.Messages.size(), 1u);
        EXPECT_EQ(Platform.Messages[0].Caption, "Game Over");
        EXPECT_EQ(Platform.Messages[0].Text, announcement);
        TChessBoard saved;
        ASSERT_TRUE(LoadGame(saved, Directory.File(autoSave)));
        EXPECT_EQ(saved.TotalMovesMade(), Game->Board().TotalMovesMade());
        EXPECT_EQ(saved.GetPosition(), Game->Board().GetPosition());
    }
};

TEST_P(WholeGame, ComputerAgainstComputerToTheEnd) {
    PlayOut(WhiteWinsFen);
    ExpectFinishedAndSaved("CheckMate\n\nWhite Wins", "AutoSave0.yar");
    // Moves are counted singly: White, Black and White again make 3, and neither side can be mated
    // sooner from this position.
    EXPECT_GE(Game->Board().TotalMovesMade(), 3);
    EXPECT_FALSE(Game->IsSearching());
    EXPECT_FALSE(Game->IsPondering());

    Platform.DialogScripts.push_back([](TDialog&) { return IdOk; });
    Game->CmNewGame();
    PlayOut(BlackWinsFen);
    ExpectFinishedAndSaved("CheckMate\n\nBlack Wins", "AutoSave1.yar");
}

INSTANTIATE_TEST_SUITE_P(EveryTimeControl, WholeGame, ::testing::ValuesIn(TimeControls),
                         [](const auto& info) { return std::string(info.param.Name); });

// A fixture without a parameter, since WholeGame's SetUp calls GetParam and cannot serve a plain
// TEST_F.
class WholeGameFromStart : public TGameTest {};

// Level 1 is raised to 3 plies when the computer plays both sides.
TEST_F(WholeGameFromStart, ComputerAgainstComputerAtShallowDepth) {
    StartGame("HashTableSize(K) 256 Openings Off AutoSave On ComputerWhite On SearchMethod 0 Level 1");
    Game->ComputerMove();
    const int status = Game->BoardStatus();
    ASSERT_NE(status, 0);
    EXPECT_GT(Game->Board().TotalMovesMade(), 20);
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Caption, "Game Over");
    // The result of a full game is not fixed in advance, so the expected text is built from the
    // status reached.
    EXPECT_EQ(Platform.Messages[0].Text, GameOverText(status, Game->Board().GetResigned()));
    TChessBoard saved;
    ASSERT_TRUE(LoadGame(saved, Directory.File("AutoSave0.yar")));
    EXPECT_EQ(saved.TotalMovesMade(), Game->Board().TotalMovesMade());
}
