// Replacing the game from the window's commands: the clocks of the new game run from now, and the new
// game takes a new number.
#include "app/command_ids.h"
#include "control/auto_save_names.h"
#include "game/native_file.h"
#include "support/window_harness.h"

#include <functional>

class WindowClocks : public TWindowTest {
  protected:
    // Both sides played by people, so no search runs unless a test asks for one.
    TYarvoWindow& StartTwoPlayers(const std::string& timeControl) {
        return StartWindow("HashTableSize(K) 64 ComputerBlack Off AutoSave Off " + timeControl);
    }
    void Play(const char* move) { Window->Game.MakeMove(Move(move)); }
    long White() const { return Window->Game.Board().GetWhiteClock(); }
    long Black() const { return Window->Game.Board().GetBlackClock(); }
};

// Adds nothing to the harness; it only gives the auto-save test a suite name of its own.
class WindowGameFlow : public TWindowTest {};

// The time that passes while a game is over is nobody's: the clock that runs next, in a new game, a loaded
// one or the one a take-back reopens, runs from the moment that game starts.
TEST_F(WindowClocks, AFinishedGamesIdleTimeIsChargedToNoGame) {
    struct Case {
        const char* How;
        std::function<void()> End;
        std::function<void()> Reopen;
    };
    const auto foolsMate = [this] {
        for (const char* move : {"f2f3", "e7e5", "g2g4", "d8h4"}) Play(move);
    };
    const auto resign = [this] {
        Play("e2e4");
        Platform.Answers = {IdYes};
        Window->Game.CmResign();
    };
    const auto newGame = [this] {
        Platform.DialogScripts.push_back([](TDialog&) { return IdOk; });
        Window->Game.CmNewGame();
    };
    const auto loadGame = [this] {
        TChessBoard saved;
        saved.SetWhiteStart(90000);
        saved.SetBlackStart(90000);
        saved.MakeMove(Move("d2d4"), 1);
        saved.MakeMove(Move("d7d5"), 1);
        ASSERT_TRUE(SaveGame(saved, Directory.File("saved.yar")));
        Platform.Files.push_back(Directory.File("saved.yar"));
        Window->CmLoadGame();
    };
    const Case cases[] = {
        {"mate, then New Game", foolsMate, newGame},
        {"resignation, then New Game", resign, newGame},
        {"mate, then Load Game", foolsMate, loadGame},
        {"mate, then Take Back", foolsMate, [this] { Window->Game.CmTakeBackOneMove(); }},
        {"resignation, then Take Back", resign, [this] { Window->Game.CmTakeBackOneMove(); }},
    };
    for (const Case& c : cases) {
        StartTwoPlayers("SearchMethod 3 BaseMinutes 2 Increment 12 OpeningLearning Off");
        c.End();
        ASSERT_NE(Window->Game.BoardStatus(), 0) << c.How;
        Platform.RunFor(45000);
        c.Reopen();
        ASSERT_EQ(Window->Game.BoardStatus(), 0) << c.How;
        const bool white = Window->Game.Board().GetMover() == 0;
        const long before = white ? White() : Black();
        Platform.RunFor(1000);
        const long after = white ? White() : Black();
        EXPECT_GT(before - after, 500) << c.How << ": the clock runs";
        EXPECT_LE(before - after, 1000) << c.How;
    }
}

// Every command that puts another game in place of the one in progress gives it a new number, so the next
// move is auto-saved beside the replaced game, not over it; one that leaves the game keeps the number.
TEST_F(WindowGameFlow, ReplacingTheGameGivesItANewAutoSaveFile) {
    struct Case {
        const char* Command;
        std::function<void()> Run;
        bool Replaces;
    };
    const std::string loadable = Directory.File("loadable.yar");
    const std::string suite = Directory.File("one.ysu");
    const std::string position = Directory.File("position.fen");
    WriteWholeFile(position, "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2\n");
    WriteWholeFile(suite, "depth 1 move Qxf7+ score mate\nfen: "
                          "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq -\n");
    const Case cases[] = {
        {"New Game",
         [&] {
             Platform.DialogScripts.push_back([](TDialog&) { return IdOk; });
             Window->Game.CmNewGame();
         },
         true},
        {"Load Game",
         [&] {
             Platform.Files.push_back(loadable);
             Window->CmLoadGame();
         },
         true},
        {"Run Test Suite",
         [&] {
             Platform.Files.push_back(suite);
             Window->EvCommand(CmIdRunTestSuite);
         },
         true},
        {"Load Position",
         [&] {
             Platform.Files.push_back(position);
             Window->CmLoadPosition();
         },
         true},
        {"Setup Board by FEN",
         [&] {
             Platform.DialogScripts.push_back([](TDialog& dialog) {
                 dialog.Controls[10].Checked = 0;
                 dialog.Controls[11].Checked = 1;
                 dialog.Controls[12].Text = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2";
                 return static_cast<int>(IdOk);
             });
             Window->EvCommand(CmIdSetupBoard);
         },
         true},
        {"Load Game cancelled", [&] { Window->CmLoadGame(); }, false},
        {"Load Game of a missing file",
         [&] {
             Platform.Files.push_back(Directory.File("missing.yar"));
             Window->CmLoadGame();
         },
         false},
    };
    for (const Case& c : cases) {
        StartWindow("HashTableSize(K) 64 AutoSave On");
        TChessBoard loadableGame;
        loadableGame.MakeMove(Move("e2e4"), 1);
        loadableGame.MakeMove(Move("e7e5"), 1);
        ASSERT_TRUE(SaveGame(loadableGame, loadable));
        Window->Game.MakeMove(Move("d2d4"));
        const int number = Window->Game.CurrentGameNumber();
        const std::string replaced = Directory.File(AutoSaveName(number, 1));
        const std::string before = ReadWholeFile(replaced);

        c.Run();
        Window->Game.MakeMove(Move(c.Replaces ? "g1f3" : "d7d5"));
        EXPECT_EQ(Window->Game.CurrentGameNumber(), number + (c.Replaces ? 1 : 0)) << c.Command;
        if (c.Replaces) {
            EXPECT_EQ(ReadWholeFile(replaced), before) << c.Command;
        }
        TChessBoard saved;
        ASSERT_TRUE(LoadGame(saved, Directory.File(AutoSaveName(Window->Game.CurrentGameNumber(), 1))))
            << c.Command;
        EXPECT_EQ(saved.GetMove(saved.TotalMovesMade()).To, Move(c.Replaces ? "g1f3" : "d7d5").To)
            << c.Command;
        Platform.Messages.clear();
    }
}
