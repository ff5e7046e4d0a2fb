/*
 * Checks the text the window title shows for the variant, the sides the computer plays and the
 * name of the game's file. The first test calls the formatting function directly; the fixture
 * tests drive a window events object on a scripted platform and read the result from
 * Platform.TitleDetails. File names and dialog answers are queued on the platform before the
 * command that uses them.
 */
#include "app/command_ids.h"
#include "app/window_drawing_events.h"
#include "app/window_title.h"
#include "game/native_file.h"
#include "support/window_harness.h"

TEST(WindowTitle, NamesTheVariantTheComputersSidesAndTheFile) {
    struct Case {
        int Variant, White, Black;
        const char* File;
        const char* Details;
    };
    // Only the last part of a path is shown, so /home/me/games/mygame.pgn gives mygame.pgn; an
    // empty name drops that part together with its dash.
    const Case cases[] = {
        {1, 0, 1, "", "Chess - computer plays Black"},
        {3, 1, 0, "", "Shatranj - computer plays White"},
        {2, 1, 1, "", "Kinglet - computer plays both sides"},
        {4, 0, 0, "/home/me/games/mygame.pgn", "Self-Take - computer plays neither side - mygame.pgn"},
        {1, 0, 1, "game.yar", "Chess - computer plays Black - game.yar"},
    };
    for (const Case& c : cases) EXPECT_EQ(TitleDetails(c.Variant, c.White, c.Black, c.File), c.Details);
}

class WindowTitleFollowsTheGame : public TWindowTest {};

// The file stays in the title while the game is the one loaded or saved; a new game drops it, and a
// take-back that gives the user a side shows at once.
TEST_F(WindowTitleFollowsTheGame, ThroughLoadSaveNewGameAndTakeBack) {
    TChessBoard saved;
    saved.MakeMove(Move("e2e4"), 1);
    ASSERT_TRUE(SaveGame(saved, Directory.File("opening.yar")));
    WriteWholeFile(Session.OptionsPath, "HashTableSize(K) 64\n");
    TYarvoWindowEvents events(Platform, Session, nullptr);
    events.SetupWindow();
    EXPECT_EQ(Platform.TitleDetails, "Chess - computer plays Black");

    Platform.Files.push_back(Directory.File("opening.yar"));
    events.EvCommand(CmIdLoadGame);
    EXPECT_EQ(Platform.TitleDetails, "Chess - computer plays neither side - opening.yar");
    // The loaded game has e2e4 played, so Black is on move and giving the computer White changes
    // the title without a computer move.
    events.EvCommand(CmIdComputerWhite);
    EXPECT_EQ(Platform.TitleDetails, "Chess - computer plays White - opening.yar");
    events.EvCommand(CmIdTakeBackOneMove);
    EXPECT_EQ(Platform.TitleDetails, "Chess - computer plays neither side - opening.yar");

    Platform.DialogScripts.push_back([](TDialog& dialog) {
        dialog.Controls[10].Checked = 0;
        dialog.Controls[12].Checked = 1;
        return static_cast<int>(IdOk);
    });
    events.EvCommand(CmIdNewGame);
    EXPECT_EQ(Platform.TitleDetails, "Shatranj - computer plays neither side");

    Platform.Files.push_back(Directory.File("shatranj.ysh"));
    events.EvCommand(CmIdSaveGame);
    EXPECT_EQ(Platform.TitleDetails, "Shatranj - computer plays neither side - shatranj.ysh");
}

// The computer's move arrives in a tick that no command follows; the window hears of it from its game.
TEST_F(WindowTitleFollowsTheGame, WhenTheComputerMovesInATick) {
    WriteWholeFile(Session.OptionsPath, "HashTableSize(K) 64\n");
    TYarvoWindowEvents events(Platform, Session, nullptr);
    events.SetupWindow();
    TGameController& game = events.Window().Game;
    // Settings written straight to the fields do not refresh the title, so it still names Black
    // below until the computer's move brings it up to date.
    game.Settings.Ponder = 0;
    game.Settings.ComputerWhite = 1;
    game.Settings.ComputerBlack = 0;
    EXPECT_EQ(Platform.TitleDetails, "Chess - computer plays Black");
    game.ComputerMove();
    ASSERT_EQ(game.Board().TotalMovesMade(), 1);
    EXPECT_EQ(Platform.TitleDetails, "Chess - computer plays White");
}
