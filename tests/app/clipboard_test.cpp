// The Edit menu on the scripted platform: the position and the game to the clipboard, and a FEN or a PGN
// game from it; text that is neither changes nothing.
#include "app/save_pgn_dialog.h"
#include "game/fen_export.h"
#include "support/controller_seam.h"
#include "support/window_harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

namespace {

class Clipboard : public TWindowTest {
  protected:
    void SetUp() override { StartWindow("HashTableSize(K) 64\nAutoSave Off\nOpenings Off\n"); }

    void Play(std::initializer_list<const char*> moves) {
        for (const char* move : moves) {
            ASSERT_EQ(Window->Game.VerifyMove(Move(move)), 0) << move;
            Window->Game.MakeMove(Move(move));
        }
    }

    void Paste(const std::string& text) {
        Platform.SetClipboardText(text);
        Window->EvCommand(CmIdPaste);
    }

    const TChessBoard& Board() const { return Window->Game.Board(); }
    std::string Fen() const { return ExportFEN(Window->Game.Board()); }
};

TEST_F(Clipboard, CopyPositionIsTheFENOfTheShownPosition) {
    Play({"e2e4", "e7e5"});
    Window->Game.CmTakeBackOneMove();
    Window->EvCommand(CmIdCopyPosition);
    EXPECT_EQ(Platform.ClipboardText(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
}

// The clipboard holds what Save Game as PGN writes; the game stays at the move it shows and unsaved.
TEST_F(Clipboard, CopyGameIsThePGNTheProgramSaves) {
    ASSERT_EQ(setenv("USER", "tester", 1), 0);
    Window->Game.Settings.ComputerBlack = 1;
    Play({"e2e4", "e7e5", "g1f3"});
    Window->Game.CmTakeBackOneMove();
    Window->EvCommand(CmIdCopyGame);
    const std::string copied = Platform.ClipboardText();
    EXPECT_EQ(Board().LastMoveMade(), 2);
    EXPECT_FALSE(Window->Game.Board().IsGameSaved());

    Platform.DialogScripts.push_back([](TDialog& dialog) {
        dialog.Controls[1025].Checked = 0;
        return static_cast<int>(IdOk);
    });
    Platform.Files.push_back(Directory.File("saved.pgn"));
    Window->CmSaveGameAsPGN();
    EXPECT_EQ(copied, ReadWholeFile(Directory.File("saved.pgn")));
    // A game played here names its players and the day it began.
    EXPECT_TRUE(std::regex_match(copied, std::regex("\\[Event \"Other vs Yarvo\"\\]\n\\[Site \"\\?\"\\]\n"
                                                    "\\[Date \"20[0-9]{2}\\.[01][0-9]\\.[0-3][0-9]\"\\]\n"
                                                    "\\[Round \"\\?\"\\]\n\\[White \"tester\"\\]\n"
                                                    "\\[Black \"Yarvo\"\\]\n\\[Result \"\\*\"\\]\n"
                                                    "\\[Variant \"Chess\"\\]\n\n1\\. e4 e5 2\\. Nf3 \\*\n")))
        << copied;
}

TEST_F(Clipboard, CopiedGameOfAVariantPastesBackIntoItsVariant) {
    Window->CmVariantSelect(CmIdShatranj);
    Play({"e2e3", "e7e6", "g1f3"});
    Window->EvCommand(CmIdCopyGame);
    const std::string fen = Fen();
    Platform.Answers.push_back(IdNo); // to "Save Game?"
    Window->CmVariantSelect(CmIdChess);
    Platform.Messages.clear();
    ASSERT_EQ(Window->Game.Settings.Variant, 1);
    Paste(Platform.ClipboardText());
    EXPECT_EQ(Window->Game.Settings.Variant, 3);
    EXPECT_EQ(Board().VariantName(), "Shatranj");
    EXPECT_EQ(Board().TotalMovesMade(), 3);
    EXPECT_EQ(Fen(), fen);
    EXPECT_TRUE(Platform.Messages.empty());
}

// A FEN sets up its position in the current variant, as Load Position does; the computer then plays
// neither side.
TEST_F(Clipboard, PastedFENSetsUpThePosition) {
    Play({"d2d4"});
    Window->Game.Settings.ComputerWhite = 1;
    const int gameNumber = Window->Game.CurrentGameNumber();
    Paste("  4k3/8/8/8/8/8/4P3/4K3 b - - 0 40\n");
    EXPECT_EQ(Fen(), "4k3/8/8/8/8/8/4P3/4K3 b - - 0 40"); // the position keeps its move number
    EXPECT_EQ(Board().TotalMovesMade(), 0);
    EXPECT_EQ(Window->Game.Settings.Variant, 1);
    EXPECT_EQ(Window->Game.Settings.ComputerWhite, 0);
    EXPECT_EQ(Window->Game.CurrentGameNumber(), gameNumber + 1);
    EXPECT_TRUE(Platform.Messages.empty());
}

TEST_F(Clipboard, PastedPGNReplacesTheGame) {
    struct TCase {
        const char* Name;
        const char* Text;
        const char* Variant;
        int Moves;
    } cases[] = {
        {"tags and moves", "[Event \"x\"]\n[White \"A\"]\n\n1. e4 e5 2. Nf3 {a note} Nc6 1-0\n", "Chess", 4},
        {"variant tag", "[Event \"x\"]\n[Variant \"Kinglet\"]\n\n1. e3 e6 *", "Kinglet", 2},
        {"bare moves", "1. d4 d5 2. c4", "Chess", 3},
        {"position, no moves", "[Event \"x\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"]\n\n*", "Chess", 0},
        {"first of two games", "[Event \"a\"]\n\n1. e4 *\n\n[Event \"b\"]\n\n1. d4 d5 *\n", "Chess", 1},
    };
    for (const TCase& c : cases) {
        Paste(c.Text);
        EXPECT_EQ(Board().VariantName(), c.Variant) << c.Name;
        EXPECT_EQ(Board().TotalMovesMade(), c.Moves) << c.Name;
        EXPECT_TRUE(Platform.Messages.empty()) << c.Name;
    }
}

TEST_F(Clipboard, TextThatIsNoPositionOrGameChangesNothing) {
    Play({"e2e4", "e7e5"});
    Window->Game.Settings.ComputerBlack = 1;
    const std::string before = Fen();
    const int gameNumber = Window->Game.CurrentGameNumber();
    for (const char* text :
         {"", "   \n", "hello world", "Dear Sir, 1. Nothing here.", "[Event \"unclosed",
          "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", "8/8/8/8/8/8/8/8 w - - 0 1",
          "4k3/8/8/8/8/8/4R3/4K3 w - - 0 1", "[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n\n1. e4"}) {
        Paste(text);
        ASSERT_EQ(Platform.Messages.size(), 1u) << text;
        EXPECT_EQ(Platform.Messages[0].Text, "The clipboard holds no position (FEN) or game (PGN) to paste.");
        EXPECT_EQ(Platform.Messages[0].Caption, "Paste");
        Platform.Messages.clear();
        EXPECT_EQ(Fen(), before) << text;
        EXPECT_EQ(Board().TotalMovesMade(), 2) << text;
        EXPECT_EQ(Window->Game.Settings.ComputerBlack, 1) << text;
        EXPECT_EQ(Window->Game.CurrentGameNumber(), gameNumber) << text;
    }
}

// Paste during the computer's search ends the search, which plays no move into the pasted game; text that
// is no game leaves the search running (to a fixed depth here), and the computer then plays its move.
TEST_F(Clipboard, PasteDuringTheComputersSearch) {
    struct TCase {
        const char* Text;
        int SearchMethod;
        int Moves;
        size_t Messages;
    } cases[] = {{"1. d4 d5 2. c4", 4, 3, 0}, {"no chess here", 0, 1, 1}};
    for (const TCase& c : cases) {
        SetUp();
        Window->Game.Settings.SearchMethod = c.SearchMethod;
        Window->Game.Settings.Level = 4;
        Window->Game.Settings.ComputerWhite = 1;
        Window->Game.Settings.ComputerBlack = 0;
        Platform.SetClipboardText(c.Text);
        Platform.Posted.push_back([this] { Window->EvCommand(CmIdPaste); });
        Window->Game.ComputerMove();
        EXPECT_EQ(Board().TotalMovesMade(), c.Moves) << c.Text;
        EXPECT_FALSE(Window->Game.IsSearching()) << c.Text;
        EXPECT_EQ(Platform.Messages.size(), c.Messages) << c.Text;
        Platform.Messages.clear();
    }
}

// The Edit menu's commands: Copy Game is greyed in setup mode, like Save Game; Copy Position and Paste
// are always there.
TEST_F(Clipboard, EditCommandsAreEnabledOutsideSetup) {
    for (unsigned int id : {CmIdCopyPosition, CmIdCopyGame, CmIdPaste})
        EXPECT_TRUE(Window->CommandState(id).Enabled) << id;
    TControllerSeam(Window->Game).SetupMode = 1;
    EXPECT_TRUE(Window->CommandState(CmIdCopyPosition).Enabled);
    EXPECT_FALSE(Window->CommandState(CmIdCopyGame).Enabled);
    EXPECT_TRUE(Window->CommandState(CmIdPaste).Enabled);
}

} // namespace
